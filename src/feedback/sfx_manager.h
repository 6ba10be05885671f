#pragma once

#include <map>
#include <string>

#include "feedback/sound.h"
#include "platform/core/clock.h"
#include "platform/scene/scene.h"

namespace quillory {

// Plays the sound effects. Their list is loaded only once the player's setting is on.
class SFXManager : SceneService {
 public:
  static SFXManager& Instance();

  SFXManager();

  // Silent while the setting is off, and for a sound without a clip.
  void Play(Sound sound);
  void PlayLater(Sound sound, Seconds delay);
  void ToggleSoundEnabled();

 private:
  Task<> LoadWhenEnabled();
  void ApplyMuted();

  std::map<Sound, std::string> clips;
};

}  // namespace quillory
