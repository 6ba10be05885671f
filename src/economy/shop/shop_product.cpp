/*
 * Answers questions about one catalogue entry by searching its list of timed rewards.
 */
#include "economy/shop/shop_product.h"

#include <fmt/format.h>

#include "common/optional.h"
#include "platform/core/enum_name.h"

namespace quillory {

bool ShopProduct::ContainsStopAds() const {
  // A timed removal counts only with a positive duration: one of 0 days does not, whereas
  // TryGetFirstLimitedRewardOfType looks at the type alone.
  return isInfinityStopAds || std::ranges::any_of(dayTimeLimitedRewards, [](const TimeLimitedReward& reward) {
           return reward.rewardType == DayTimeLimitedRewardType::StopAds && reward.daysDuration > 0;
         });
}

std::optional<ShopProduct::TimeLimitedReward> ShopProduct::TryGetFirstLimitedRewardOfType(
    DayTimeLimitedRewardType type) const {
  return FirstOptional(dayTimeLimitedRewards, [=](const auto& reward) { return reward.rewardType == type; });
}

std::string ShopProduct::ToString() const {
  return fmt::format("ProductId: {}, ProductType: {}", productId, EnumName(productType));
}

}  // namespace quillory
