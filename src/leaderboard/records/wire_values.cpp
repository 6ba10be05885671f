/*
 * Reads the values that the records have in common and checks them on the way in, so that later
 * code can add durations and scores without checks of its own. A value out of range fails the
 * reading of the whole record and is not clamped.
 */
#include "leaderboard/records/wire_values.h"

#include <fmt/format.h>

#include <cmath>

namespace quillory::WireValues {
namespace {

// The end of the year 9999 in Unix seconds.
constexpr std::int64_t MaximumSeconds = 253'402'300'799;
// Beyond this a double no longer counts single points.
constexpr double MaximumScore = 0x1p53;

}  // namespace

std::chrono::seconds ReadDuration(const JsonReader& json, std::string_view key) {
  // Negative values are allowed, for dates before 1970. Even two values at the limit add up to
  // about 5e11, far below what 64 bits hold.
  return std::chrono::seconds(json.Member(key).AsInteger(-MaximumSeconds, MaximumSeconds));
}

DateTime ReadDate(const JsonReader& json, std::string_view key) { return DateTime(ReadDuration(json, key)); }

double ReadScore(const JsonReader& json, std::string_view key) {
  const auto score = json.Get<double>(key);
  // The limit itself, 9007199254740992, still passes; one point more could not be told apart from
  // it in a double.
  if (std::abs(score) > MaximumScore) throw JsonFormatException(fmt::format("The score \"{}\" is out of range", key));
  return score;
}

double ReadScoreOrZero(const JsonReader& json, std::string_view key) {
  return json.Has(key) ? ReadScore(json, key) : 0;
}

std::optional<int> ReadRewardId(const JsonReader& json) {
  const int id = json.GetOrDefault<int>("rid");
  // A missing id, 0 and negative numbers all mean no reward.
  return id > 0 ? std::optional(id) : std::nullopt;
}

FilterCollection ReadFilters(const JsonReader& json) { return FilterCollection(json.GetOrDefault<std::string>("f")); }

}  // namespace quillory::WireValues
