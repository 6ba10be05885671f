/*
 * Checks which sounds and vibrations get through under the player's settings. A recorder collects
 * the names of played clips, while the mixer's volumes and current music clip show the lasting
 * state. Effects and music have separate switches. Turning effects off stops new ones at once, but
 * the volume of the group fades out over a short time.
 */
#include "common/preference_service.h"
#include "feedback/music_manager.h"
#include "feedback/sfx_manager.h"
#include "feedback/vibration_service.h"
#include "platform/storage/assets.h"
#include "standins/haptics_stand_in.h"
#include "support/driver.h"
#include "support/sound_recorder.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Sounds, EffectsAreHeardOnlyWhileTheSettingIsOn) {
  Driver game;
  PreferenceService::SetSoundActive(false);
  game.OpenEmptyWindow();
  SoundRecorder heard;
  SFXManager& sfx = SFXManager::Instance();
  sfx.Play(Sound::Hint);
  EXPECT_THAT(heard.Take(), IsEmpty());

  sfx.ToggleSoundEnabled();
  game.Step();
  // Requested first but heard last, because of its delay of half a second. The value 11 below has
  // no sound and must be passed over without disturbing the others.
  sfx.PlayLater(Sound::NewRank, 0.5s);
  sfx.Play(Sound::HintReward);
  sfx.Play(static_cast<Sound>(11));
  game.Create("Item { SoundForTimeline { sound: Sound.NewReward; Component.onCompleted: playSound() } }");
  game.Advance(1s);
  EXPECT_THAT(heard.Take(), ElementsAre("hint_reward", "new_reward", "new_rank"));

  sfx.ToggleSoundEnabled();
  sfx.Play(Sound::Hint);
  EXPECT_THAT(heard.Take(), IsEmpty());
  game.Advance(0.1s);
  // The fade takes 0.2 seconds: about half the volume remains after 0.1 and none after another
  // 0.1.
  EXPECT_NEAR(AudioMixer::Instance().Volume(AudioGroup::Sfx), 0.5, 0.1);
  game.Advance(0.1s);
  EXPECT_EQ(AudioMixer::Instance().Volume(AudioGroup::Sfx), 0);
}

TEST(Sounds, TheListIsNotReadUntilItIsWantedAndADamagedOneMeansSilence) {
  Driver game;
  PreferenceService::SetSoundActive(false);
  Assets::Instance().Override(Assets::ConfigPath("SfxList"), "{");
  game.OpenEmptyWindow();
  SoundRecorder heard;
  SFXManager::Instance();
  game.Step();
  // With effects off the damaged list has not even been read, so there is no error yet.
  EXPECT_EQ(game.log.Take("parse error"), 0);

  SFXManager::Instance().ToggleSoundEnabled();
  game.Step();
  SFXManager::Instance().Play(Sound::Hint);
  // Switching effects on reads the list. The failure is logged once, although a sound is asked for
  // afterwards, and that sound is simply not heard.
  EXPECT_EQ(game.log.Take("parse error"), 1);
  EXPECT_THAT(heard.Take(), IsEmpty());
}

TEST(Sounds, TheMusicFollowsItsOwnSetting) {
  Driver game;
  PreferenceService::SetSoundActive(false);
  game.Launch();
  // Leaves enough time for volume fades to finish before the exact values are compared.
  game.Advance(0.3s);
  const AudioMixer& mixer = AudioMixer::Instance();
  EXPECT_EQ(mixer.Volume(AudioGroup::Music), 1);
  EXPECT_EQ(mixer.Volume(AudioGroup::Sfx), 0);
  // The first toggle stops the music and leaves no clip; the second starts it again.
  for (const char* clip : {"", "sounds/music.wav"}) {
    MusicManager::Instance().ToggleSoundEnabled();
    EXPECT_EQ(mixer.MusicClip(), clip);
  }
}

TEST(Vibration, ReachesTheMotorOnlyWhileTheSettingIsOn) {
  Driver game;
  VibrationService::Vibrate();
  VibrationService::ToggleVibration();
  VibrationService::Vibrate();
  // Of the two calls only the one after the toggle is recorded, so vibration starts out switched
  // off.
  EXPECT_THAT(Process::Current().Get<HapticsStandIn>().pulses,
              ElementsAre(testing::Pair(IHapticFeedbacks::VibrateId::Rigid, 1)));
}

}  // namespace
}  // namespace quillory
