#pragma once

#include <optional>

#include "common/config_value_service.h"
#include "common/feature_timers.h"
#include "economy/seasons/season_service.h"

namespace quillory {

struct SeasonalPackInfo {
  std::string ToString() const;

  DateTime endDate;
  SeasonsType seasonType = SeasonsType::None;
};

// Remembers the seasonal pack that was bought, and locks further ones while it runs.
class SeasonPackService {
 public:
  static SeasonPackService& Instance();

  // A refusal is logged.
  bool TryClaimSeasonPack(SeasonsType season);
  bool IsPackAlreadyActive() const { return seasonPackCoolDown.IsActive(); }
  // Also clears what is left of a pack that has ended.
  std::optional<SeasonalPackInfo> TryGetCurrentPackInfo();

  std::optional<SeasonsType> TryGetCurrentSeasonType() const;
  void SetCurrentSeasonType(SeasonsType season);
  void ResetSeasonPack();

 private:
  FeatureWithDayDuration seasonPackCoolDown{"CurrentSeasonEndTime", ConfigValueService::SeasonPackDayDuration};
};

}  // namespace quillory
