/*
 * Plays short clips by sound, from a list that is read once the setting is on. Until then `clips`
 * is empty, so `Play` stays silent and `ApplyMuted` leaves the mixer alone. Switching the setting
 * on ends the wait in `LoadWhenEnabled`, which then applies it.
 */
#include "feedback/sfx_manager.h"

#include <nlohmann/json.hpp>

#include "common/preference_service.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/enum_name.h"
#include "platform/storage/assets.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

// Each sound is looked up under its enum name, except `HintReward`, so renaming an enumerator also
// needs the list changed.
std::string ListField(Sound sound) { return sound == Sound::HintReward ? "EndGameHintReward" : EnumName(sound); }

std::map<Sound, std::string> LoadSfxList() {
  const auto list = nlohmann::ordered_json::parse(Assets::Instance().LoadConfig("SfxList"));
  std::map<Sound, std::string> clips;
  for (const Sound sound : EnumValues<Sound>())
    if (std::string clip = list.value(ListField(sound), ""); !clip.empty()) clips[sound] = std::move(clip);
  return clips;
}

}  // namespace

SFXManager::SFXManager() { tasks.Spawn(LoadWhenEnabled()); }

Task<> SFXManager::LoadWhenEnabled() {
  if (!PreferenceService::SoundActive()) co_await WaitUntil(PreferenceService::SoundActive, tasks.Token());
  clips = LoadSfxList();
  ApplyMuted();
}

void SFXManager::Play(Sound sound) {
  if (PreferenceService::SoundActive() && clips.contains(sound)) AudioMixer::Instance().PlayOneShot(clips.at(sound));
}

void SFXManager::PlayLater(Sound sound, Seconds delay) {
  tasks.Spawn([=, this]() -> Task<> {
    co_await Delay(delay, tasks.Token());
    // The setting is checked when the delay ends, so switching the sound off meanwhile silences
    // it.
    Play(sound);
  });
}

void SFXManager::ToggleSoundEnabled() {
  PreferenceService::SetSoundActive(!PreferenceService::SoundActive());
  ApplyMuted();
}

void SFXManager::ApplyMuted() {
  if (!clips.empty()) AudioMixer::Instance().SetAudible(AudioGroup::Sfx, PreferenceService::SoundActive());
}

}  // namespace quillory
