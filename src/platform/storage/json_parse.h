#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string_view>

// Documents that are not trusted, read in one pass: in time proportional to their size, and refused when nested deeper
// than `maximumDepth`, as a value is copied and compared by recursion. Malformed text throws nlohmann's `parse_error`.
namespace quillory::JsonParse {

class TooDeep : public std::runtime_error {
 public:
  TooDeep() : std::runtime_error("The JSON is nested too deeply") {}
};

nlohmann::json Parse(std::string_view text, int maximumDepth);

}  // namespace quillory::JsonParse
