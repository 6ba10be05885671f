#include "app/game_scene.h"

#include "app/manager_registry.h"
#include "feedback/music_manager.h"
#include "feedback/notifications/gameplay_reminder_notification_service.h"
#include "feedback/notifications/notification_service.h"
#include "feedback/sfx_manager.h"

namespace quillory {
namespace {

class EmptyScene : public Scene {
 public:
  using Scene::Scene;

 protected:
  ManagerRegistry registry;
};

// The managers wake when they are constructed, and those with a `Start` start at the first frame.
class GameScene final : public EmptyScene {
 public:
  explicit GameScene(QQuickItem& parent) : EmptyScene(parent) {
    SFXManager::Instance();
    MusicManager::Instance();
    NotificationService::Instance();
    GameplayReminderNotificationService::Instance();
  }

  void Start() override {}
};

}  // namespace

std::unique_ptr<Scene> MakeGameScene(QQuickItem& parent) { return std::make_unique<GameScene>(parent); }

std::unique_ptr<Scene> MakeEmptyScene(QQuickItem& parent) { return std::make_unique<EmptyScene>(parent); }

}  // namespace quillory
