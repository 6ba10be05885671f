/*
 * Starts, stops and mutes the music to follow the player's setting; an empty `clip` marks that
 * nothing has been loaded, and the other methods then leave the mixer alone.
 */
#include "feedback/music_manager.h"

#include <nlohmann/json.hpp>

#include "common/preference_service.h"
#include "platform/audio/audio_mixer.h"
#include "platform/storage/assets.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {

MusicManager::MusicManager() { tasks.Spawn(LoadWhenEnabled()); }

MusicManager::~MusicManager() {
  if (!clip.empty()) AudioMixer::Instance().StopMusic();
}

Task<> MusicManager::LoadWhenEnabled() {
  // A toggle before the load only changes the setting, which ends this wait; `ApplyMuted` below
  // then starts the music.
  if (!PreferenceService::MusicActive()) co_await WaitUntil(PreferenceService::MusicActive, tasks.Token());
  clip = nlohmann::ordered_json::parse(Assets::Instance().LoadConfig("Music")).value("music", "");
  ApplyMuted();
}

void MusicManager::ToggleSoundEnabled() {
  PreferenceService::SetMusicActive(!PreferenceService::MusicActive());
  ApplyMuted();
}

void MusicManager::ApplyMuted() {
  if (clip.empty()) return;
  AudioMixer& mixer = AudioMixer::Instance();
  const bool active = PreferenceService::MusicActive();
  active ? mixer.PlayMusic(clip) : mixer.StopMusic();
  mixer.SetAudible(AudioGroup::Music, active);
}

}  // namespace quillory
