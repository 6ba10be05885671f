/*
 * Shapes a finished mix and encodes it. The reverb sends the track through eight echo lines side
 * by side, then smears their sum through three all-pass filters in a row. Peak, and with it
 * TrimSilence and SetPeak, needs a track that is not empty.
 */
#include "sounds/track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <ranges>

namespace quillory::synth {
namespace {

constexpr double ReverbTime = 1.6;  // To fall by 60 dB.

// Decibels to a factor on the amplitude: 0 gives 1, -20 gives 0.1.
double Gain(double decibels) { return std::pow(10, decibels / 20); }

double Peak(const Track& track) {
  const auto [lowest, highest] = std::ranges::minmax(track);
  return std::max(-lowest, highest);
}

// A train of echoes, each duller than the last.
void AddEchoes(Track& output, const Track& input, std::size_t delay) {
  // Set by the delay so that all lines die away at the same rate: 601 samples lose about 1 dB a
  // round (0.889), 1181 about 2 dB (0.794).
  const double feedback = Gain(-60.0 * delay / SampleRate / ReverbTime);
  Track line(delay);
  double dulled = 0;
  for (std::size_t i = 0; i < input.size(); ++i) {
    // The line is a ring: this slot holds what was stored `delay` samples ago, and must be read
    // before it is overwritten below.
    double& echo = line[i % delay];
    output[i] += echo;
    // Mixes 65 % of the echo with 35 % of the previous result, which takes off some treble on each
    // round.
    dulled = std::lerp(echo, dulled, 0.35);
    echo = input[i] + dulled * feedback;
  }
}

// An all-pass filter: it smears the echoes into a wash without colouring them.
void Diffuse(Track& track, std::size_t delay) {
  Track line(delay);
  for (std::size_t i = 0; i < track.size(); ++i) {
    const double delayed = line[i % delay];
    line[i % delay] = track[i] + 0.6 * delayed;
    // Uses the value just stored, not the delayed one; the equal factors of 0.6 are what keeps all
    // frequencies equally strong.
    track[i] = delayed - 0.6 * line[i % delay];
  }
}

// Lowest byte first, as WAV requires: 22050 in two bytes is 22 56 in hexadecimal.
void Append(std::string& bytes, std::uint32_t value, int size) {
  for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> 8 * byte);
}

}  // namespace

std::size_t SampleCount(double time) { return std::lround(time * SampleRate); }

// Only the upper end is held, so `progress` must not be negative.
double Ease(double progress) { return progress >= 1 ? 1 : (1 - std::cos(std::numbers::pi * progress)) / 2; }

void AddReverb(Track& track, double amount) {
  // Primes, so that the echoes never fall together.
  constexpr std::size_t EchoDelays[] = {601, 673, 751, 827, 911, 997, 1087, 1181};
  // Lengthened first, because the echoes are only computed as far as the input reaches.
  track.resize(track.size() + SampleCount(ReverbTime));
  Track room(track.size());
  for (const std::size_t delay : EchoDelays) AddEchoes(room, track, delay);
  for (const std::size_t delay : {241, 163, 89}) Diffuse(room, delay);
  for (std::size_t i = 0; i < track.size(); ++i) track[i] += room[i] * amount / std::size(EchoDelays);
}

void TrimSilence(Track& track) {
  // Relative to the track's own peak, about 0.5 % of it, so the cut does not depend on the
  // loudness set later. In a silent track nothing is below 0 and nothing is cut.
  const double audible = Peak(track) * Gain(-46);
  while (std::abs(track.back()) < audible) track.pop_back();
  // The last quarter fades, down to exactly 0 at the final sample.
  const std::size_t fade = track.size() / 4;
  for (std::size_t i = 0; i < fade; ++i) track[track.size() - 1 - i] *= Ease(static_cast<double>(i) / fade);
}

void CloseLoop(Track& track, double length) {
  const std::size_t size = SampleCount(length);
  // The remainder lets a tail longer than the loop wrap round more than once.
  for (std::size_t i = size; i < track.size(); ++i) track[i % size] += track[i];
  track.resize(size);
}

void SetPeak(Track& track, double decibels) {
  // The track must hold some sound, since its peak is the divisor.
  const double gain = Gain(decibels) / Peak(track);
  for (double& sample : track) sample *= gain;
}

std::string ToWave(const Track& track) {
  constexpr int SampleSize = 2;
  const auto dataSize = static_cast<std::uint32_t>(track.size() * SampleSize);
  std::string bytes = "RIFF";
  // The bytes after this field: 4 for "WAVE", 24 for the format chunk and 8 for the head of the
  // data chunk, then the samples.
  Append(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  Append(bytes, 16, 4);  // The size of this chunk.
  Append(bytes, 1, 2);   // Plain PCM.
  Append(bytes, 1, 2);   // One channel.
  Append(bytes, SampleRate, 4);
  Append(bytes, SampleRate * SampleSize, 4);
  Append(bytes, SampleSize, 2);
  Append(bytes, SampleSize * 8, 2);
  bytes += "data";
  Append(bytes, dataSize, 4);
  // Samples must lie within -1 and 1, since only the low two bytes are kept and a larger value
  // would wrap round.
  for (const double sample : track) Append(bytes, std::lround(sample * INT16_MAX), SampleSize);
  return bytes;
}

}  // namespace quillory::synth
