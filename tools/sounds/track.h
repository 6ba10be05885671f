#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quillory::synth {

inline constexpr int SampleRate = 22050;

// Mono samples, with full scale at 1. Times are in seconds throughout.
using Track = std::vector<double>;

std::size_t SampleCount(double time);
// From 0 to 1 as `progress` goes from 0 to 1, with no corner at either end: a corner is heard as a click.
double Ease(double progress);

// A small, soft room. The track grows by the time that the room rings.
void AddReverb(Track& track, double amount);
// Cuts the end where it becomes inaudible, and fades it.
void TrimSilence(Track& track);
// Folds whatever rings past `length` back over the beginning, so that the loop has no seam.
void CloseLoop(Track& track, double length);
void SetPeak(Track& track, double decibels);

// A 16-bit WAV file.
std::string ToWave(const Track& track);

}  // namespace quillory::synth
