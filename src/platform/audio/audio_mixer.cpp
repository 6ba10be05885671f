/*
 * Plays effects and music through a sound card that is opened in the background, and fades the
 * volume of each group. Until the card is there, music requests and volumes are remembered and
 * effects are only announced through onOneShot. OpenDevice then applies what was remembered.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <future>

#include "platform/core/log.h"
#include "platform/storage/assets.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {

AudioMixer& AudioMixer::Instance() { return Process::Current().Get<AudioMixer>(); }

AudioMixer::AudioMixer() {
  // The music streams from the assets, which must therefore be the older service.
  Assets::Instance();
  tasks.Spawn(OpenDevice());
  tasks.Keep(FrameLoop::Instance().At(FramePoint::Update).Subscribe([this] { Fade(); }));
  tasks.Keep(Process::Current().onApplicationPause.Subscribe([this](bool paused) {
    if (card) card->SetPaused(paused);
  }));
}

// After the first picture and on a thread of its own, because a sound server can take seconds to answer.
Task<> AudioMixer::OpenDevice() {
  co_await DelayFrames(2, tasks.Token());
  // The future's destructor waits for the thread, so leaving this coroutine early still lasts
  // until Open returns.
  auto opening = std::async(std::launch::async, SoundCard::Open);
  co_await WaitUntil([&] { return opening.wait_for(0s) == std::future_status::ready; }, tasks.Token());
  // Rethrows here what Open threw on its thread.
  card = opening.get();
  ApplyVolumes();
  if (!musicClip.empty()) PlayMusic(musicClip);
}

void AudioMixer::PlayOneShot(const std::string& clip) {
  if (card) Log::Guard([&] { card->PlayEffect(clip); });
  onOneShot.Invoke(clip);
}

void AudioMixer::PlayMusic(const std::string& clip) {
  musicClip = clip;
  if (card) Log::Guard([&] { card->PlayMusic(clip); });
}

void AudioMixer::StopMusic() {
  musicClip.clear();
  if (card) card->StopMusic();
}

void AudioMixer::SetAudible(AudioGroup group, bool audible) { faders.at(std::to_underlying(group)).target = audible; }

void AudioMixer::Fade() {
  const double step = FrameLoop::Instance().DeltaTime() / FadeTime;
  for (Fader& fader : faders) {
    if (fader.volume == fader.target) continue;
    // Moves by at most one step and lands exactly on the target, which the comparison above relies
    // on: with step 0.1 and target 1, 0.5 becomes 0.6 and 0.95 becomes 1.
    fader.volume = std::clamp(fader.target, fader.volume - step, fader.volume + step);
    ApplyVolumes();
  }
}

void AudioMixer::ApplyVolumes() {
  if (card) card->SetVolumes(Volume(AudioGroup::Sfx), Volume(AudioGroup::Music));
}

}  // namespace quillory
