#pragma once

#include <optional>
#include <string>

#include "analytics/logger/delivery/batch_saver.h"
#include "analytics/logger/delivery/batch_sender.h"
#include "platform/core/process.h"

namespace quillory::Tarvex {

// A price in currency units as millionths; a half goes to the even neighbour.
std::int64_t ToMicros(double price);

// The client of the Tarvex collector. It gathers events in batches, stores those in the data folder and uploads them,
// except while the application is paused. All of its state is the main thread's; the one worker thread keeps the
// writing, the searching and the reading of its files apart and in order.
class EventLogger {
 public:
  // An empty id is left out.
  EventLogger(Collector collector, const std::string& userId, const std::string& adid);

  void BannerDisplay(Parameters parameters);
  void InterstitialDisplay(std::string postScreen, Parameters parameters);
  void RewardedDisplay(std::string videoType, Parameters parameters);
  void InterstitialOpportunityMissed(std::string postScreen, Parameters parameters = {});
  void RewardedOpportunityMissed(std::string videoType, Parameters parameters = {});
  void AdvertisementRevenue(AdvertisementRevenueEvent event) { batches.AddEvent(std::move(event)); }
  // A purchase outside production is not reported.
  void InAppPurchase(bool isProdEnv, InAppEvent event);
  void GameStarted(GameStartedEvent event);
  void GameEnded(GameEndedEvent event);
  void VirtualCurrency(VirtualCurrencyEvent event);

  void SetAdid(std::string adid) { SetText(TextPropertyType::AdId, std::move(adid)); }
  void SetGameLanguage(std::string language) { SetText(TextPropertyType::GameLanguage, std::move(language)); }
  void SetExperiment(std::string experiment) { SetText(TextPropertyType::Experiment, std::move(experiment)); }
  void SetNoExperiment() { SetExperiment(""); }
  void SetStopPub(StopPubType type);
  void SetCustomUserProperty(NameValue property) { batches.SetUserProperty(std::move(property)); }

  void ReportDiskFull() { batches.diskErrorReported = true; }

 private:
  Task<> Start();
  void Enable();
  void Disable();
  void SetText(TextPropertyType type, std::string value);
  void ReportUserActivity();
  void BeatWhenQuiet();

  const FileHelper files{Process::Current().DataFolder()};
  BatchManager batches;
  const BatchUploader uploader;
  BatchSaver saver{batches, uploader, files};
  BatchSender sender{batches.State(), uploader, files};
  std::optional<Seconds> lastActivity;
  CancellationSource living;
  // Last, so that the loops end before what they work on.
  TaskScope tasks{&Process::Current().Tasks()};
};

}  // namespace quillory::Tarvex
