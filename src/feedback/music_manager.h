#pragma once

#include <string>

#include "platform/scene/scene.h"

namespace quillory {

// Loops the music for as long as the scene lives. It is loaded only once the player's setting is on.
class MusicManager : SceneService {
 public:
  static MusicManager& Instance();

  MusicManager();
  ~MusicManager();

  // Switching the music back on starts it from its beginning.
  void ToggleSoundEnabled();

 private:
  Task<> LoadWhenEnabled();
  void ApplyMuted();

  std::string clip;
};

}  // namespace quillory
