/*
 * Examines the shipped sound files as raw samples and then plays them through a real mixer on
 * SDL's dummy driver. The first two tests need no audio device, since they read the clips straight
 * from the assets. They rely on 16-bit PCM behind a plain WAV header.
 */
#include <nlohmann/json.hpp>

#include <cstring>
#include <thread>

#include "feedback/music_manager.h"
#include "feedback/sfx_manager.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/enum_name.h"
#include "platform/storage/assets.h"
#include "support/driver.h"

namespace quillory {
namespace {

constexpr int FullScale = INT16_MAX;

std::vector<std::int16_t> Samples(const std::string& clip) {
  constexpr std::size_t HeaderSize = 44;
  // A clip shorter than the header makes substr throw, which fails the test. The samples are
  // copied with memcpy because the bytes need not be aligned for 16-bit access.
  const std::string_view data = Assets::Instance().View(clip).substr(HeaderSize);
  std::vector<std::int16_t> samples(data.size() / 2);
  std::memcpy(samples.data(), data.data(), data.size());
  return samples;
}

TEST(SoundClips, EveryEffectIsAudibleLeavesHeadroomAndBeginsAndEndsWithoutAClick) {
  Driver game;
  const auto list = nlohmann::ordered_json::parse(Assets::Instance().LoadConfig("SfxList"));
  // The list needs one clip for each value of Sound.
  ASSERT_EQ(list.size(), EnumValues<Sound>().size());
  for (const std::string clip : list) {
    const auto samples = Samples(clip);
    // The loudest positive sample must lie between about 1638 and 10922, so that several effects
    // can sound together. A first or last sample other than zero would be a jump from or to
    // silence, heard as a click.
    EXPECT_GT(std::ranges::max(samples), FullScale / 20) << clip;
    EXPECT_LT(std::ranges::max(samples), FullScale / 3) << clip;
    EXPECT_EQ(samples.front(), 0) << clip;
    EXPECT_EQ(samples.back(), 0) << clip;
  }
}

TEST(SoundClips, TheMusicRunsSmoothlyFromItsEndIntoItsBeginning) {
  Driver game;
  const auto music = Samples("sounds/music.wav");
  const int last = music.back();
  // Continues the line through the last two samples: after 100 and 120 the loop should begin near
  // 140. The tolerance is 32.
  const int expected = last + (last - music[music.size() - 2]);
  EXPECT_NEAR(music.front(), expected, FullScale / 1000);
}

TEST(SoundClips, ADeviceTakesEveryClipAndADamagedOneIsOnlyLogged) {
  qputenv("SDL_AUDIODRIVER", "dummy");
  // Declared before the driver, so that it is destroyed after it and the game closes under the
  // setting it was opened with.
  const ScopeGuard restore([] { qputenv("SDL_AUDIODRIVER", "none"); });
  Driver game;
  Assets::Instance().Override("sounds/damaged.wav", "RIFF");
  game.OpenEmptyWindow();
  MusicManager::Instance();
  const auto opened = [] {
    // A short real pause per check, because the device may open in real time while the game's
    // clock runs ahead.
    std::this_thread::sleep_for(1ms);
    return AudioMixer::Instance().HasDevice();
  };
  ASSERT_TRUE(game.RunUntil(opened, 300s));

  // Twice over, which is more than there are voices.
  for (int round = 0; round < 2; ++round)
    for (const Sound sound : EnumValues<Sound>()) SFXManager::Instance().Play(sound);
  AudioMixer::Instance().PlayOneShot("sounds/damaged.wav");
  EXPECT_EQ(game.log.Take("sounds/damaged.wav cannot be played"), 1);
}

}  // namespace
}  // namespace quillory
