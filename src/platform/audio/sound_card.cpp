#include "platform/audio/sound_card.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/storage/assets.h"

namespace quillory {
namespace {

// The format of the packaged clips, so that playing them converts nothing.
constexpr int SampleRate = 22050;
constexpr int Mono = 1;
constexpr int BufferSamples = 512;
constexpr int Voices = 12;
constexpr int Every = -1;
constexpr int Forever = -1;

void ConfigureLibrary() {
  // Otherwise the library swallows SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quillory");
  // Without hardware only a sound server can answer, and probing ALSA would litter standard error.
  if (std::error_code ignored; !std::filesystem::exists("/dev/snd", ignored))
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
}

SDL_RWops* Reader(const std::string& clip) {
  const std::string_view bytes = Assets::Instance().View(clip);
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

[[noreturn]] void Fail(const std::string& clip) {
  throw std::runtime_error(fmt::format("The clip {} cannot be played: {}", clip, SDL_GetError()));
}

int MixerVolume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SoundCard> SoundCard::Open() {
  ConfigureLibrary();
  if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Mono, BufferSamples, nullptr, 0) != 0) {
    Log::Info("There is no audio device, so the game is silent: {}", SDL_GetError());
    SDL_Quit();
    return nullptr;
  }
  Mix_AllocateChannels(Voices);
  // The library frees what it keeps per thread only for threads of its own.
  SDL_TLSCleanup();
  return std::unique_ptr<SoundCard>(new SoundCard);
}

SoundCard::~SoundCard() {
  music.reset();
  effects.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
}

void SoundCard::PlayEffect(const std::string& clip) {
  // With every voice busy, the oldest gives way: it has all but died down.
  const int idle = Mix_GroupAvailable(Every);
  Mix_PlayChannel(idle >= 0 ? idle : Mix_GroupOldest(Every), &Effect(clip), 0);
}

Mix_Chunk& SoundCard::Effect(const std::string& clip) {
  auto& effect = effects[clip];
  if (!effect) effect.reset(Mix_LoadWAV_RW(Reader(clip), SDL_TRUE));
  if (!effect) Fail(clip);
  return *effect;
}

void SoundCard::PlayMusic(const std::string& clip) {
  music.reset(Mix_LoadMUS_RW(Reader(clip), SDL_TRUE));
  if (!music || Mix_PlayMusic(music.get(), Forever) != 0) Fail(clip);
}

void SoundCard::SetPaused(bool paused) {
  paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  paused ? Mix_Pause(Every) : Mix_Resume(Every);
}

void SoundCard::SetVolumes(double effectVolume, double musicVolume) {
  Mix_Volume(Every, MixerVolume(effectVolume));
  Mix_VolumeMusic(MixerVolume(musicVolume));
}

void SoundCard::Free::operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }

void SoundCard::Free::operator()(Mix_Music* stream) const { Mix_FreeMusic(stream); }

}  // namespace quillory
