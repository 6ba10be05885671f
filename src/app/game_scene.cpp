/*
 * Builds the scene of the game and a barer one under it. `EmptyScene` puts up the backdrop, then
 * owns the registry in which navigation is installed; `GameScene` adds the other services by
 * asking for them one after another. The registry is a member of the scene, so the services end
 * with it.
 */
#include "app/game_scene.h"

#include "app/game_application.h"
#include "app/manager_registry.h"
#include "app/navigation_setup.h"
#include "feedback/music_manager.h"
#include "feedback/notifications/gameplay_reminder_notification_service.h"
#include "feedback/notifications/notification_service.h"
#include "feedback/sfx_manager.h"
#include "leagues/league_manager.h"
#include "leagues/league_notification_scheduler.h"
#include "platform/scene/stage.h"
#include "platform/storage/settings.h"
#include "settings/debug/debug_keys.h"

namespace quillory {
namespace {

class EmptyScene : public Scene {
 public:
  explicit EmptyScene(QQuickItem& parent) : Scene(parent) {
    Stage::Instance().Instantiate("Backdrop", Root());
    registry.Install(std::make_shared<NavigationManager>(MakeNavigationConfig()));
  }

 protected:
  ManagerRegistry registry;
};

// The managers wake when they are constructed, and those with a `Start` start at the first frame.
class GameScene final : public EmptyScene {
 public:
  // The base is built first, so the backdrop and navigation are in place before a service below
  // wakes.
  explicit GameScene(QQuickItem& parent) : EmptyScene(parent) {
    GameApplication::Instance();
    registry.Get<VantorLogoManager>();
    SFXManager::Instance();
    MusicManager::Instance();
    NotificationService::Instance();
    GameplayReminderNotificationService::Instance();
    LeagueManager::Instance();
    LeagueNotificationScheduler::Instance();
    // The flag is read once, while the scene is built.
    if (Settings::Instance().Flag("debugPanel")) registry.Get<DebugKeys>();
  }

  void Start() override {
    // Leagues start first, because the next call leads to the first screen.
    LeagueManager::Instance().Start();
    GameApplication::Instance().Start();
  }
};

}  // namespace

std::unique_ptr<Scene> MakeGameScene(QQuickItem& parent) { return std::make_unique<GameScene>(parent); }

// "GameplayMenu" is also the layout of `ViewEntityId::Game` in `MakeNavigationConfig`; rename both
// together.
std::vector<std::string> FirstLayouts() { return {"Backdrop", "Splash", "GameplayMenu", "Keyboard_1", "Keyboard_2"}; }

std::unique_ptr<Scene> MakeEmptyScene(QQuickItem& parent) { return std::make_unique<EmptyScene>(parent); }

}  // namespace quillory
