/*
 * Turns written phrases into sound by adding up decaying sines. Play reads the steps of a phrase,
 * makes a Note of each name and hands it to AddPartial once for each partial of the instrument.
 * All of it is added to the same track, so phrases can overlap in any order.
 */
#include "sounds/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace quillory::synth {
namespace {

// How long a note takes to fade once its damper falls.
constexpr double DamperTime = 0.6;
// After this many decay times a partial is 70 dB down.
constexpr double DecaysToSilence = 8;

struct Note {
  double frequency;
  double start;
  double damped;  // Counted from `start`.
  double level;
};

double Frequency(const std::string& name) {
  // The position in this string is the number of semitones above C: D is at 2, E at 4, F at 5, A
  // at 9. So A4 is 9 + 12 * 4 = 57, and C4, at 48, comes to about 261.6 Hz.
  const std::size_t letter = std::string_view("C D EF G A B").find(name.front());
  if (letter == std::string_view::npos) throw std::invalid_argument(name + " is not a note");
  const int semitones = static_cast<int>(letter) + name.contains('#') + 12 * (name.back() - '0');
  constexpr int A4 = 57;
  return 440 * std::exp2((semitones - A4) / 12.0);
}

void AddPartial(Track& track, const Note& note, const Partial& partial, double attack) {
  const double frequency = note.frequency * partial.ratio;
  if (frequency > 0.45 * SampleRate) return;  // It would fold back as a false note.
  const std::size_t first = SampleCount(note.start);
  // Ends at whichever comes first, the natural decay or the end of the damping. A wood block's
  // main partial lasts 0.014 * 8 = 0.112 s, or 2470 samples.
  const std::size_t count = SampleCount(std::min(partial.decay * DecaysToSilence, note.damped + DamperTime));
  // Only ever grows the track; the new samples are 0, ready to be added to.
  track.resize(std::max(track.size(), first + count));
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / SampleRate;
    // Stays at 1 until the damper falls, then eases to 0 over DamperTime.
    const double damper = Ease((note.damped + DamperTime - time) / DamperTime);
    const double envelope = Ease(time / attack) * std::exp(-time / partial.decay) * damper;
    track[first + i] += note.level * partial.level * envelope * std::sin(2 * std::numbers::pi * frequency * time);
  }
}

// A player leans on the beats and passes lightly over what lies between.
double Accent(int step) { return step % 4 == 0 ? 1 : step % 2 == 0 ? 0.88 : 0.76; }

}  // namespace

void Play(Track& track, const Phrase& phrase) {
  std::istringstream steps(phrase.notes);
  int index = 0;
  for (std::string step; steps >> step; ++index) {
    // The index still advances, so a rest takes up its time and its place in the accents.
    if (step == ".") continue;
    const double offset = index * phrase.step;
    std::istringstream chord(step);
    for (std::string name; std::getline(chord, name, '+');) {
      // The offset is taken off the length so that all notes of a phrase are damped together: with
      // a step of 0.08 and a length of 0.3, the second note is damped after 0.22.
      const Note note{Frequency(name), phrase.start + offset, phrase.length - offset, phrase.level * Accent(index)};
      for (const Partial& partial : phrase.instrument.partials)
        AddPartial(track, note, partial, phrase.instrument.attack);
    }
  }
}

}  // namespace quillory::synth
