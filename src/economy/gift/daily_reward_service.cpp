/*
 * Keeps the streak of daily gifts in the preference store and pays out the gift that matches it.
 * The gifts are read once from a JSON config and then looked up by the saved streak.
 * UpdateSuccessiveDayFromDate has to run before a claim, because claiming lengthens whatever
 * streak is saved without looking for missed days.
 */
#include "economy/gift/daily_reward_service.h"

#include <nlohmann/json.hpp>

#include "common/config_value_service.h"
#include "common/monitoring_helper.h"
#include "common/saturating.h"
#include "economy/entitlements/time_double_star_service.h"
#include "economy/wallet/currency_service.h"
#include "platform/storage/assets.h"
#include "platform/storage/preference_store.h"

namespace quillory {
namespace {

// Changing this key would leave behind the streaks that players have already saved.
constexpr std::string_view SuccessiveDaysKey = "SuccessiveDays";

// Malformed JSON, a missing key or a value of the wrong type throws, so a partial list is never
// returned.
std::vector<DailyRewardConfig> ParseDays(const std::string& text) {
  const auto json = nlohmann::ordered_json::parse(text);
  std::vector<DailyRewardConfig> days;
  for (const auto& day : json.at("dailyRewardDaysConfigs").at("dailyRewardConfigs"))
    days.push_back({.hintReward = day.at("hintReward"), .doubleStarMinuteToAdd = day.at("doubleStarMinuteToAdd")});
  return days;
}

}  // namespace

DailyRewardService::DailyRewardService()
    : FeatureWithDayCooldown("LastClaimed", 1, ConfigValueService::DailyRewardUnlockLevel) {}

void DailyRewardService::LoadDailyRewardConfig() {
  if (loaded) return;
  days = ParseDays(Assets::Instance().LoadConfig("DailyRewardDaysConfig"));
  // Set last: if parsing throws, the service stays unloaded and a later call tries again.
  loaded = true;
}

DailyRewardConfig DailyRewardService::GetDailyRewardConfig(int day) const {
  // The empty check must come first, as std::clamp is undefined when its upper bound is -1. With 7
  // gifts, day 9 gives index 6.
  if (!days.empty()) return days[std::clamp(day, 0, static_cast<int>(days.size()) - 1)];
  MonitoringHelper::LogError("Try to get Daily reward config before loading, or config is empty, returning default");
  return {};
}

void DailyRewardService::Claim() {
  FeatureWithDayCooldown::Claim();
  IncrementSuccessiveDays();
}

// The day, the streak, the hints and the double star go in one write: after a kill the gift is whole or still there.
DailyRewardConfig DailyRewardService::ClaimReward() {
  const PreferenceStore::Batch together(PreferenceStore::Instance());
  // Read before Claim, which raises the streak. A saved streak of 0 pays days[0], and the
  // transaction below then records "1".
  const DailyRewardConfig gift = GetDailyRewardConfig(GetSavedSuccessiveDays());
  Claim();
  CurrencyService::Instance().CurrencyTransaction(
      CurrencyType::Hint, gift.hintReward, CurrencyUpdateReason::DailyReward, std::to_string(GetSavedSuccessiveDays()));
  if (gift.doubleStarMinuteToAdd != 0)
    TimeDoubleStarService::AddTimeToTimedDoubleStar(std::chrono::minutes(gift.doubleStarMinuteToAdd));
  return gift;
}

int DailyRewardService::GetSavedSuccessiveDays() const {
  return std::max(PreferenceStore::Instance().GetInt(SuccessiveDaysKey), 0);
}

void DailyRewardService::SetSuccessiveDays(int successiveDays) {
  PreferenceStore::Instance().SetInt(SuccessiveDaysKey, successiveDays);
  PreferenceStore::Instance().Save();
}

// A plain + 1 on the largest int would be undefined behaviour.
void DailyRewardService::IncrementSuccessiveDays() { SetSuccessiveDays(SaturatingAdd(GetSavedSuccessiveDays(), 1)); }

void DailyRewardService::UpdateSuccessiveDayFromDate() {
  // Compares local calendar dates, not hours: 23:50 and 00:10 the next morning are one day apart.
  const auto dayOf = [](DateTime instant) { return std::chrono::sys_days(Calendar::LocalDate(instant)); };
  const auto lastClaim = GetLastConsumedDate();
  // A claim on the 3rd keeps the streak on the 4th (difference 1) and loses it on the 5th
  // (difference 2). Without an earlier claim the streak is 0 too.
  if (!lastClaim || dayOf(Calendar::Now()) - dayOf(*lastClaim) > std::chrono::days(1)) SetSuccessiveDays(0);
}

}  // namespace quillory
