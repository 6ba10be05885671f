/*
 * Ties the static `Instance()` of each service to the registry that is alive. The first registry
 * to be constructed stores itself in `current`, and a call such as `ShopService::Instance()` goes
 * through `Registered` to that registry, which creates the service if need be. A registry must
 * therefore exist before the first such call and outlive the last one.
 */
#include "app/manager_registry.h"

#include "ads/ads_service.h"
#include "analytics/dark_mode_tag_helper.h"
#include "app/game_application.h"
#include "economy/entitlements/stop_ads_service.h"
#include "economy/entitlements/time_limited_star_booster_service.h"
#include "economy/gift/daily_reward_service.h"
#include "economy/offers/offer_services.h"
#include "economy/seasons/season_pack_service.h"
#include "economy/shop/shop_service.h"
#include "economy/wallet/currency_service.h"
#include "feedback/external_links.h"
#include "feedback/music_manager.h"
#include "feedback/notifications/gameplay_reminder_notification_service.h"
#include "feedback/notifications/notification_service.h"
#include "feedback/sfx_manager.h"
#include "leagues/league_manager.h"
#include "leagues/league_notification_scheduler.h"
#include "leagues/rank/point_base_ranking_service.h"
#include "navigation/navigation_manager.h"
#include "play/model/grid_provider.h"
#include "ui/widgets/time_span_text.h"

namespace quillory {
namespace {

// Not an owner: the scene holds the registry, whose constructor and destructor set and clear this
// pointer.
ManagerRegistry* current = nullptr;

// Looks the service up anew on each call and caches nothing, so after a change of scene the same
// call reaches the new registry. A reference kept by a caller does not follow: it ends with the
// old scene.
template <class T>
T& Registered() {
  return ManagerRegistry::Instance().Get<T>();
}

}  // namespace

ManagerRegistry& ManagerRegistry::Instance() {
  // Reached before the first scene is built and after the last is gone. Throwing here names the
  // cause, where a null reference would fail somewhere later.
  if (!current) throw std::logic_error("No service registry is alive");
  return *current;
}

ManagerRegistry::ManagerRegistry() {
  // With registry A alive, a second one, B, leaves `current` at A. B does not take over when A
  // goes first: `Instance()` then throws until another registry is constructed.
  if (!current) current = this;
}

ManagerRegistry::~ManagerRegistry() {
  // Must come before `current` is cleared: a service whose destructor calls some `Instance()`
  // still finds the registry. Left to the base class, the services would go after this body, with
  // the pointer already null.
  DestroyServices();
  // A registry that never became the instance must leave the pointer to the one that did.
  if (current == this) current = nullptr;
}

// One line per service, in alphabetical order.
AdsService& AdsService::Instance() { return Registered<AdsService>(); }
CurrencyService& CurrencyService::Instance() { return Registered<CurrencyService>(); }
DailyRewardService& DailyRewardService::Instance() { return Registered<DailyRewardService>(); }
DarkModeTagHelper& DarkModeTagHelper::Instance() { return Registered<DarkModeTagHelper>(); }
FaqService& FaqService::Instance() { return Registered<FaqService>(); }
FirstBuyOfferService& FirstBuyOfferService::Instance() { return Registered<FirstBuyOfferService>(); }
GameApplication& GameApplication::Instance() { return Registered<GameApplication>(); }
GameplayReminderNotificationService& GameplayReminderNotificationService::Instance() {
  return Registered<GameplayReminderNotificationService>();
}
GridProvider& GridProvider::Instance() { return Registered<GridProvider>(); }
LeagueManager& LeagueManager::Instance() { return Registered<LeagueManager>(); }
LeagueNotificationScheduler& LeagueNotificationScheduler::Instance() {
  return Registered<LeagueNotificationScheduler>();
}
MusicManager& MusicManager::Instance() { return Registered<MusicManager>(); }
// Finds the manager that the scene installed with its configuration, which is why the scene
// installs it before it wakes the others.
NavigationManager& NavigationManager::Instance() { return Registered<NavigationManager>(); }
NotificationService& NotificationService::Instance() { return Registered<NotificationService>(); }
PointBaseRankingService& PointBaseRankingService::Instance() { return Registered<PointBaseRankingService>(); }
SeasonPackPresentationService& SeasonPackPresentationService::Instance() {
  return Registered<SeasonPackPresentationService>();
}
SeasonPackService& SeasonPackService::Instance() { return Registered<SeasonPackService>(); }
SFXManager& SFXManager::Instance() { return Registered<SFXManager>(); }
ShopService& ShopService::Instance() { return Registered<ShopService>(); }
SpecialOfferService& SpecialOfferService::Instance() { return Registered<SpecialOfferService>(); }
StopAdsPresentationService& StopAdsPresentationService::Instance() { return Registered<StopAdsPresentationService>(); }
TimeLimitedStarBoosterService& TimeLimitedStarBoosterService::Instance() {
  return Registered<TimeLimitedStarBoosterService>();
}
TimeLimitedStopAdsService& TimeLimitedStopAdsService::Instance() { return Registered<TimeLimitedStopAdsService>(); }
// A new service needs its header above as well as a line here, since `Get` has to see the whole
// type to create it.
TimeSpanLocalisationHelper& TimeSpanLocalisationHelper::Instance() { return Registered<TimeSpanLocalisationHelper>(); }

}  // namespace quillory
