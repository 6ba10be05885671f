/*
 * Turns the game's calls into events and user properties in one batch manager, and runs three
 * loops that save batches, save preferences and send what is stored. The loops start only after
 * the stored state is loaded. A pause or quit cancels them through a shared token, and a resume
 * starts a new set. Frame updates add an activity event whenever the player has been quiet for
 * long enough.
 */
#include "analytics/logger/event_logger.h"

#include <cmath>

#include "platform/tasks/frame_loop.h"

namespace quillory::Tarvex {
namespace {

constexpr auto SavePeriod = 500ms;
constexpr auto PreferencesPeriod = 10ms;
// After the first wait of 3 s, a failed send makes the next one 3 + (30 - 3) / 5 = 8.4 s, and a
// `Fast` one makes it 2.5 s.
constexpr TaskHelper::Rhythm SendRhythm{.delayStart = 3s, .delayMin = 500ms, .delayMid = 5s, .delayMaxOnError = 30s};
constexpr Seconds UserActivityMinDuration = 20s;

std::vector<UserProperty> Identity(const std::string& userId, const std::string& adid) {
  std::vector<UserProperty> properties;
  if (!userId.empty()) properties.emplace_back(TextProperty{TextPropertyType::UserId, userId});
  if (!adid.empty()) properties.emplace_back(TextProperty{TextPropertyType::AdId, adid});
  return properties;
}

}  // namespace

// Rounding to billionths first undoes the binary error, which would otherwise decide the ties.
std::int64_t ToMicros(double price) { return std::llrint(std::round(price * 1e9) / 1e3); }

// `files` is declared before `batches` and `uploader`, so it is ready when it is passed on here.
EventLogger::EventLogger(Collector collector, const std::string& userId, const std::string& adid)
    : batches(Identity(userId, adid)), uploader(std::move(collector), files) {
  tasks.Keep(FrameLoop::Instance().At(FramePoint::Update).Subscribe([this] { BeatWhenQuiet(); }));
  tasks.Spawn(Start());
}

Task<> EventLogger::Start() {
  co_await batches.LoadState(files);
  Process& process = Process::Current();
  tasks.Keep(process.onApplicationPause.Subscribe([this](bool paused) { paused ? Disable() : Enable(); }));
  tasks.Keep(process.onApplicationQuit.Subscribe([this] { Disable(); }));
  // The handlers above were not yet subscribed during the load, so a pause that began then shows
  // only here.
  if (!process.IsPaused()) Enable();
}

void EventLogger::Enable() {
  // A cancelled source stays cancelled, so each resume needs a new one.
  living = CancellationSource(tasks.Token());
  const CancellationToken token = living.Token();
  const auto saveBatch = [this, token](int loopCount) { return saver.SaveBatchLoopAction(loopCount, token); };
  // Takes no token, so the loops' cancellation is not passed to a save that has begun.
  const auto savePreferences = [this](int) { return saver.SavePreferencesLoopAction(); };
  const auto sendBatch = [this, token] { return sender.SendBatchAsync(saver.FirstUnfinishedIndex(), token); };
  tasks.Spawn(TaskHelper::RunLoopTask(SavePeriod, saveBatch, token));
  tasks.Spawn(TaskHelper::RunLoopTask(PreferencesPeriod, savePreferences, token));
  tasks.Spawn(TaskHelper::RunLoopTask(SendRhythm, sendBatch, token));
}

void EventLogger::Disable() {
  living.Cancel();
  // Saves once more after the loop is cancelled. It runs in `tasks`, outside the cancelled token.
  tasks.Spawn(saver.SavePreferencesLoopAction());
}

// A banner leaves its location absent; the other kinds put their post screen or video type there.
void EventLogger::BannerDisplay(Parameters parameters) {
  batches.AddEvent(AdvertisementDisplayEvent{AdType::Banner, std::nullopt, std::move(parameters)});
}

void EventLogger::InterstitialDisplay(std::string postScreen, Parameters parameters) {
  batches.AddEvent(AdvertisementDisplayEvent{AdType::Interstitial, std::move(postScreen), std::move(parameters)});
}

void EventLogger::RewardedDisplay(std::string videoType, Parameters parameters) {
  batches.AddEvent(AdvertisementDisplayEvent{AdType::RewardedVideo, std::move(videoType), std::move(parameters)});
}

void EventLogger::InterstitialOpportunityMissed(std::string postScreen, Parameters parameters) {
  batches.AddEvent(
      AdvertisementOpportunityMissedEvent{AdType::Interstitial, std::move(postScreen), std::move(parameters)});
}

void EventLogger::RewardedOpportunityMissed(std::string videoType, Parameters parameters) {
  batches.AddEvent(
      AdvertisementOpportunityMissedEvent{AdType::RewardedVideo, std::move(videoType), std::move(parameters)});
}

void EventLogger::InAppPurchase(bool isProdEnv, InAppEvent event) {
  if (isProdEnv) batches.AddEvent(std::move(event));
}

void EventLogger::GameStarted(GameStartedEvent event) {
  batches.AddEvent(std::move(event));
  ReportUserActivity();
}

void EventLogger::GameEnded(GameEndedEvent event) {
  batches.AddEvent(std::move(event));
  ReportUserActivity();
}

void EventLogger::VirtualCurrency(VirtualCurrencyEvent event) {
  // Has to come before the move, which hands the event over. Changes without a user action do not
  // put off the next activity event.
  if (event.userAction) ReportUserActivity();
  batches.AddEvent(std::move(event));
}

void EventLogger::SetStopPub(StopPubType type) {
  // An enum can hold a number outside its names, as after a cast. Such a value throws before any
  // property changes.
  if (type < StopPubType::None || type > StopPubType::Gift) throw std::out_of_range("type");
  batches.SetUserProperty(type);
}

void EventLogger::SetText(TextPropertyType type, std::string value) {
  batches.SetUserProperty(TextProperty{type, std::move(value)});
}

void EventLogger::ReportUserActivity() { lastActivity = FrameLoop::Instance().RealTime(); }

void EventLogger::BeatWhenQuiet() {
  // With activity last noted at 100 s, a frame at 120 s still returns and the first later one adds
  // an event, then counts from its own time. Before any activity is noted, the first update adds
  // one at once.
  if (lastActivity && FrameLoop::Instance().RealTime() <= *lastActivity + UserActivityMinDuration) return;
  batches.AddEvent(UserActivityEvent{});
  ReportUserActivity();
}

}  // namespace quillory::Tarvex
