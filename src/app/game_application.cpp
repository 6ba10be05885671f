#include "app/game_application.h"

#include "common/localisation_pref_service.h"
#include "common/user_info_service.h"
#include "platform/core/log.h"
#include "platform/scene/stage.h"
#include "platform/text/localization.h"
#include "play/model/grid_provider.h"
#include "play/model/progress/level_progression.h"

namespace quillory {
namespace {

void RestoreLanguage() {
  const std::string code = LocalisationPrefService::GetCurrentPrefLanguageCode();
  if (code == Localization::Instance().SelectedLocaleCode()) return;
  if (Localization::IsAvailable(code)) return Localization::Instance().SelectLocale(code);
  Log::Exception("Try to set language to {} but it is not available", code);
  LocalisationPrefService::SetPrefToCurrentLanguage();
}

}  // namespace

GameApplication::GameApplication() { RestoreLanguage(); }

void GameApplication::Start() {
  UserInfoService::GetUid();
  LocalisationPrefService::SetPrefToCurrentLanguage();
  ManageTag();
  AppTask();
}

void GameApplication::ManageTag() {}

void GameApplication::AppTask() {
  loaded = true;
  GridProvider::Instance().LoadGridFromLevelDesign(LevelProgressionService::GetCurrentLevelIndex());
}

VantorLogoManager::VantorLogoManager() : splash(Stage::Instance().Instantiate("Splash", Scene::Current().Root())) {}

}  // namespace quillory
