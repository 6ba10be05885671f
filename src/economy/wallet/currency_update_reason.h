#pragma once

#include <string>

namespace quillory {

enum class CurrencyUpdateReason {
  WelcomePack,
  InGameRewardedAds,
  EndgameAddReward,
  GameplayUsed,
  DebugPanel,
  RankReward,
  DailyReward,
  Purchase,
  ShopRewardedAds,
  LeagueReward,
};

// How analytics describes a reason. Asking about `DebugPanel`, which is never reported, or an unknown value is logged.
namespace HintUpdateReasonTagHelper {
std::string GetTagSting(CurrencyUpdateReason reason);
bool IsDueToUserAction(CurrencyUpdateReason reason);
}  // namespace HintUpdateReasonTagHelper

}  // namespace quillory
