#pragma once

#include <initializer_list>
#include <random>

#include <QtGlobal>

namespace quillory {

// The number in an environment variable, by which a run is made longer or replayed.
inline int Knob(const char* name, int byDefault) {
  return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : byDefault;
}

// Chance that QUILLORY_SEED replays. Each stream has a sequence of its own.
class Dice {
 public:
  explicit Dice(int stream = 0) {
    std::seed_seq seeds{Knob("QUILLORY_SEED", 0), stream};
    engine.seed(seeds);
  }

  int Below(std::size_t limit) { return static_cast<int>(engine() % limit); }
  int Between(int least, int most) { return least + Below(most - least + 1); }
  bool OneIn(int count) { return Below(count) == 0; }

  auto Pick(const auto& choices) { return *std::next(std::begin(choices), Below(std::size(choices))); }
  template <class T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }

 private:
  std::mt19937 engine;
};

}  // namespace quillory
