#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace quillory {

// A parameter of an event, or a custom user property. Without a value it travels as an absent text.
struct NameValue {
  using Value = std::variant<std::monostate, std::string, double, std::int64_t, bool>;

  std::string name;
  Value value{};

  bool operator==(const NameValue&) const = default;
};

// How the player is rid of advertisements.
enum class StopPubType { None, Permanent, Temporary, Buy, Gift };

}  // namespace quillory
