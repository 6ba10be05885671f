/*
 * Gathers score gains in the preference store as one sum under one id, until Set replaces or
 * clears them.
 */
#include "leaderboard/retry/recorded_score.h"

#include "common/saturating.h"
#include "platform/crypto/random.h"
#include "platform/storage/preference_store.h"

namespace quillory::RecordedScore {
namespace {

constexpr std::string_view ScoreKey = "LeagueScoreToSend";
constexpr std::string_view IdKey = "LeagueScoreToSendId";

PreferenceStore& Store() { return PreferenceStore::Instance(); }

}  // namespace

void Add(int score) {
  if (score <= 0) return;
  // Must come before the new score is stored, since Get judges by the stored one. Add(5) on an
  // empty store makes an id; Add(3) then keeps it and the sum is 8.
  if (!Get()) Store().SetString(IdKey, NewGuid());
  // A negative stored value counts as 0, and the sum stops at the limit instead of wrapping.
  Store().SetInt(ScoreKey, SaturatingAdd(std::max(Store().GetInt(ScoreKey), 0), score));
  Store().Save();
}

std::optional<Entry> Get() {
  const int score = Store().GetInt(ScoreKey);
  const std::string id = Store().GetString(IdKey);
  // Half a pair counts as nothing.
  if (score <= 0 || id.empty()) return std::nullopt;
  return Entry{id, score};
}

void Set(std::optional<Entry> entry) {
  // An entry without a positive score clears the store, just as no entry does.
  if (entry && entry->score > 0) {
    Store().SetString(IdKey, entry->id);
    Store().SetInt(ScoreKey, entry->score);
  } else {
    Store().DeleteKey(IdKey);
    Store().DeleteKey(ScoreKey);
  }
  Store().Save();
}

}  // namespace quillory::RecordedScore
