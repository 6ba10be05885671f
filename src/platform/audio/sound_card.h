#pragma once

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the audio library's own name for it

namespace quillory {

// The open audio device. Clips are named by their path in the assets; one that cannot be read throws.
class SoundCard {
 public:
  // Can take long, so any thread may call it. Null when the machine has no device.
  static std::unique_ptr<SoundCard> Open();
  ~SoundCard();

  void PlayEffect(const std::string& clip);
  // Streams the clip in a loop, from its beginning.
  void PlayMusic(const std::string& clip);
  void StopMusic() { music.reset(); }
  void SetPaused(bool paused);
  // From 0 to 1.
  void SetVolumes(double effectVolume, double musicVolume);

 private:
  struct Free {
    void operator()(Mix_Chunk* effect) const;
    void operator()(_Mix_Music* stream) const;
  };

  SoundCard() = default;
  Mix_Chunk& Effect(const std::string& clip);

  std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects;
  std::unique_ptr<_Mix_Music, Free> music;
};

}  // namespace quillory
