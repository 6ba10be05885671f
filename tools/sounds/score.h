#pragma once

#include <map>
#include <string>

#include "sounds/track.h"

// Everything is in C major, so that any effect sits well on any bar of the music.
namespace quillory::synth {

// By file name.
std::map<std::string, Track> RenderEffects();
Track RenderMusic();

}  // namespace quillory::synth
