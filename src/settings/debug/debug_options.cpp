/*
 * Builds the groups of the debug panel once, each from an options type that supplies a category
 * name and its members.
 */
#include "settings/debug/debug_options.h"

#include "settings/debug/options/capture_options.h"
#include "settings/debug/options/economy_options.h"
#include "settings/debug/options/general_options.h"
#include "settings/debug/options/league_options.h"

namespace quillory {
namespace {

// Members may hold references to fields of the options object, or its `this`. The group therefore
// shares ownership of that object through `fields`; without it, those callbacks would dangle as
// soon as this function returned.
template <class Options>
DebugGroup MakeGroup() {
  const auto options = std::make_shared<Options>();
  return {Options::CategoryName, options->Members(), options};
}

}  // namespace

// The order here is the order in the panel, which addresses a group by its position in this list.
DebugOptions::DebugOptions()
    : groups{MakeGroup<DebugAbTestOptions>(),
             MakeGroup<DebugAdsOptions>(),
             MakeGroup<DebugDailyRewardOptions>(),
             MakeGroup<DebugGameplayOptions>(),
             MakeGroup<DebugLeaderboardOptions>(),
             MakeGroup<DebugLeaderboardFakeUserOptions>(),
             MakeGroup<DebugLeagueMedalsOptions>(),
             MakeGroup<DebugNotificationOptions>(),
             MakeGroup<DebugRankingPointOptions>(),
             MakeGroup<DebugRewardableOptions>(),
             MakeGroup<DebugSeasonOptions>(),
             MakeGroup<DebugShopOffersOptions>(),
             MakeGroup<DebugStarBoosterOptions>(),
             MakeGroup<DebugStopAdsOptions>(),
             MakeGroup<DebugTimedDoubleStarOptions>(),
             MakeGroup<DebugUserInfoOptions>(),
             MakeGroup<DebugCaptureAutoPlayOptions>(),
             MakeGroup<DebugCaptureColorOptions>(),
             MakeGroup<DebugCaptureGreenBackgroundOptions>()} {}

}  // namespace quillory
