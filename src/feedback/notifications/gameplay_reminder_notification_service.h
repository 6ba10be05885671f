#pragma once

#include "platform/scene/scene.h"

namespace quillory {

// Calls a player who left in mid-grid back to it: first with a letter of an unsolved word, later with the word.
class GameplayReminderNotificationService : SceneService {
 public:
  static GameplayReminderNotificationService& Instance();

  GameplayReminderNotificationService();

  void CancelNotification();

 private:
  void TrySchedule();
};

}  // namespace quillory
