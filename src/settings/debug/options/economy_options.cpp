/*
 * Builds the panel groups for the daily reward, the double star, seasons, shop offers, the star
 * booster and the ad stop. Getters and setters of the game services become members through
 * `DebugBinding`, so a value is fetched anew whenever the panel reads it. Durations are typed into
 * fields of the options objects first, and take effect only when the matching button is pressed.
 * Typed durations are limited before they reach a service.
 */
#include "settings/debug/options/economy_options.h"

#include "economy/entitlements/stop_ads_service.h"
#include "economy/entitlements/time_double_star_service.h"
#include "economy/entitlements/time_limited_star_booster_service.h"
#include "economy/gift/daily_reward_service.h"
#include "economy/offers/offer_services.h"
#include "economy/seasons/season_pack_service.h"

namespace quillory {
namespace {

using namespace DebugBinding;

// Whatever is typed, an end date stays one that the calendar can store and read back.
constexpr std::chrono::days LongestDuration{36500};

// The date is reset before the days are added. Days beyond the limit are cut on either side:
// 100000 becomes 36500, and -100000 becomes -36500.
void Restart(FeatureWithDayDuration& feature, int days) {
  constexpr int Limit = LongestDuration.count();
  feature.ResetLastConsumedDate();
  feature.AddDays(std::clamp(days, -Limit, Limit));
}

DateTime MinutesFromNow(float minutes) {
  // Clamped while still in floating point, because rounding a huge number to the integer ticks of
  // `TimeSpan` would overflow. 1.5 minutes gives 90 seconds, and a negative number gives a time in
  // the past.
  const Seconds duration = std::clamp<Seconds>(1min * double{minutes}, -LongestDuration, LongestDuration);
  return Calendar::Now() + std::chrono::round<TimeSpan>(duration);
}

DailyRewardService& Gift() { return DailyRewardService::Instance(); }

// Makes the last claim look a day older, then lets the service work out the successive days from
// it. Without a claim no date is made up, but the recalculation still runs.
void PushLastClaimedOneDayToPast() {
  if (const auto lastClaim = Gift().GetLastConsumedDate())
    Gift().SetLastConsumedDate(Calendar::AddDays(*lastClaim, -1));
  Gift().UpdateSuccessiveDayFromDate();
}

// The button `ResetLastClaimedDate` runs this, and so clears the count of successive days along
// with the date.
void ResetProgression() {
  Gift().ResetLastConsumedDate();
  Gift().SetSuccessiveDays(0);
}

// Describes the current season pack, or returns the given text when there is none.
std::string ActivePackOr(std::string otherwise) {
  return SeasonPackService::Instance()
      .TryGetCurrentPackInfo()
      .transform(&SeasonalPackInfo::ToString)
      .value_or(otherwise);
}

template <class Offer>
DebugMember NextPresentation(std::string label) {
  // The service is looked up on every read and write and not captured, so building the members
  // does not touch it.
  return Edit(
      std::move(label), [] { return Offer::Instance().GetNextAvailableLevelIndex(); },
      [](int levelIndex) { Offer::Instance().SetNextAvailableLevel(levelIndex); });
}

}  // namespace

DebugMembers DebugDailyRewardOptions::Members() {
  // A missing claim date is shown as `MinDateTime`, the same text that the line has when it cannot
  // be read.
  return {Value("IsClaimedToday", [] { return Gift().IsOnCooldown(); }),
          Value(
              "LastClaimedDate", [] { return Gift().GetLastConsumedDate().value_or(MinDateTime); }, MinDateTime),
          Value("RemainingTimeToNextClaim", [] { return Gift().RemainingTimeToNextClaim(); }),
          Edit(
              "SuccessiveDays", [] { return Gift().GetSavedSuccessiveDays(); },
              [](int days) { Gift().SetSuccessiveDays(days); }),
          Action("PushLastClaimedOneDayToPast", PushLastClaimedOneDayToPast),
          Action("RewardToday", [] { Gift().Claim(); }),
          Action("UpdateSucessiveDayFromDate", [] { Gift().UpdateSuccessiveDayFromDate(); }),
          Action("ResetLastClaimedDate", ResetProgression)};
}

DebugMembers DebugTimedDoubleStarOptions::Members() {
  using namespace TimeDoubleStarService;
  // The last button reads `minuteEndTime` through `this` when pressed, so it uses the number typed
  // by then and not the one from when the members were built.
  return {Value("Active", DoubleStarActive),
          Value(" End Time", EndTime, MinDateTime),
          Value("RemainingTime", GetRemainingTime),
          Field("Minute End Time", minuteEndTime),
          Action("Reset", ResetTimedDoubleStar),
          Action("Set min End Time", [this] { SetTimedDoubleStar(MinutesFromNow(minuteEndTime)); })};
}

DebugMembers DebugSeasonOptions::Members() {
  using namespace SeasonService;
  static constexpr auto NoPack = "No active season pack";
  // The two pack lines show the same description while a pack is active. Without one, the first
  // says so and the last names the current season type.
  return {Value("CurrentSeasonType", GetCurrentSeasonType), Edit("Fake Season", FakeSeasonsType, SetFakeSeasonsType),
          Value(
              "SeasonPackEndTime", [] { return ActivePackOr(NoPack); }, NoPack),
          Action("Reset SeasonPack", [] { SeasonPackService::Instance().ResetSeasonPack(); }),
          Value("Season Type in shop", [] { return ActivePackOr(EnumName(GetCurrentSeasonType())); })};
}

DebugMembers DebugShopOffersOptions::Members() {
  return {NextPresentation<StopAdsPresentationService>("Stop Ads Offer Next Index Presentation"),
          NextPresentation<FirstBuyOfferService>("FirstBuyOffer Next Index Presentation"),
          NextPresentation<SeasonPackPresentationService>("Seasonal pack Next Index Presentation"),
          Value("SpecialOffer ReachedMinLevel", [] { return SpecialOfferService::Instance().ReachedMinLevel(); }),
          Value("SpecialOffer Remaining Time to Next Claim",
                [] { return SpecialOfferService::Instance().RemainingTimeToNextClaim(); }),
          Action("SpecialOffer Reset Cooldown", [] { SpecialOfferService::Instance().ResetLastConsumedDate(); })};
}

// Negative days are passed on here: -3 reaches `AddDays` as -3, unlike in the group for stopping
// ads.
DebugMembers DebugStarBoosterOptions::Members() {
  return {Value("Star Booster", [] { return TimeLimitedStarBoosterService::Instance().RemainingTime(); }),
          Field("Star Booster days", activateStarBooster), Action("Set Remaining time limited Star Booster", [this] {
            Restart(TimeLimitedStarBoosterService::Instance(), activateStarBooster);
          })};
}

// Negative days are raised to 0 before `Restart`, so -3 resets the date and adds nothing.
DebugMembers DebugStopAdsOptions::Members() {
  return {
      Value("Remaining time limited STOP ADS", [] { return TimeLimitedStopAdsService::Instance().RemainingTime(); }),
      Field("Time limited STOP ADS days", activateTimeLimitedStopAds),
      Action("Set Remaining time limited STOP ADS",
             [this] { Restart(TimeLimitedStopAdsService::Instance(), std::max(0, activateTimeLimitedStopAds)); })};
}

}  // namespace quillory
