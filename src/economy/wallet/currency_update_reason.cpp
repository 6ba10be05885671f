/*
 * Turns update reasons into analytics tags and tells the player's own actions from automatic
 * grants, after a shared check that logs values not meant for tagging.
 */
#include "economy/wallet/currency_update_reason.h"

#include "platform/core/enum_name.h"
#include "platform/core/log.h"

namespace quillory {
namespace {

using enum CurrencyUpdateReason;

// Relies on the declaration order: `WelcomePack` must stay first and `LeagueReward` last, or a
// reason outside that span counts as unknown.
bool IsKnown(CurrencyUpdateReason reason) { return reason >= WelcomePack && reason <= LeagueReward; }

bool CheckTaggable(CurrencyUpdateReason reason, std::string_view fallback) {
  if (reason == DebugPanel) Log::Exception("The update reason DebugPanel should not be tagged");
  if (!IsKnown(reason)) Log::Exception("Unknown update reason:{}Fallback to {}.", EnumName(reason), fallback);
  return IsKnown(reason) && reason != DebugPanel;
}

}  // namespace

std::string HintUpdateReasonTagHelper::GetTagSting(CurrencyUpdateReason reason) {
  // The result is ignored here, so `DebugPanel` is logged yet still gets its enum name as its tag.
  CheckTaggable(reason, "enum name");
  if (reason == InGameRewardedAds) return "InGameRewardedVideo";
  if (reason == ShopRewardedAds) return "ShopRewardedVideo";
  return IsKnown(reason) ? EnumName(reason) : "";
}

bool HintUpdateReasonTagHelper::IsDueToUserAction(CurrencyUpdateReason reason) {
  return CheckTaggable(reason, "false") && reason != WelcomePack && reason != RankReward;
}

}  // namespace quillory
