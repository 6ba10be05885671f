#include "platform/audio/sound_card.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/storage/assets.h"

namespace quillory {
namespace {

// Looks a function of the audio library up by its name.
template <class Function>
Function Find(void* library, const char* name) {
  auto* found = reinterpret_cast<Function>(dlsym(library, name));
  if (!found) throw std::runtime_error(fmt::format("it has no {}", name));
  return found;
}

// A member named like the function it points to. The name is a declarator, which cannot take parentheses.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define QUILLORY_AUDIO_FUNCTION(name) const decltype(&::name) name = Find<decltype(&::name)>(handle, #name)

// The audio library brings some fifty codecs and sound servers with it. Loaded with the device, on the thread that
// opens it, it stays out of the game's start and out of the names that every other library is linked against.
struct AudioLibrary {
  // Null, with the reason in the log, when the library or one of its functions is missing.
  static const AudioLibrary* Load() {
    static const std::unique_ptr<const AudioLibrary> library = Open();
    return library.get();
  }

  void* const handle;
  QUILLORY_AUDIO_FUNCTION(Mix_AllocateChannels);
  QUILLORY_AUDIO_FUNCTION(Mix_CloseAudio);
  QUILLORY_AUDIO_FUNCTION(Mix_FreeChunk);
  QUILLORY_AUDIO_FUNCTION(Mix_FreeMusic);
  QUILLORY_AUDIO_FUNCTION(Mix_GroupAvailable);
  QUILLORY_AUDIO_FUNCTION(Mix_GroupOldest);
  QUILLORY_AUDIO_FUNCTION(Mix_LoadMUS_RW);
  QUILLORY_AUDIO_FUNCTION(Mix_LoadWAV_RW);
  QUILLORY_AUDIO_FUNCTION(Mix_OpenAudioDevice);
  QUILLORY_AUDIO_FUNCTION(Mix_Pause);
  QUILLORY_AUDIO_FUNCTION(Mix_PauseMusic);
  QUILLORY_AUDIO_FUNCTION(Mix_PlayChannel);
  QUILLORY_AUDIO_FUNCTION(Mix_PlayMusic);
  QUILLORY_AUDIO_FUNCTION(Mix_Quit);
  QUILLORY_AUDIO_FUNCTION(Mix_Resume);
  QUILLORY_AUDIO_FUNCTION(Mix_ResumeMusic);
  QUILLORY_AUDIO_FUNCTION(Mix_Volume);
  QUILLORY_AUDIO_FUNCTION(Mix_VolumeMusic);
  QUILLORY_AUDIO_FUNCTION(SDL_GetError);
  QUILLORY_AUDIO_FUNCTION(SDL_Quit);
  QUILLORY_AUDIO_FUNCTION(SDL_RWFromConstMem);
  QUILLORY_AUDIO_FUNCTION(SDL_SetHint);
  QUILLORY_AUDIO_FUNCTION(SDL_TLSCleanup);

 private:
  // The library stays loaded to the end: its threads may outlive the device.
  static std::unique_ptr<const AudioLibrary> Open() {
    void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      Log::Info("There is no audio library, so the game is silent: {}", dlerror());
      return nullptr;
    }
    try {
      return std::unique_ptr<const AudioLibrary>(new AudioLibrary{handle});
    } catch (const std::exception& error) {
      Log::Info("The audio library cannot be used, so the game is silent: {}", error.what());
      return nullptr;
    }
  }
};

#undef QUILLORY_AUDIO_FUNCTION

const AudioLibrary& Sdl() { return *AudioLibrary::Load(); }

// The format of the packaged clips, so that playing them converts nothing.
constexpr int SampleRate = 22050;
constexpr int Mono = 1;
constexpr int BufferSamples = 512;
constexpr int Voices = 12;
constexpr int Every = -1;
constexpr int Forever = -1;

void ConfigureLibrary() {
  // Otherwise the library swallows SIGINT and SIGTERM.
  Sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  Sdl().SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quillory");
  // Without hardware only a sound server can answer, and probing ALSA would litter standard error.
  if (std::error_code ignored; !std::filesystem::exists("/dev/snd", ignored))
    Sdl().SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
}

SDL_RWops* Reader(const std::string& clip) {
  const std::string_view bytes = Assets::Instance().View(clip);
  return Sdl().SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

[[noreturn]] void Fail(const std::string& clip) {
  throw std::runtime_error(fmt::format("The clip {} cannot be played: {}", clip, Sdl().SDL_GetError()));
}

int MixerVolume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SoundCard> SoundCard::Open() {
  if (!AudioLibrary::Load()) return nullptr;
  ConfigureLibrary();
  if (Sdl().Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Mono, BufferSamples, nullptr, 0) != 0) {
    Log::Info("There is no audio device, so the game is silent: {}", Sdl().SDL_GetError());
    Sdl().SDL_Quit();
    return nullptr;
  }
  Sdl().Mix_AllocateChannels(Voices);
  // The library frees what it keeps per thread only for threads of its own.
  Sdl().SDL_TLSCleanup();
  return std::unique_ptr<SoundCard>(new SoundCard);
}

SoundCard::~SoundCard() {
  music.reset();
  effects.clear();
  Sdl().Mix_CloseAudio();
  Sdl().Mix_Quit();
  Sdl().SDL_Quit();
}

void SoundCard::PlayEffect(const std::string& clip) {
  // With every voice busy, the oldest gives way: it has all but died down.
  const int idle = Sdl().Mix_GroupAvailable(Every);
  Sdl().Mix_PlayChannel(idle >= 0 ? idle : Sdl().Mix_GroupOldest(Every), &Effect(clip), 0);
}

Mix_Chunk& SoundCard::Effect(const std::string& clip) {
  auto& effect = effects[clip];
  if (!effect) effect.reset(Sdl().Mix_LoadWAV_RW(Reader(clip), SDL_TRUE));
  if (!effect) Fail(clip);
  return *effect;
}

void SoundCard::PlayMusic(const std::string& clip) {
  music.reset(Sdl().Mix_LoadMUS_RW(Reader(clip), SDL_TRUE));
  if (!music || Sdl().Mix_PlayMusic(music.get(), Forever) != 0) Fail(clip);
}

void SoundCard::SetPaused(bool paused) {
  paused ? Sdl().Mix_PauseMusic() : Sdl().Mix_ResumeMusic();
  paused ? Sdl().Mix_Pause(Every) : Sdl().Mix_Resume(Every);
}

void SoundCard::SetVolumes(double effectVolume, double musicVolume) {
  Sdl().Mix_Volume(Every, MixerVolume(effectVolume));
  Sdl().Mix_VolumeMusic(MixerVolume(musicVolume));
}

void SoundCard::Free::operator()(Mix_Chunk* effect) const { Sdl().Mix_FreeChunk(effect); }

void SoundCard::Free::operator()(Mix_Music* stream) const { Sdl().Mix_FreeMusic(stream); }

}  // namespace quillory
