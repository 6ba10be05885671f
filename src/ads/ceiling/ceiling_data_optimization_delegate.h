#pragma once

#include <memory>

#include "ads/ceiling/ceiling_data.h"
#include "ads/mediation/mediation_events.h"

namespace quillory {

// Tells the mediation SDK, for each full-screen ad unit, a ceiling drawn from what the unit has lately earned.
class CeilingDataOptimizationDelegate : ProcessService {
 public:
  static constexpr auto AdCeilingKey = "mCv4b";
  static constexpr auto SaveEveryDelay = 20s;

  // The table loads when the SDK is initialised; impressions before that are dropped.
  void Prepare(MediationEvents& events);

 private:
  class Store;

  Task<> Load();
  Task<> AddImpression(CeilingData::AdTypeEnum adType, AdEvent paid);
  void SetCeiling(const std::string& adUnit, const CeilingData& data) const;

  const CeilingDataSettings settings;
  std::shared_ptr<Store> store;
};

}  // namespace quillory
