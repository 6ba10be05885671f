#pragma once

#include "platform/audio/audio_mixer.h"

namespace quillory {

// Notes the effects that the running process plays, by the bare name of their clip, as in "word_correct".
class SoundRecorder {
 public:
  // Those played since the last call, in order.
  std::vector<std::string> Take() { return std::exchange(played, {}); }

 private:
  std::vector<std::string> played;
  Subscription listening = AudioMixer::Instance().onOneShot.Subscribe(
      [this](const std::string& clip) { played.push_back(std::filesystem::path(clip).stem()); });
};

}  // namespace quillory
