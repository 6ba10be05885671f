#include "sounds/instrument.h"
#include "sounds/score.h"

namespace quillory::synth {
namespace {

constexpr double BeatsPerMinute = 72;
constexpr double Quaver = 30 / BeatsPerMinute;
constexpr double BarLength = 8 * Quaver;

struct Bar {
  const char* pad;
  const char* piano;
  const char* tune;
};

// Two sentences of eight bars. The second ends on the dominant, which leads back into the first.
// clang-format off
constexpr Bar Bars[] = {
    {"G3+E4", "C3 G3 D4 E4 .  G3 D4 . ", "E5 .  .  .  G5 .  .  . "},  // C add 9
    {"G3+D4", "E3 B3 D4 G4 .  B3 D4 . ", "D5 .  .  .  .  .  B4 . "},  // E minor 7
    {"A3+E4", "F3 A3 C4 E4 .  A3 C4 . ", "C5 .  .  D5 E5 .  A5 . "},  // F major 7
    {"G3+D4", "G2 D3 B3 D4 .  G3 B3 . ", "G5 .  .  .  .  .  .  . "},  // G
    {"G3+C4", "A2 E3 C4 E4 .  G3 C4 . ", "E5 .  .  .  A5 .  G5 . "},  // A minor 7
    {"G3+B3", "E3 G3 B3 D4 .  G3 B3 . ", "E5 .  .  D5 B4 .  .  . "},  // E minor 7
    {"A3+C4", "D3 A3 C4 F4 .  A3 C4 . ", "A4 .  C5 .  F5 .  E5 . "},  // D minor 7
    {"G3+D4", "G2 D3 C4 .  .  .  B3 . ", "D5 .  .  .  .  .  .  . "},  // G, suspended then resolved

    {"A3+C4", "F2 C3 A3 E4 .  C4 A3 . ", "A5 .  .  .  C6 .  A5 . "},  // F major 7
    {"G3+C4", "E3 G3 C4 G4 .  E4 C4 . ", "G5 .  .  E5 .  .  .  . "},  // C over E
    {"A3+F4", "D3 A3 C4 F4 .  C4 A3 . ", "F5 .  .  .  A5 .  F5 . "},  // D minor 7
    {"A3+E4", "A2 E3 A3 C4 .  E4 C4 . ", "E5 .  .  C5 .  .  .  . "},  // A minor
    {"A3+C4", "F2 C3 A3 E4 .  C4 A3 . ", "A4 .  C5 .  E5 .  G5 . "},  // F major 7
    {"G3+C4", "E3 G3 C4 E4 .  C4 G3 . ", "G5 .  .  .  E5 .  C5 . "},  // C over E
    {"A3+C4", "D3 A3 C4 F4 .  C4 A3 . ", "D5 .  .  E5 D5 .  C5 . "},  // D minor 7
    {"G3+D4", "G2 D3 C4 .  .  .  B3 . ", "D5 .  .  .  .  .  .  . "},  // G, suspended then resolved
};
// clang-format on

}  // namespace

Track RenderMusic() {
  Track track;
  double time = 0;
  for (const Bar& bar : Bars) {
    Play(track, {Pad, bar.pad, 0, time, 0.2, BarLength});
    Play(track, {FeltPiano, bar.piano, Quaver, time, 0.55, BarLength - Quaver / 2});
    // The piano carries the tune, and the music box gives it a glint.
    Play(track, {FeltPiano, bar.tune, Quaver, time, 0.3, BarLength});
    Play(track, {MusicBox, bar.tune, Quaver, time, 0.22, BarLength});
    time += BarLength;
  }
  AddReverb(track, 0.5);
  CloseLoop(track, time);
  // Well below the effects: it is there to think to.
  SetPeak(track, -17);
  return track;
}

}  // namespace quillory::synth
