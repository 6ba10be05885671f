/*
 * Plays the real program through mouse clicks and judges it by its exit code, its log and the
 * preferences it leaves on disk. The clicks come from a `Plan`, read off the same level run inside
 * the test process, and the next move comes from `Progress`, parsed from the saved file.
 * `PlayALetter` joins the two, so the tests follow what was really saved rather than what was
 * clicked. The fixture starts no program by itself; each test prepares the data folder first if it
 * needs to and then calls `Start`.
 */
#include "program/real_program.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <random>
#include <set>
#include <thread>

#include <QDeadlineTimer>

#include "platform/storage/files.h"
#include "support/player.h"

namespace quillory {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

// Where to click to solve one level, read off the same screen run offscreen.
struct Plan {
  struct Letter {
    GridPosition position;
    QPoint square;
    QPoint key;
  };

  // In the order of the grid's words, which must also be that of the save's `wordList`, since
  // `Progress` matches the two by index.
  std::vector<std::vector<Letter>> words;
  QPoint hintButton;
};

QPoint CentreOf(const QQuickItem* item) { return item->mapToScene(item->boundingRect().center()).toPoint(); }

Plan PlanFor(int level) {
  Driver game;
  const GameplayMenu& screen = Player::LaunchAtLevel(game, level);
  game.Advance(3s);
  Plan plan{.hintButton = CentreOf(game.Find("hintButton"))};
  // `letters.size()` is read before the new entry is added, so it is the index of the letter at
  // hand: 0 for the first square, 1 for the second.
  for (const GridWordDefinition& word : Player::Grid().Words()) {
    auto& letters = plan.words.emplace_back();
    for (const GridPosition position : GridData::GetWordSquarePose(word))
      letters.push_back({position, CentreOf(&screen.GridView().GetSquareExposer(position)),
                         CentreOf(game.Find(QString("key") + QChar(word.letters[letters.size()])))});
  }
  return plan;
}

// What the preferences say of the player's progress.
struct Progress {
  // `InGameSave` is JSON text inside a JSON string, hence the second parse.
  Progress(const json& preferences, const Plan& plan)
      : level(preferences.value("LevelIndex_0", 0)), hints(preferences.value("HintTokenAmount", 0)) {
    const json save = json::parse(preferences.value("InGameSave", "{}"));
    // A save of another level, or none, leaves `solved` and `filled` empty. `FirstUnsolvedWord`
    // then gives 0, and play begins at the first word.
    if (save.value("DisplayLevelIndex", -1) != level || save["wordList"].size() != plan.words.size()) return;
    for (const json& placed : save["placedLetter"]) filled.emplace(placed["position"]["x"], placed["position"]["y"]);
    for (const json& word : save["wordList"]) {
      // The squares of a solved word count as filled even if `placedLetter` does not list them.
      // `solved.size()` is this word's index only because the push comes afterwards.
      if (word["isValidated"])
        for (const auto& letter : plan.words[solved.size()]) filled.emplace(letter.position.x, letter.position.y);
      solved.push_back(word["isValidated"]);
    }
  }

  // Gives the number of words when all are solved, which is how `PlayALetter` knows that no letter
  // is left.
  std::size_t FirstUnsolvedWord() const { return std::ranges::find(solved, false) - solved.begin(); }

  int level;
  int hints;
  std::vector<bool> solved;
  std::set<std::pair<int, int>> filled;
};

struct Program : testing::Test {
  void SetUp() override {
    if (!RealProgram::IsAvailable()) GTEST_SKIP() << "QUILLORY_PROGRAM is not set";
    program.emplace();
  }

  // Making a plan runs a whole game in this process, so each level is done once. References stay
  // valid while other levels are added, because a `std::map` does not move its entries.
  const Plan& PlanOf(int level) {
    if (!plans.contains(level)) plans[level] = PlanFor(level);
    return plans[level];
  }

  Progress Stored() {
    const json preferences = program->Preferences();
    return {preferences, PlanOf(preferences.value("LevelIndex_0", 0))};
  }

  // Types one letter of the first unsolved word. Repeating it does no harm, so a click that came too early is no loss.
  void PlayALetter(std::size_t turn) {
    const Progress progress = Stored();
    const Plan& plan = PlanOf(progress.level);
    if (progress.FirstUnsolvedWord() == plan.words.size()) return program->PressBack();
    const auto& word = plan.words[progress.FirstUnsolvedWord()];
    // The turn walks round the word: with four letters, turns 0 to 3 type each once and turn 4
    // begins again, which makes up for lost clicks.
    program->Click(word[turn % word.size()].square);
    program->Click(word[turn % word.size()].key);
  }

  std::optional<RealProgram> program;
  std::map<int, Plan> plans;
};

TEST_F(Program, ThePlayerSolvesTheFirstGridInARealWindowAndClosesIt) {
  // On a busy machine the clicks could be five seconds apart, which would bring this tutorial up.
  Files::WriteAtomically(program->PreferencesFile(), R"({"HintTutorial_AlreadyShown": true})");
  // Made before the program starts, so that working out the plan takes no time from the running
  // game.
  PlanOf(0);
  program->Start();
  EXPECT_THAT(program->RunSecondCopy(), HasSubstr("Quillory is already running"));
  const QDeadlineTimer deadline(4min);
  // The level and the points need not reach the disk together. Once the level has moved on, the
  // loop only waits, since more clicks would play into the second grid.
  for (std::size_t turn = 0; program->Preferences().value("RankingPoint", 0) == 0; ++turn) {
    ASSERT_FALSE(deadline.hasExpired()) << program->TakeLog();
    Stored().level == 0 ? PlayALetter(turn) : std::this_thread::sleep_for(50ms);
  }

  EXPECT_EQ(program->Close(), 0);
  EXPECT_EQ(Stored().level, 1);
  EXPECT_EQ(Stored().hints, 6);
  EXPECT_THAT(program->TakeLog(), Not(testing::ContainsRegex(R"(\[error\]|\[exception\]|\.qml)")));
}

TEST_F(Program, ASecondCopyBringsTheFirstToTheFrontAndExits) {
  program->Start();
  program->Cover();
  ASSERT_FALSE(program->IsOnTop());
  EXPECT_THAT(program->RunSecondCopy(), HasSubstr("Quillory is already running on " + program->DataFolder().string() +
                                                  ": its window comes to the front"));
  // The second copy may exit before the first has raised its window, so the order is polled for a
  // while rather than checked once.
  const QDeadlineTimer deadline(10s);
  while (!program->IsOnTop() && !deadline.hasExpired()) std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(program->IsOnTop());
  EXPECT_EQ(program->Close(), 0);
  EXPECT_THAT(program->TakeLog(), HasSubstr("Another copy was started: the window comes to the front"));
}

TEST_F(Program, ADataFolderThatCannotBeHadIsToldInAWindow) {
  // A regular file takes the folder's place, so any path below it fails with "Not a directory".
  // The program must still open a window, or `Start` would throw.
  std::filesystem::remove_all(program->DataFolder());
  Files::WriteAtomically(program->DataFolder(), "in the way");
  program->Start();
  EXPECT_EQ(program->Close(), EXIT_FAILURE);
  EXPECT_THAT(program->TakeLog(), HasSubstr("Quillory cannot start: it cannot use its data folder " +
                                            program->DataFolder().string() + " (Not a directory)"));
}

TEST_F(Program, NoFileInTheDataFolderLetsASecondCopyIn) {
  const std::filesystem::path lock = program->DataFolder() / "lock";
  // Left empty by a crash, a folder, a dangling link.
  for (const auto& make : std::initializer_list<std::function<void()>>{
           [&] { Files::WriteAtomically(lock, ""); }, [&] { std::filesystem::create_directory(lock); },
           [&] { std::filesystem::create_symlink(program->DataFolder() / "gone", lock); }}) {
    // Clears what the previous round left. `remove_all` deletes a link itself and does not follow
    // it.
    std::filesystem::remove_all(lock);
    make();
    program->Start();
    EXPECT_THAT(program->RunSecondCopy(), HasSubstr("Quillory is already running"));
    EXPECT_EQ(program->Close(), 0);
  }
}

// QUILLORY_KILLS and QUILLORY_SEED make it longer and replay it.
TEST_F(Program, KilledAtAnyMomentItStartsAgainWithAllThatWasSaved) {
  // Without the variables there are six kills and the seed is 0, so a plain run draws the same
  // numbers each time.
  const int kills = qEnvironmentVariableIsSet("QUILLORY_KILLS") ? qEnvironmentVariableIntValue("QUILLORY_KILLS") : 6;
  std::mt19937 random(qEnvironmentVariableIntValue("QUILLORY_SEED"));
  {
    Driver game;
    Player::StartAtLevel(game, 1);
    // Far more than the one hint that each round may spend, so the button does not run dry.
    game.Preferences().SetInt("HintTokenAmount", 1000);
    // No offer stands between two grids.
    for (const char* key : {"FirstBuyOfferNextAvailableLevel", "SeasonPackNextPresentationLevel"})
      game.Preferences().SetInt(key, 1000);
    game.Preferences().Save();
    std::filesystem::copy_file(game.DataFolder() / "preferences.json", program->PreferencesFile());
  }

  std::size_t turn = 0;
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE(fmt::format("kill {}", kill));
    const Progress before = Stored();
    program->Start();
    // The program has started again once it saves something new.
    const QDeadlineTimer deadline(1min);
    while (Stored().level == before.level && Stored().filled == before.filled && Stored().solved == before.solved) {
      ASSERT_FALSE(deadline.hasExpired()) << program->TakeLog();
      PlayALetter(turn++);
    }
    const bool hinted = random() % 3 == 0;
    if (hinted) program->Click(PlanOf(before.level).hintButton);
    // The kill comes at a random moment within 0.4 seconds, while this thread is still typing.
    // `PlayALetter` parses the preferences each time, so a half-written file would throw here.
    std::jthread killer([pid = program->ProcessId(), after = std::chrono::microseconds(random() % 400'000)] {
      std::this_thread::sleep_for(after);
      ::kill(pid, SIGKILL);
    });
    for (int letter = 0; letter < 2; ++letter) PlayALetter(turn++);
    killer.join();
    // The signal went round `QProcess`, so this makes it notice the end before the next `Start`.
    program->Kill();

    const Progress after = Stored();
    // Measured against the state before this start: with 1000 hints then and one click on the
    // button, 999 is the least allowed. Filled squares may vanish only when the level has gone up.
    ASSERT_GE(after.level, before.level);
    ASSERT_GE(after.hints, before.hints - (hinted ? 1 : 0));
    ASSERT_TRUE(after.level > before.level || std::ranges::includes(after.filled, before.filled));
  }
}

}  // namespace
}  // namespace quillory
