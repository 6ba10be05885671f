/*
 * Declares the debug panel's economy sections, each a category name with a list of members; the
 * sections that take a value keep it in a field, so their Members needs an object where the others
 * are static.
 */
#pragma once

#include "settings/debug/debug_member.h"

namespace quillory {

struct DebugDailyRewardOptions {
  static constexpr auto CategoryName = "Daily Reward";
  static DebugMembers Members();
};

struct DebugTimedDoubleStarOptions {
  static constexpr auto CategoryName = "TimedDoubleStar";
  DebugMembers Members();

  // Lives as long as the section object and starts again at 0 with a new one.
  float minuteEndTime = 0;
};

struct DebugSeasonOptions {
  static constexpr auto CategoryName = "SeasonPack";
  static DebugMembers Members();
};

struct DebugShopOffersOptions {
  static constexpr auto CategoryName = "SHOP OFFERS";
  static DebugMembers Members();
};

struct DebugStarBoosterOptions {
  static constexpr auto CategoryName = "Star Booster";
  DebugMembers Members();

  int activateStarBooster = 0;  // In days.
};

struct DebugStopAdsOptions {
  static constexpr auto CategoryName = "STOP ADS";
  DebugMembers Members();

  int activateTimeLimitedStopAds = 0;  // In days.
};

}  // namespace quillory
