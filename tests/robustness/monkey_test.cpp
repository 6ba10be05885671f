#include "robustness/monkey.h"

#include <fmt/ranges.h>

#include "play/model/progress/level_progression.h"

namespace quillory {
namespace {

constexpr int InputsPerDisturbance = 40;
constexpr int InputsPerCheck = 400;

// What the game rightly logs when a service or an advertisement fails it.
constexpr std::array ExpectedErrors{"[COMMON_NET_HTTP]"};

struct Start {
  const char* name;
  int levelIndex;
  const char* settings = "{}";
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

class RandomPlay : public testing::TestWithParam<Start> {};

// QUILLORY_INPUTS makes each start's run longer, and QUILLORY_SEED gives it other inputs.
TEST_P(RandomPlay, BreaksNothingAndAlwaysLeavesAWayBackToTheGrid) {
  Driver game;
  for (const char* error : ExpectedErrors) game.log.Allow(error);
  game.UseSettings(GetParam().settings);
  LevelProgressionService::SetCurrentLevelIndex(GetParam().levelIndex);
  game.Launch();

  Dice dice(GetParam().levelIndex);
  Monkey monkey(game, dice);
  const int inputs = Knob("QUILLORY_INPUTS", 800);
  for (int done = InputsPerDisturbance; done <= inputs; done += InputsPerDisturbance) {
    monkey.Play(InputsPerDisturbance - 1);
    monkey.Disturb();
    if (done % InputsPerCheck == 0) ASSERT_TRUE(monkey.FindWayBack()) << "after " << done << " inputs";
  }
  fmt::print("{} inputs led to level index {}, by way of {}\n", inputs, LevelProgressionService::GetCurrentLevelIndex(),
             fmt::join(monkey.Met(), " "));
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay,
                         testing::Values(Start{"AFreshInstall", 0}, Start{"TheFirstOffers", 8}, Start{"TheLeague", 20},
                                         Start{"TheLastGrid", 109}, Start{"TheDebugPanel", 21, R"({"debugPanel": true})"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quillory
