/*
 * Renders the short clips as a table from file name to finished track. Each entry goes through
 * Effect, which mixes its phrases, adds the room, trims the end and sets the loudness.
 */
#include "sounds/instrument.h"
#include "sounds/score.h"

namespace quillory::synth {
namespace {

// How much of the room is mixed in. Even at 0 AddReverb lengthens the track, and TrimSilence takes
// the silence off again.
constexpr double Dry = 0;
constexpr double Close = 0.15;
constexpr double Roomy = 0.35;

// The order matters: the reverb needs its tail before the end is trimmed, and it changes the peak,
// so the peak is set last. The levels of the phrases therefore only balance them against each
// other.
Track Effect(double peakDecibels, double reverb, std::initializer_list<Phrase> phrases) {
  Track track;
  for (const Phrase& phrase : phrases) Play(track, phrase);
  AddReverb(track, reverb);
  TrimSilence(track);
  SetPeak(track, peakDecibels);
  return track;
}

}  // namespace

// The more often a sound is heard, the shorter and quieter it is. A phrase reads: notes, step, start, level, length.
std::map<std::string, Track> RenderEffects() {
  // Phrases of one effect all count from its beginning, so a start time lines one up with another.
  // In word_correct the music box enters at 0.21, the fourth step of 0.07, just after the
  // marimba's three notes. In new_rank the marimba's steps of 0.12 put its first and fourth notes
  // on the chords at 0 and 0.36, and the music box enters with the chord at 0.72.
  return {
      {"keyboard_letter_click", Effect(-21, Dry, {{WoodBlock, "G4"}})},
      {"basic_button_click", Effect(-18, Dry, {{WoodBlock, "C5"}, {WoodBlock, "G5", 0, 0.028, 0.45}})},
      {"word_correct", Effect(-13, Close, {{Marimba, "C5 E5 G5", 0.07}, {MusicBox, "C6", 0, 0.21, 0.5, 0.3}})},
      // A shrug rather than a buzzer.
      {"word_incorrect", Effect(-16, Close, {{Marimba, "E4 C4", 0.13}, {Marimba, "A3", 0, 0.13, 0.5}})},
      {"hint", Effect(-17, Roomy, {{MusicBox, "A5 D6", 0.08, 0, 1, 0.3}})},
      {"hint_reward", Effect(-14, Roomy, {{MusicBox, "G5 A5 C6 E6", 0.075, 0, 1, 0.5}, {Marimba, "C5", 0, 0, 0.6}})},
      {"progress_bar_increase", Effect(-19, Close, {{Marimba, "C4 D4 E4 G4 A4 C5 D5 E5 G5", 0.07}})},
      {"end_game_star_reward",
       Effect(-14, Roomy, {{MusicBox, "C6 G5 C6 E6 G6", 0.07, 0, 1, 0.7}, {Marimba, "E5+G5", 0, 0, 0.4}})},
      {"end_game_opening", Effect(-12, Roomy,
                                  {{Marimba, "G4 C5 E5 G5", 0.1},
                                   {FeltPiano, "C3+G3+E4", 0, 0.4, 0.45, 1.2},
                                   {MusicBox, "E5+C6", 0, 0.4, 0.55, 1.2}})},
      {"new_reward",
       Effect(-13, Roomy, {{Marimba, "E5 G5 . A5", 0.08}, {MusicBox, "G5+C6 . E6", 0.08, 0.36, 0.6, 0.7}})},
      {"new_rank", Effect(-11, Roomy,
                          {{FeltPiano, "F3+C4+A4", 0, 0, 0.4, 0.15},
                           {FeltPiano, "G3+D4+B4", 0, 0.36, 0.4, 0.15},
                           {FeltPiano, "C3+G3+E4+C5", 0, 0.72, 0.45, 1.3},
                           {Marimba, "C5 F5 A5 D5 G5 B5", 0.12},
                           {MusicBox, "C6 E6 G6", 0.12, 0.72, 0.7, 1.3}})},
  };
}

}  // namespace quillory::synth
