#pragma once

#include <random>

namespace quillory {

// The standard's distributions differ between libraries, and a seed must give the same grids everywhere.
class SeededDice {
 public:
  explicit SeededDice(unsigned seed) : engine(seed) {}

  int Below(int limit) { return static_cast<int>(engine() % static_cast<unsigned>(limit)); }

 private:
  std::mt19937 engine;
};

}  // namespace quillory
