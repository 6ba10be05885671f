#pragma once

#include "platform/scene/scene.h"

namespace quillory {

// While the player is away, keeps one notification pending: for the end of their period, or the start of the next.
class LeagueNotificationScheduler : SceneService {
 public:
  static LeagueNotificationScheduler& Instance();

  LeagueNotificationScheduler();
};

}  // namespace quillory
