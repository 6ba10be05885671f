// Readers that need no window, so that each can be fed many times.

#include "ads/ceiling/ceiling_data_serialization.h"
#include "ads/device_capability.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "play/model/progress/in_game_save.h"
#include "robustness/damage.h"
#include "support/driver.h"

namespace quillory {
namespace {

class DamagedRecord : public testing::Test {
 protected:
  DamagedRecord() { game.log.Allow(""); }

  Driver game;
  Dice dice;
};

GameConfigAsset PackagedDesign() { return GameConfigAsset::FromJson(Assets::Instance().LoadConfig("GridConfig_en")); }

// Enough to exhaust the stack of whatever walks it by recursion.
std::string DeeplyNested() { return R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"b":1})"; }

// A square that the player cannot change must already show its answer, or the word could never be
// completed. A wrong letter in a square that can still be changed is fine. `index` advances for
// every square, changeable or not, to stay in step with the word.
bool CanBeFinished(const GridData& grid) {
  for (const GridWordDefinition& word : grid.Words())
    for (std::size_t index = 0; const GridPosition square : GridData::GetWordSquarePose(word))
      if (const char16_t answer = word.letters[index++];
          !grid.IsModifiable(square) && grid.GetSquare(square).letter != answer)
        return false;
  return true;
}

TEST_F(DamagedRecord, ASaveLeavesAGridThatCanBeFinished) {
  const GridConfig config = PackagedDesign().GetConfig(1);
  GridData played(config);
  // Gives the save one of each: a validated word, a letter placed as a hint, and an X typed as a
  // player would. The next free square is looked up again after the hint, because the hint has
  // filled one.
  played.SetWordAsValidated(0);
  const GridPosition hinted = played.GetFirstNoFiledLetterFromWordThenModifiableLetterFromWords()->position;
  played.SetLetter(hinted, *played.GetLetterForHint(hinted), true);
  played.SetLetter(played.GetFirstNoFiledLetterFromWordThenModifiableLetterFromWords()->position, u'X');
  InGameSaveService::Save(played);
  const std::string sound = game.Preferences().GetString("InGameSave");

  for (int round = 0; round < Rounds(400); ++round) {
    game.Preferences().SetString("InGameSave", round == 0 ? DeeplyNested() : Damaged(sound, dice));
    GridData grid(config);
    // A save may be refused altogether; the grid then stays fresh and must pass the same check.
    if (const auto save = InGameSaveService::Load()) save->ApplyTo(grid);
    ASSERT_TRUE(CanBeFinished(grid)) << game.Preferences().GetString("InGameSave");
    // The text is not looked at: writing the grid out again only has to work.
    InGameSaveData::Of(grid).PrettifyToString();
  }
}

TEST_F(DamagedRecord, ALevelIsRefusedOrGivesAGridWhoseWordsAreAllOnIt) {
  GameConfigAsset sound;
  sound.GameConfigs.Serialize({PackagedDesign().GetConfig(1)});
  sound.firsOptionalFirstDashDefInfo = {true, 0, sound.GetConfig(0).arrows.front()};

  int accepted = 0;
  for (int round = 0; round < Rounds(1000); ++round) {
    GameConfigAsset design = sound;
    // Refers into `design`, so it must not be used after the branch that assigns a whole new
    // asset.
    std::string& record = design.GameConfigs.save.front().config;
    std::optional<GridData> grid;
    try {
      if (dice.OneIn(4))
        design = GameConfigAsset::FromJson(Damaged(sound.ToJson(), dice));
      else
        record = Damaged(record, dice);
      // An exception from the parsing, the record or the grid counts as a proper refusal. Only a
      // level that gets past all three is examined further.
      grid.emplace(design.GetConfig(0), LevelIndexData{}, 1, design.firsOptionalFirstDashDefInfo);
    } catch (const std::exception&) {
      continue;
    }
    ++accepted;
    grid->GetFirstDashDefinition();
    // The answers do not matter; every square and word of an accepted level must bear being asked
    // about.
    for (const GridPosition square : grid->Positions()) grid->GetDefinition(square);
    for (std::size_t word = 0; word < grid->Words().size(); ++word) grid->SetWordAsValidated(static_cast<int>(word));
    ASSERT_TRUE(grid->IsCompleted()) << "round " << round;
  }
  // Without this the test would also pass if every level were refused, the sound ones included.
  EXPECT_GT(accepted, 0);
}

TEST_F(DamagedRecord, ACeilingFileGivesATableThatCanBeUsedAndWrittenAgain) {
  using enum CeilingData::AdTypeEnum;
  const CeilingDataSettings settings;
  // Both entries then get twelve impressions, with values from 0 to 0.11, so there is some history
  // to damage.
  CeilingTable table{{"between", {.adType = Interstitial}}, {"video", {.adType = Rewarded}}};
  for (int shown = 0; shown < 12; ++shown)
    for (auto& [adUnit, data] : table) data.AddImpression(0.01 * shown, settings);
  const std::string sound = CeilingDataSerialization::Serialize(table);

  for (int round = 0; round < Rounds(1000); ++round) {
    table = CeilingDataSerialization::Deserialize(Damaged(sound, dice));
    for (auto& [adUnit, data] : table) {
      data.Ceiling(settings);
      data.AddImpression(0.02, settings);
    }
    // Every entry that was accepted must survive being written and read once more, whatever the
    // new impression made of its numbers.
    ASSERT_EQ(CeilingDataSerialization::Deserialize(CeilingDataSerialization::Serialize(table)).size(), table.size());
  }
}

TEST_F(DamagedRecord, ADeviceListNeverExcludesADeviceThatItDoesNotName) {
  using enum DeviceCapability::Category;
  const std::string model = DeviceCapability::DeviceModel();
  const std::int32_t hash = DeviceCapability::Hash(model);
  // An entry is the length of the model name, the category and the four bytes of the hash, six in
  // all. "other!" is also six bytes long, so it fills the place of an entry before the real one.
  std::string entry{static_cast<char>(model.size()), static_cast<char>(Excluded)};
  entry.append(reinterpret_cast<const char*>(&hash), sizeof hash);

  for (int round = 0; round < Rounds(60); ++round) {
    // Clears the preferences and restarts, so a category found in an earlier round cannot answer
    // for this list.
    game.Preferences().DeleteAll();
    game.RestartProcess();
    const std::string list = Damaged("other!" + entry, dice);
    Assets::Instance().Override(DeviceCapability::FileName, list);
    // Being excluded is right only if this device's entry came through the damage whole.
    ASSERT_TRUE(game.Await(DeviceCapability::GetDeviceCategory()) != Excluded || list.contains(entry));
  }
}

TEST_F(DamagedRecord, PreferencesLetTheProcessStartAndSaveAgain) {
  const std::string sound = R"({"LevelIndex_0": 7, "UID": "abc", "DarkModeTutorial": true})";
  for (int round = 0; round < Rounds(60); ++round) {
    // The old process must be gone before the file is written, or it could save its own
    // preferences over the damaged ones.
    game.Quit();
    Files::WriteAtomically(game.DataFolder() / "preferences.json", round == 0 ? DeeplyNested() : Damaged(sound, dice));
    game.StartProcess();
    game.Preferences().SetInt("round", round);
    game.RestartProcess();
    // The value is read by a new process, so it has been to the disk and back. The default of -1
    // is no round number, so a lost value cannot pass.
    ASSERT_EQ(game.Preferences().GetInt("round", -1), round);
  }
}

}  // namespace
}  // namespace quillory
