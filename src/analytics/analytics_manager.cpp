/*
 * Reports game, purchase, currency and ad facts to the collector's `eventLogger` and, for some of
 * them, to the partner SDKs. `Initialize` creates the logger first and then starts both partners
 * in the background; the device id arrives later and is passed on to the logger and to
 * subscribers. The two routes are guarded separately: methods here check the logger, while
 * `partners` keeps its own flags. Milestone events go to the partners alone.
 */
#include "analytics/analytics_manager.h"

#include <algorithm>
#include <array>

#include "analytics/logger/event_logger.h"
#include "common/monitoring_helper.h"
#include "common/user_info_service.h"
#include "platform/http/endpoints.h"
#include "platform/storage/settings.h"
#include "platform/text/localization.h"
#include "play/model/grid_labels.h"
#include "play/model/grid_provider.h"
#include "play/model/progress/level_progression.h"

namespace quillory {
namespace {

// Must stay in ascending order, because `RewardedSeen` uses a binary search.
constexpr std::array RewardedMilestones{10, 20, 30, 40, 50, 75, 100};

// Every tenth count up to 100, then every hundredth up to 1000: 0, 90, 100 and 200 qualify, while
// 110 and 1100 do not.
bool IsGamesPlayedMilestone(int count) { return count >= 0 && count <= 1000 && count % (count <= 100 ? 10 : 100) == 0; }

std::string LatticeType(const GridData& grid) { return GridTypeExtension::ToTagsString(grid.GridType()); }

// Without a grid the parameter is still sent, only with no difficulty assigned to it.
NameValue LatticeForce() {
  NameValue force{"lattice_force"};
  if (const GridProvider& provider = GridProvider::Instance(); provider.HasGrid())
    force.value = GridDifficultyTypeExtension::ToTagString(provider.Grid().DifficultyType());
  return force;
}

Tarvex::Parameters AdNetwork(const MediationAdInfo& info) { return {{"ad_network", info.networkName}}; }

}  // namespace

AnalyticsManager& AnalyticsManager::Instance() { return Process::Current().Get<AnalyticsManager>(); }

// The constructor and destructor are defined here because the header only declares `EventLogger`,
// and a `unique_ptr` needs the complete type to delete it.
AnalyticsManager::AnalyticsManager() = default;

AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::Initialize() {
  if (eventLogger) return;
  const Tarvex::Collector collector{EndpointAddress("collectorEndpoint"), Settings::Instance().Text("collectorKey"),
                                    UserInfoService::IsProductionEnvironment};
  // `adid` is still empty at this point; `InitializeAttribution` supplies it later. The logger
  // must exist before that task is spawned, since the task uses it unchecked.
  eventLogger = std::make_unique<Tarvex::EventLogger>(collector, UserInfoService::GetUid(), adid);
  eventLogger->SetGameLanguage(Localization::Instance().SelectedLocaleCode());
  tasks.Spawn(partners.InitializeAnalyticsSdk());
  tasks.Spawn(InitializeAttribution());
}

Task<> AnalyticsManager::InitializeAttribution() {
  // The id is stored before the event is raised, so a subscriber that calls `Adid` already gets
  // it.
  adid = co_await partners.InitializeAttribution();
  eventLogger->SetAdid(adid);
  onAdidKnown.Invoke(adid);
}

// Reports the early call as an error, unlike the methods that test `eventLogger` themselves and
// drop the call silently.
bool AnalyticsManager::CanTrack(std::string_view what) const {
  if (!eventLogger) MonitoringHelper::LogError(fmt::format("Try to track {} before Tarvex initialized", what));
  return eventLogger != nullptr;
}

// The grid is checked first, so with neither grid nor logger only the missing grid is logged.
bool AnalyticsManager::CanTagGrid() const {
  if (GridProvider::Instance().HasGrid()) return CanTrack("game started");
  MonitoringHelper::LogError("Try to tag game started before grid data is set");
  return false;
}

void AnalyticsManager::TagGameStarted(int levelIndex, bool isLoadFromSave) {
  if (CanTagGrid()) {
    const GridData& grid = GridProvider::Instance().Grid();
    eventLogger->GameStarted({grid.GridId(), levelIndex, LatticeType(grid), {LatticeForce()}});
  }
  // A resumed game was already counted when it began. This stands outside the grid check, so the
  // milestone is sent even when the start itself cannot be tagged.
  if (!isLoadFromSave) TagUaEvent();
}

void AnalyticsManager::TagUaEvent() {
  // The count is the player's current level index, not the `levelIndex` given to `TagGameStarted`.
  // At 50 the name is "ua_games_played_50"; at 55 nothing is sent.
  const int gamesPlayed = LevelProgressionService::GetCurrentLevelIndex();
  if (!IsGamesPlayedMilestone(gamesPlayed)) return;
  const std::string name = fmt::format("ua_games_played_{}", gamesPlayed);
  partners.TrackAnalyticsSdkEvent(name);
  partners.TrackAttributionEvent(name);
}

void AnalyticsManager::TagGameEnded(int levelIndex) {
  if (!CanTagGrid()) return;
  const GridData& grid = GridProvider::Instance().Grid();
  // The number of failed words serves both as the score and as the "error" parameter.
  const int errors = grid.GetFailedWordCount();
  eventLogger->GameEnded(
      {.levelId = grid.GridId(),
       .levelIndex = levelIndex,
       .score = errors,
       .latticeType = LatticeType(grid),
       .parameters = {LatticeForce(), {"error", errors}, {"duration", grid.Timer().GetTotalDurationSecond()}}});
}

void AnalyticsManager::TagCurrencyChange(std::string_view currencyName, int diff, int endAmount,
                                         CurrencyUpdateReason reason, const std::optional<std::string>& objectId) {
  // A missing logger is passed over without an error here.
  if (!eventLogger || reason == CurrencyUpdateReason::DebugPanel) return;
  const GridProvider& provider = GridProvider::Instance();
  eventLogger->VirtualCurrency(
      {.reason = HintUpdateReasonTagHelper::GetTagSting(reason),
       .currency = std::string(currencyName),
       .objectId = objectId,
       .amount = diff,
       .totalAmount = endAmount,
       .latticeType = provider.HasGrid() ? std::optional(LatticeType(provider.Grid())) : std::nullopt,
       .levelIndex = LevelProgressionService::GetCurrentLevelIndex(),
       .parameters = {LatticeForce()},
       .userAction = HintUpdateReasonTagHelper::IsDueToUserAction(reason)});
}

void AnalyticsManager::TagProductPurchased(const ProductPurchase& purchase) {
  // Comes before the logger check, so the user is marked as a payer even if the purchase itself
  // cannot be reported.
  MonitoringHelper::SetUserAsPayer();
  if (!eventLogger) return;
  eventLogger->InAppPurchase(!purchase.isTest, {.localizedPriceAmountMicros = Tarvex::ToMicros(purchase.price),
                                                .isoCurrencyCode = purchase.isoCurrencyCode,
                                                .transactionId = purchase.transactionId,
                                                .quantity = 1,
                                                .productId = purchase.storeId,
                                                .validated = true});
  partners.TrackAttributionEvent("ua_in_app_purchase");
}

void AnalyticsManager::RewardedSeen(int count) {
  // Only an exact hit counts: 30 sends "ua_rewarded_30", while a count that jumps from 29 to 31
  // sends nothing for 30.
  if (!std::ranges::binary_search(RewardedMilestones, count)) return;
  const std::string name = fmt::format("ua_rewarded_{}", count);
  partners.TrackAttributionEvent(name);
  partners.TrackAnalyticsSdkEvent(name);
}

void AnalyticsManager::AdRevenue(const std::string& adUnit, const MediationAdInfo& info, const std::string& format) {
  if (CanTrack("banner revenue"))
    eventLogger->AdvertisementRevenue({.adUnitId = adUnit,
                                       .adUnitFormat = format,
                                       .creativeId = info.creativeId,
                                       .networkName = info.networkName,
                                       .networkPlacement = info.networkPlacement,
                                       .placement = info.placement,
                                       .publisherRevenue = info.revenue,
                                       .precision = info.revenuePrecision});
  // Both partners get the revenue even when the logger is missing. `format` goes to the collector
  // only; the analytics SDK is given `info.adFormat`.
  partners.TrackAnalyticsSdkAdImpression(adUnit, info);
  partners.TrackAttributionAdRevenue(adUnit, info);
}

void AnalyticsManager::InterstitialAdDisplayed(const MediationAdInfo& info) {
  if (CanTrack("interstitial ad displayed")) eventLogger->InterstitialDisplay(info.placement, AdNetwork(info));
}

void AnalyticsManager::RewardedAdDisplayed(const MediationAdInfo& info) {
  if (CanTrack("rewarded ad displayed")) eventLogger->RewardedDisplay(info.placement, AdNetwork(info));
}

void AnalyticsManager::BannerAdDisplayed(const MediationAdInfo& info) {
  // Unlike the other two formats, a banner is reported without its placement.
  if (CanTrack("banner ad displayed")) eventLogger->BannerDisplay(AdNetwork(info));
}

void AnalyticsManager::InterstitialOpportunityMissed(const std::string& placement) {
  if (CanTrack("interstitial opportunity missed")) eventLogger->InterstitialOpportunityMissed(placement);
}

void AnalyticsManager::RewardedOpportunityMissed(const std::string& placement) {
  if (CanTrack("rewarded opportunity missed")) eventLogger->RewardedOpportunityMissed(placement);
}

void AnalyticsManager::SetInExperiment(const std::string& name) {
  // Dropped silently before `Initialize` and not kept for later, so the caller has to set it
  // again; the same holds for the three setters below.
  if (eventLogger) eventLogger->SetExperiment(name);
}

void AnalyticsManager::SetNoExperiment() {
  if (eventLogger) eventLogger->SetNoExperiment();
}

void AnalyticsManager::SetStopPub(StopPubType type) {
  if (eventLogger) eventLogger->SetStopPub(type);
}

void AnalyticsManager::SetCustomUserProperty(const NameValue& property) {
  if (eventLogger) eventLogger->SetCustomUserProperty(property);
}

}  // namespace quillory
