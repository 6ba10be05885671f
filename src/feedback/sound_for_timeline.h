#pragma once

#include "feedback/sfx_manager.h"

namespace quillory {

// Lets an animation play a sound at one of its moments.
class SoundForTimeline : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::sounds::Sound sound MEMBER sound REQUIRED)

 public:
  Q_INVOKABLE void playSound() const { SFXManager::Instance().Play(sound); }

 private:
  Sound sound = Sound::WordCorrect;
};

}  // namespace quillory
