#include "robustness/monkey.h"

#include <fmt/ranges.h>

#include "play/model/progress/level_progression.h"

namespace quillory {
namespace {

constexpr int InputsPerDisturbance = 50;
constexpr int InputsPerCheck = 500;

// What the game rightly logs when a service fails or refuses it, and when it restarts just after a grid's last letter.
// A clock jump between a score and the standing that follows it can take the league into a period not yet played.
constexpr std::array ExpectedErrors{"[COMMON_NET_HTTP]", "), InnerException: ", "[Tarvex] - Upload failed",
                                    "Grid completed at Start", "Error getting user info: UserHasNotPlayedThisPeriod"};

struct Start {
  const char* name;
  int levelIndex;
  bool debugPanel = false;
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

class RandomPlay : public testing::TestWithParam<Start> {};

// QUILLORY_INPUTS makes each start's run longer, and QUILLORY_SEED gives it other inputs.
TEST_P(RandomPlay, BreaksNothingAndAlwaysLeavesAWayBackToTheGrid) {
  Driver game;
  for (const char* error : ExpectedErrors) game.log.Allow(error);
  if (GetParam().debugPanel) {
    game.UseSettings(R"({"debugPanel": true})");
    // Its options answer misuse with an error in the log.
    game.log.Allow("");
  }
  LevelProgressionService::SetCurrentLevelIndex(GetParam().levelIndex);
  game.Launch();

  Dice dice(GetParam().levelIndex);
  Monkey monkey(game, dice);
  const int inputs = Knob("QUILLORY_INPUTS", 1000);
  for (int done = InputsPerDisturbance; done <= inputs; done += InputsPerDisturbance) {
    monkey.Play(InputsPerDisturbance - 1);
    monkey.Disturb();
    if (done % InputsPerCheck == 0) ASSERT_TRUE(monkey.FindWayBack()) << "after " << done << " inputs";
  }
  EXPECT_EQ(game.log.Take("[Qt]"), 0);
  fmt::print("{} inputs led to level index {}, by way of {}\n", inputs, LevelProgressionService::GetCurrentLevelIndex(),
             fmt::join(monkey.Met(), " "));
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay,
                         testing::Values(Start{"AFreshInstall", 0}, Start{"TheFirstOffers", 8}, Start{"TheLeague", 20},
                                         Start{"TheLastGrid", 109}, Start{"TheDebugPanel", 21, true}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quillory
