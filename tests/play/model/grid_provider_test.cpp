/*
 * Checks how a grid is chosen for a level, how saved progress is put back into it, and what
 * happens when the save or the configuration is unusable. Tests write a save through the service,
 * some then alter one value in its JSON, and loading through the provider shows whether it was
 * used. The last test leaves the small test levels behind and solves the grids that ship with the
 * game, in the languages available.
 */
#include "play/model/grid_provider.h"

#include <nlohmann/json.hpp>

#include "platform/storage/assets.h"
#include "platform/text/localization.h"
#include "play/model/progress/in_game_save.h"
#include "play/model/progress/level_progression.h"
#include "support/driver.h"
#include "support/levels.h"

namespace quillory {
namespace {

class GridLoading : public testing::Test {
 protected:
  // The driver member already exists when this body runs, so the levels are replaced in a running
  // process.
  GridLoading() { TestLevels::UseEverywhere(); }

  // The default argument is evaluated at each call, so it follows the current level as that is
  // raised.
  GridData& Load(int levelIndex = LevelProgressionService::GetCurrentLevelIndex()) {
    provider.LoadGridFromLevelDesign(levelIndex);
    return provider.Grid();
  }

  // CAT is solved after a miss, the O of COW is a hint and its last letter is wrong.
  void SaveSomeProgress() {
    GridData& grid = Load();
    // The failure is recorded before the solution, so the save holds both marks for CAT.
    grid.SetWordAsFailed(0);
    grid.SetWordAsValidated(0);
    grid.SetLetter({1, 2}, 'O', true);
    grid.SetLetter({1, 3}, 'X');
    grid.Timer().SetTimerSecond(42);
    InGameSaveService::Save(grid);
  }

  void SaveWith(const char* pointer, const nlohmann::json& value) {
    // SaveSomeProgress loads the grid first, and that would pick up the altered save of the row
    // before. Deleting it gives each row the same start.
    InGameSaveService::Delete();
    SaveSomeProgress();
    auto save = nlohmann::json::parse(game.Preferences().GetString("InGameSave"));
    save[nlohmann::json::json_pointer(pointer)] = value;
    game.Preferences().SetString("InGameSave", save.dump());
  }

  Driver game;
  GridProvider provider;
};

TEST_F(GridLoading, ProgressIsStoredInItsFormatAndComesBack) {
  SaveSomeProgress();
  // The text is compared whole, so the order of the members counts too. Letters are stored as
  // character codes, 79 for O and 88 for X. The hinted O is listed both as hint and as letter,
  // whereas CAT's letters are left out, as its solved mark is enough to restore them.
  EXPECT_EQ(game.Preferences().GetString("InGameSave"),
            R"({"LevelDesignVersion":1,"wordList":[{"word":"CAT","isFailed":true,"isValidated":true},)"
            R"({"word":"COW","isFailed":false,"isValidated":false}],"hintedLetters":[{"x":1,"y":2}],)"
            R"("placedLetter":[{"position":{"x":1,"y":2},"letter":79},{"position":{"x":1,"y":3},"letter":88}],)"
            R"("SaveVersion":20250603,"GridId":"T0_0","TimerTotalSeconds":42,"DisplayLevelIndex":0})");
  const std::string saved = InGameSaveService::Load()->PrettifyToString();

  const GridData& grid = Load();
  EXPECT_TRUE(grid.IsLoadedFromSave());
  EXPECT_EQ(InGameSaveData::Of(grid).PrettifyToString(), saved);
  EXPECT_EQ(grid.Timer().CurrentSecond(), 42);
  // A grid taken straight from the level design ignores the save, so its first square is empty.
  EXPECT_FALSE(GridProvider::GetGridFromLevelDesign(0)->IsFiledLetter({1, 1}));
}

TEST_F(GridLoading, ASaveOfAnotherGridIsIgnoredSilently) {
  using Row = std::pair<const char*, nlohmann::json>;
  // Each row changes one thing that ties the save to its grid, its version or its level. An empty
  // word list no longer matches the grid's two words.
  for (const auto& [member, value] : {Row{"/GridId", "T0_1"}, Row{"/LevelDesignVersion", 2}, Row{"/SaveVersion", 1},
                                      Row{"/DisplayLevelIndex", 1}, Row{"/wordList", nlohmann::json::array()}}) {
    SaveWith(member, value);
    EXPECT_FALSE(Load().IsLoadedFromSave()) << member;
  }
}

TEST_F(GridLoading, ADamagedSaveIsLoggedAndTheGridStartsFresh) {
  using Row = std::pair<const char*, nlohmann::json>;
  // 4294967297 is 2^32 + 1 and would turn into the valid column 1 if cut to 32 bits; 70000 is more
  // than a 16-bit character holds. The Z replaces the O on a hinted square, where only the
  // answer's letter can stand.
  for (const auto& [member, value] :
       {Row{"/placedLetter/1/position/x", 99}, Row{"/placedLetter/1/position/x", 4294967297},
        Row{"/placedLetter/1/letter", 70000}, Row{"/placedLetter/0/letter", 'Z'}, Row{"/hintedLetters/0/y", -1},
        Row{"/TimerTotalSeconds", -5}, Row{"/wordList", "none"}, Row{"", 7}}) {
    SaveWith(member, value);
    // The C of the solved CAT would be here if any part of the save had been kept.
    EXPECT_FALSE(Load().IsFiledLetter({1, 1})) << member;
    // The two counts are added because a row may fail on reading or on validation; it must log one
    // of them, once.
    EXPECT_EQ(game.log.Take("Save validation Error:") + game.log.Take("save cannot be read"), 1) << member;
  }
}

TEST_F(GridLoading, AWordWhoseSquaresAreAllLockedComesBackSolved) {
  SaveSomeProgress();
  // The C is locked by CAT, and the O and W are now hints, so the player could type nothing more
  // to solve COW. Loading has to mark it as solved itself.
  provider.Grid().SetLetter({1, 3}, 'W', true);
  InGameSaveService::Save(provider.Grid());

  EXPECT_TRUE(Load().IsCompleted());
  EXPECT_EQ(game.log.Take("Word COW was not validated on save"), 1);
}

TEST_F(GridLoading, TheSequenceLoopsFromItsLoopStart) {
  // The design has 100 grids and loops from index 92, so a round is 8 long. Level 109 is 9 past
  // the end: 9 % 8 = 1 gives grid 93, and 9 / 8 = 1 full round makes it the second, hence T93_2.
  const std::map<int, std::string> expected{{99, "T99_0"},  {100, "T92_1"}, {101, "T93_1"},
                                            {107, "T99_1"}, {108, "T92_2"}, {109, "T93_2"}};
  LevelProgressionService::SetCurrentLevelIndex(98);
  for (int level = 98; level < 110; ++level) {
    Load();
    if (expected.contains(level)) EXPECT_EQ(Load().GridId(), expected.at(level));
    LevelProgressionService::IncrementCurrentLevelIndex();
  }
}

TEST_F(GridLoading, ALanguageWithoutALoopStartReplaysItsLastGrid) {
  Localization::Instance().SelectLocale("it");
  TestLevels::UseEverywhere(TestLevels::CatAndCow, "it");
  // Without a loop start, grid 99 is repeated; the 5 is 105 less the 100 grids of the design.
  EXPECT_EQ(Load(105).GridId(), "T99_R_5");
}

TEST_F(GridLoading, AFailedLoadKeepsTheGridAndAGoodOneEndsItsTimer) {
  Load().Timer().RunTimer({});
  // An opening brace alone is not valid JSON, so the load throws before the current grid is
  // replaced.
  Assets::Instance().Override(Assets::ConfigPath("GridConfig_en"), "{");
  EXPECT_THROW(Load(1), std::runtime_error);
  EXPECT_EQ(provider.Grid().GridId(), "T0_0");

  // Puts a readable configuration back so that the next load succeeds.
  TestLevels::UseEverywhere();
  Load(1);
  game.Advance(3s);
  // The timer was started on the first grid; the new one must not go on counting from it.
  EXPECT_EQ(provider.Grid().Timer().CurrentSecond(), 0);
}

// Fills the grid square by square with hints, and solves each word that then reads as its answer.
void Solve(GridData& grid) {
  // A hinted square is locked and no longer offered, so the loop comes to an end. value() throws
  // if an open square has no answer.
  while (const auto next = grid.GetFirstNoFiledLetterFromWordThenModifiableLetterFromWords())
    grid.SetLetter(next->position, grid.GetLetterForHint(next->position).value(), true);
  // The letters are compared before the word is marked, because marking corrects them and would
  // hide two words that disagree where they cross.
  for (const GridWordDefinition& word : grid.Words()) {
    std::u16string filled;
    for (const GridPosition position : GridData::GetWordSquarePose(word)) filled += grid.GetSquare(position).letter;
    if (filled == word.letters) grid.SetWordAsValidated(word);
  }
}

TEST(ShippedGrids, EveryGridOfEveryLanguageCanBeSolvedWithoutALogLine) {
  Driver game;
  for (const Locale& locale : Localization::AvailableLocales()) {
    const auto design = GameConfigAsset::FromJson(Assets::Instance().LoadConfig("GridConfig_" + locale.code));
    for (int index = 0; index < design.GridCount(); ++index) {
      GridData grid(design.GetConfig(index), {index, {index, 0}}, 1, design.firsOptionalFirstDashDefInfo);
      // The grid that claims to hold the first dash clue must really have one, and no other grid
      // may.
      EXPECT_EQ(grid.GetFirstDashDefinition().has_value(), grid.IsFirstDashGrid());
      Solve(grid);
      EXPECT_TRUE(grid.IsCompleted()) << grid.GridId();
    }
    Localization::Instance().SelectLocale(locale.code);
    // The index just past the last grid must loop or repeat without an error. The locale is
    // selected first because this call takes its language from there.
    EXPECT_NO_THROW(GridProvider::GetGridFromLevelDesign(design.GridCount())) << locale.code;
  }
  EXPECT_EQ(game.log.Text(), "");
}

}  // namespace
}  // namespace quillory
