/*
 * Writes every effect and the music as WAV files into the folder given on the command line. Any
 * failure on the way arrives in main as an exception, and becomes a message and a failing exit
 * code; clips already written stay.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "sounds/score.h"

namespace quillory::synth {
namespace {

void Save(const Track& track, const std::filesystem::path& path) {
  std::ofstream file(path, std::ios::binary);
  // Without the flush, a write that fails only when the file closes would pass unnoticed.
  if (!(file << ToWave(track)).flush()) throw std::runtime_error("cannot write " + path.string());
}

void SaveAll(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const auto& [name, track] : RenderEffects()) Save(track, folder / (name + ".wav"));
  Save(RenderMusic(), folder / "music.wav");
}

}  // namespace
}  // namespace quillory::synth

int main(int argc, char** argv) {
  try {
    if (argc != 2) throw std::invalid_argument("give the folder to write the clips to");
    quillory::synth::SaveAll(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "quillory-sounds: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
