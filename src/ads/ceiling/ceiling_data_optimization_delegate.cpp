/*
 * Follows paid impressions of interstitials and rewarded advertisements and sets a fresh ceiling
 * after each. File and table work runs on the worker inside Store, while the coroutines here take
 * the copies it returns and pass the ceilings to the SDK. Prepare has to run before the SDK
 * reports that it is initialised, because that event creates the store.
 */
#include "ads/ceiling/ceiling_data_optimization_delegate.h"

#include "ads/ceiling/ceiling_data_serialization.h"
#include "platform/tasks/worker.h"

namespace quillory {

// The table and its file. Only the worker touches it, one job at a time, and hands out copies, so it needs no lock.
class CeilingDataOptimizationDelegate::Store {
 public:
  Store(std::filesystem::path path, CeilingDataSettings settings) : path(std::move(path)), settings(settings) {}

  CeilingTable Load(DateTime now) {
    // Counts as a save, so the first write comes more than SaveEveryDelay after loading.
    lastTimeSaved = now;
    return table = CeilingDataSerialization::DeserializeFromFile(path);
  }

  CeilingData AddImpression(CeilingData::AdTypeEnum adType, const AdEvent& paid, DateTime now) {
    // A unit already in the table keeps its stored type; adType serves only a new entry.
    CeilingData& data = table.try_emplace(paid.adUnit, CeilingData{.adType = adType}).first->second;
    data.AddImpression(paid.info.revenue, settings);
    SaveIfDue(now);
    return data;
  }

 private:
  void SaveIfDue(DateTime now) {
    // Looked at only when an impression arrives; there is no timer. After loading at 0 s,
    // impressions at 15 and 20 s are not written, and one at 21 s writes all three.
    if (now - lastTimeSaved <= SaveEveryDelay) return;
    lastTimeSaved = now;
    CeilingDataSerialization::SerializeToFile(table, path);
  }

  const std::filesystem::path path;
  const CeilingDataSettings settings;
  CeilingTable table;
  DateTime lastTimeSaved;
};

void CeilingDataOptimizationDelegate::Prepare(MediationEvents& events) {
  const auto follow = [&](AdFormat format, CeilingData::AdTypeEnum adType) {
    tasks.Keep(events.On(format, AdEventType::RevenuePaid).Subscribe([this, adType](const AdEvent& paid) {
      if (store) tasks.Spawn(AddImpression(adType, paid));
    }));
  };
  tasks.Keep(events.onSdkInitialized.Subscribe([this] { tasks.Spawn(Load()); }));
  follow(AdFormat::Interstitial, CeilingData::AdTypeEnum::Interstitial);
  follow(AdFormat::Rewarded, CeilingData::AdTypeEnum::Rewarded);
}

Task<> CeilingDataOptimizationDelegate::Load() {
  // Set before the first wait, so impressions paid while the file is being read are no longer
  // dropped.
  store = std::make_shared<Store>(Process::Current().DataFolder() / CeilingDataSerialization::RelativePath, settings);
  const CeilingTable table = co_await RunOnWorker([store = store, now = Calendar::Now()] { return store->Load(now); });
  for (const auto& [adUnit, data] : table) SetCeiling(adUnit, data);
}

// The event is taken by value because the coroutine goes on after the handler's reference has
// ended. The job shares ownership of the store, which therefore lives until the job is done.
Task<> CeilingDataOptimizationDelegate::AddImpression(CeilingData::AdTypeEnum adType, AdEvent paid) {
  const CeilingData data = co_await RunOnWorker(
      [store = store, adType, paid, now = Calendar::Now()] { return store->AddImpression(adType, paid, now); });
  SetCeiling(paid.adUnit, data);
}

void CeilingDataOptimizationDelegate::SetCeiling(const std::string& adUnit, const CeilingData& data) const {
  // Without a value no call is made, and a parameter set earlier is left alone.
  if (const auto value = data.Ceiling(settings))
    IAdMediation::Instance().SetExtraParameter(adUnit, AdCeilingKey, *value);
}

}  // namespace quillory
