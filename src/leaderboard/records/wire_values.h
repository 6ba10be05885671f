#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "gameservices/json/json_reader.h"
#include "leaderboard/filters.h"
#include "platform/core/clock.h"

// The values that several records share, each held to a range in which later arithmetic cannot overflow.
//
// A record demands the keys that decide something; labels and bookkeeping ids may be left out, and so may all but the
// status of a refusal.
namespace quillory::WireValues {

std::chrono::seconds ReadDuration(const JsonReader& json, std::string_view key);
DateTime ReadDate(const JsonReader& json, std::string_view key);
double ReadScore(const JsonReader& json, std::string_view key);
double ReadScoreOrZero(const JsonReader& json, std::string_view key);
std::optional<int> ReadRewardId(const JsonReader& json);
FilterCollection ReadFilters(const JsonReader& json);

template <class Item, class ReplyStatus>
std::vector<Item> ReadList(const JsonReader& json, std::string_view key, ReplyStatus status) {
  return status == ReplyStatus::Ok ? json.Get<std::vector<Item>>(key) : json.GetOrDefault<std::vector<Item>>(key);
}

}  // namespace quillory::WireValues
