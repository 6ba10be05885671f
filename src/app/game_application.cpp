/*
 * Brings the game up in order: language, user and experiment, ads, analytics, shop, daily reward,
 * tags, and at last the first grid and the game view. Steps that the game can do without run under
 * a guard, and longer jobs are spawned so that the start does not wait for them. The splash is
 * handled apart from this and goes when gameplay opens.
 */
#include "app/game_application.h"

#include "ads/ads_manager.h"
#include "analytics/analytics_manager.h"
#include "analytics/dark_mode_tag_helper.h"
#include "analytics/experiment_helper.h"
#include "common/localisation_pref_service.h"
#include "common/monitoring_helper.h"
#include "common/user_info_service.h"
#include "economy/entitlements/stop_ads_service.h"
#include "economy/gift/daily_reward_service.h"
#include "economy/shop/shop_service.h"
#include "leagues/rank/point_base_ranking_service.h"
#include "leagues/rank/ranking_tag_helper.h"
#include "navigation/navigation_manager.h"
#include "platform/core/log.h"
#include "platform/scene/stage.h"
#include "platform/text/localization.h"
#include "play/gameplay/gameplay_menu.h"
#include "play/model/grid_provider.h"
#include "play/model/level_designs.h"
#include "play/model/progress/level_progression.h"
#include "ui/popups/save_failure_notice.h"

namespace quillory {
namespace {

void RestoreLanguage() {
  const std::string code = LocalisationPrefService::GetCurrentPrefLanguageCode();
  if (code == Localization::Instance().SelectedLocaleCode()) return;
  if (Localization::IsAvailable(code)) return Localization::Instance().SelectLocale(code);
  // The selected language stays, and the preference is overwritten with it, so that the next start
  // does not try the unavailable code again.
  Log::Exception("Try to set language to {} but it is not available", code);
  LocalisationPrefService::SetPrefToCurrentLanguage();
}

void TagRank() {
  // If loading throws, the tag is left as it was; the guard in `ManageTag` covers both calls.
  PointBaseRankingService::Instance().LoadRankingConfig();
  RankingTagHelper::UpdateRankingTag();
}

void TagExperiment() {
  if (ExperimentHelper::IsInExperiment()) {
    const std::string name = ExperimentHelper::GetExperimentName();
    AnalyticsManager::Instance().SetInExperiment(name);
    MonitoringHelper::SetUserAbTestInfo(name);
  } else {
    // The absence of an experiment is reported too, so that a name set earlier does not linger.
    AnalyticsManager::Instance().SetNoExperiment();
    MonitoringHelper::SetUserAbTestInfo("NO_EXPERIMENT");
  }
}

}  // namespace

GameApplication::GameApplication() {
  RestoreLanguage();
  // Follows `RestoreLanguage`, since the designs are read for the locale selected there.
  LevelDesigns::Instance().ReadAhead(Localization::Instance().SelectedLocaleCode());
}

void GameApplication::Start() {
  // Has to precede `GetUid`, which is called for its effect alone: whether the user is new is
  // judged by the id still being absent.
  ExperimentHelper::SetCurrentUserExperiment(/*isNewUser=*/!UserInfoService::HasUid());
  UserInfoService::GetUid();
  AdsManager::Instance().InitAsync();
  LocalisationPrefService::SetPrefToCurrentLanguage();
  Log::Guard([] { AnalyticsManager::Instance().Initialize(); });
  // The game can be played without its shop and its gift.
  Log::Guard([] { ShopService::Instance().Init(); });
  Log::Guard([] { DailyRewardService::Instance().LoadDailyRewardConfig(); });
  // Follows the initialisation of analytics, which `TagExperiment` hands the experiment chosen
  // above.
  ManageTag();
  tasks.Spawn(KeepSavingThroughFailures(tasks.Token()));
  AppTask();
}

void GameApplication::ManageTag() {
  Log::Guard(TagRank);
  // These updates belong to `tasks` and get its token, so they can be cancelled with it.
  tasks.Spawn(DarkModeTagHelper::Instance().UpdateDarkModeTagAsync(tasks.Token()));
  tasks.Spawn(StopAdsService::UpdateTag(tasks.Token()));
  TagExperiment();
}

void GameApplication::AppTask() {
  loaded = true;
  // The current level's grid is loaded before the view that plays it is opened.
  GridProvider::Instance().LoadGridFromLevelDesign(LevelProgressionService::GetCurrentLevelIndex());
  NavigationManager::Instance().Open(ViewEntityId::Game, {.trashHistory = true});
}

VantorLogoManager::VantorLogoManager() : splash(Stage::Instance().Instantiate("Splash", Scene::Current().Root())) {
  // Held in `tasks`, so the handler, which uses `this`, is dropped together with the manager.
  tasks.Keep(GameplayMenu::OnGameplayOpen().Subscribe([this] { Destroy(splash); }));
}

}  // namespace quillory
