#pragma once

#include <vector>

#include "common/feature_timers.h"

namespace quillory {

// The gift of one day of the streak.
struct DailyRewardConfig {
  int hintReward = 0;
  int doubleStarMinuteToAdd = 0;
};

// One gift per calendar day. Days in a row form a streak, and each day of the streak has its own gift.
class DailyRewardService final : public FeatureWithDayCooldown {
 public:
  static DailyRewardService& Instance();

  DailyRewardService();

  // Throws when the days cannot be read; no gift is available then.
  void LoadDailyRewardConfig();
  bool IsLoaded() const { return loaded; }
  const std::vector<DailyRewardConfig>& GetDailyRewardConfigs() const { return days; }
  // The first day is 0, and days past the end repeat the last gift.
  DailyRewardConfig GetDailyRewardConfig(int day) const;

  bool IsAvailable() const override { return loaded && FeatureWithDayCooldown::IsAvailable(); }
  // Records the day and lengthens the streak, but grants nothing.
  void Claim() override;
  // Claims the day and grants its gift.
  DailyRewardConfig ClaimReward();

  // Never negative.
  int GetSavedSuccessiveDays() const;
  void SetSuccessiveDays(int successiveDays);
  void IncrementSuccessiveDays();
  // Starts the streak again when a day was missed.
  void UpdateSuccessiveDayFromDate();

 private:
  std::vector<DailyRewardConfig> days;
  bool loaded = false;
};

}  // namespace quillory
