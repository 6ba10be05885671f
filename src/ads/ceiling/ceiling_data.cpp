/*
 * Keeps a sliding window of an ad unit's latest revenues and turns the best of them into a
 * ceiling, lifted at regular counts of impressions.
 */
#include "ads/ceiling/ceiling_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace quillory {

void CeilingData::AddImpression(double revenue, const CeilingDataSettings& settings) {
  // A NaN or an infinity would spoil the maximum taken in Ceiling, so it counts as an impression
  // that earned 0.
  bidHistory.push_back(std::isfinite(revenue) ? revenue : 0);
  while (bidHistory.size() > settings.accHistoryCount) bidHistory.erase(bidHistory.begin());
  ++displayCount;
}

std::optional<std::string> CeilingData::Ceiling(const CeilingDataSettings& settings) const {
  const bool fullScreen = adType == AdTypeEnum::Interstitial || adType == AdTypeEnum::Rewarded;
  if (!settings.hasValue || !fullScreen || displayCount < settings.accApplyCount) return std::nullopt;
  // With the default settings impressions 50, 100 and so on lift the ceiling. noCeilingEvery must
  // not be 0.
  if (displayCount % settings.noCeilingEvery == 0) return ResetValue;
  const double best = bidHistory.empty() ? 0 : std::ranges::max(bidHistory);
  // Revenue is for one impression, hence the 1000: a best of 0.02 gives 0.02 * 1.4 * 1000 = 28,
  // while 0.005 gives 7 and is raised to the minimum of 10.
  return fmt::format("{:.15G}", std::max(best * settings.margin * 1000, settings.min));
}

}  // namespace quillory
