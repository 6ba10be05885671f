/*
 * Keeps the player's level and the place in the level design as two separate indices in the
 * preference store, next to a count of the loops. Finishing a grid raises both indices, but only
 * the design index wraps, so the level goes on rising while grids repeat. Reads go through
 * `ReadIndex`, which turns a negative number into 0.
 */
#include "play/model/progress/level_progression.h"

#include <algorithm>

#include "common/saturating.h"
#include "platform/storage/preference_store.h"

namespace quillory {
namespace {

constexpr std::string_view LevelKey = "LevelIndex_0";
constexpr std::string_view DesignIndexKey = "LevelDesignIndex";
constexpr std::string_view LoopCountKey = "LevelDesignLoopCount";

PreferenceStore& Store() { return PreferenceStore::Instance(); }

// A negative index can only come from a damaged store, and would keep every grid from loading.
int ReadIndex(std::string_view key, int defaultValue = 0) { return std::max(0, Store().GetInt(key, defaultValue)); }

// Without a stored design index the level index stands in for it.
int GetLevelDesignIndex() { return ReadIndex(DesignIndexKey, LevelProgressionService::GetCurrentLevelIndex()); }

}  // namespace

int LevelProgressionService::GetCurrentLevelIndex() { return ReadIndex(LevelKey); }

void LevelProgressionService::SetCurrentLevelIndex(int index) {
  Store().SetInt(LevelKey, index);
  Store().Save();
}

void LevelProgressionService::IncrementCurrentLevelIndex() {
  Store().SetInt(LevelKey, SaturatingAdd(GetCurrentLevelIndex(), 1));
  Store().SetInt(DesignIndexKey, SaturatingAdd(GetLevelDesignIndex(), 1));
  Store().Save();
}

LevelCycleConfigData LoopingLevelDesingProgressionService::GetCurrentLoopingLevelDesignIndex(int gridCount,
                                                                                             int loopStart) {
  // With 100 grids and a `loopStart` of 20, index 100 is stored as 20 and the loop count rises by
  // one. Index 137 also lands on 20, since the excess is not carried over.
  if (GetLevelDesignIndex() >= gridCount) {
    Store().SetInt(DesignIndexKey, loopStart);
    Store().SetInt(LoopCountKey, SaturatingAdd(ReadIndex(LoopCountKey), 1));
    Store().Save();
  }
  return {GetLevelDesignIndex(), ReadIndex(LoopCountKey)};
}

}  // namespace quillory
