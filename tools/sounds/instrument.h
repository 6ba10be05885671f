#pragma once

#include <string>
#include <vector>

#include "sounds/track.h"

namespace quillory::synth {

// One sine of a struck note.
struct Partial {
  double ratio;  // To the note's own frequency.
  double level;
  double decay;  // The time to fall to about a third.
};

struct Instrument {
  double attack;
  std::vector<Partial> partials;
};

// Two strings a hair apart make the note shimmer; the felt takes the edge off the attack and the upper partials.
inline const Instrument FeltPiano{
    0.014, {{1, 0.8, 1.3}, {1.0015, 0.25, 1.1}, {2.001, 0.34, 0.75}, {3.004, 0.11, 0.42}, {4.01, 0.04, 0.25}}};
inline const Instrument MusicBox{0.004, {{1, 1, 0.5}, {2, 0.12, 0.25}, {3, 0.03, 0.12}, {5.4, 0.025, 0.04}}};
inline const Instrument Marimba{0.003, {{1, 1, 0.15}, {4, 0.16, 0.035}, {9.2, 0.02, 0.012}}};
inline const Instrument WoodBlock{0.002, {{1, 1, 0.014}, {1.58, 0.35, 0.009}, {2.9, 0.12, 0.005}}};
// Swells under a chord instead of striking it.
inline const Instrument Pad{1.1, {{1, 0.6, 4}, {1.003, 0.3, 4}, {2, 0.08, 3}}};

struct Phrase {
  const Instrument& instrument;
  // Steps apart by spaces: a note as in "C4" or "F#5", a chord as in "C4+E4", or "." for none.
  std::string notes;
  double step = 0;
  double start = 0;
  double level = 1;
  // When the dampers fall, counted from `start`. Without it every note rings out.
  double length = 60;
};

// Mixes the phrase into the track, which grows as needed.
void Play(Track& track, const Phrase& phrase);

}  // namespace quillory::synth
