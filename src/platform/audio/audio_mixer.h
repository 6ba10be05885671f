#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/audio/sound_card.h"
#include "platform/core/process.h"

namespace quillory {

enum class AudioGroup { Sfx, Music };

// Plays packaged clips in two groups, each with its own volume. Without a device it does the same in silence.
class AudioMixer : ProcessService {
 public:
  static constexpr Seconds FadeTime{0.2};

  static AudioMixer& Instance();

  AudioMixer();

  // Once, over whatever else is playing.
  void PlayOneShot(const std::string& clip);
  // In a loop, from its beginning.
  void PlayMusic(const std::string& clip);
  void StopMusic();
  // Empty while none plays.
  const std::string& MusicClip() const { return musicClip; }

  // Fades the group in or out. Both groups start out.
  void SetAudible(AudioGroup group, bool audible);
  double Volume(AudioGroup group) const { return faders.at(std::to_underlying(group)).volume; }
  bool HasDevice() const { return card != nullptr; }

  Event<std::string> onOneShot;

 private:
  struct Fader {
    double volume = 0;
    double target = 0;
  };

  Task<> OpenDevice();
  void Fade();
  void ApplyVolumes();

  std::unique_ptr<SoundCard> card;
  std::array<Fader, 2> faders;
  std::string musicClip;
};

}  // namespace quillory
