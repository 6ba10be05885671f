/*
 * Checks how grids are written as JSON and read back, with each grid a Base64 binary record whose
 * characters are indexes into a shared lookup table. One test fixes the exact bytes, one checks
 * the round trip, and the others damage a sound asset or feed in text that does not fit, and
 * expect an exception. They build on `TinyGrid`, so a change to it shifts the offsets and
 * character counts used further down.
 */
#include "play/model/format/level_design.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/crypto/base64.h"
#include "play/model/format/utf16.h"

namespace quillory {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

GridConfig TinyGrid() {
  return {.ClasicGrid = true,
          .GridId = "A",
          .GridDifficulty = GridDifficultyType::Normal,
          .GridType = GridType::Custom,
          .width = 3,
          .height = 1,
          .arrows = {{{0, 0}, GridArrowType::Right, "é", "AB", true}},
          .letters = {{{2, 0}, u'B', false}}};
}

GameConfigAsset AssetOf(const std::vector<GridConfig>& grids) {
  GameConfigAsset asset;
  asset.GameConfigs.Serialize(grids);
  return asset;
}

TEST(LevelDesign, RecordsAndTheirContainerHaveAFixedLayout) {
  // Integers take four bytes, low byte first; flags, enums and character codes take one. A string
  // is a count and then its codes: the table is "AéB", so the word AB becomes 2, then 0 and 2. The
  // `s` suffix keeps the zero bytes, which would end a plain C string.
  const std::string record =
      "\1"
      "\1\0\0\0\0"
      "\2\3"
      "\3\0\0\0\1\0\0\0"
      "\1\0\0\0"
      "\0\0\0\0\0\0\0\0\1"
      "\1\0\0\0\1"
      "\2\0\0\0\0\2"
      "\1"
      "\1\0\0\0"
      "\2\0\0\0\0\0\0\0\2\0"s;
  EXPECT_EQ(
      AssetOf({TinyGrid()}).ToJson(),
      R"({"LevelDesignVersion":0,"GameConfigs":{"save":[{"config":")" + Base64Encode(record) +
          R"("}],"stringLookupTable":"AéB"},"firsOptionalFirstDashDefInfo":{"hasValue":false,"ConfigIndex":-1,)"
          R"("def":{"position":{"x":0,"y":0},"arrowType":0,"definition":"","word":"","isFirstDefinition":false}}})");
}

TEST(LevelDesign, AnAssetSurvivesTheRoundTrip) {
  std::vector grids(3, TinyGrid());
  grids[1].arrows.push_back({{1, 0}, GridArrowType::UpRight, "Cœur d’ar\u00ADtichaut, 5 €", "ZOO", false});
  grids[2].arrows.clear();
  grids[2].letters.clear();
  GameConfigAsset written = AssetOf(grids);
  written.LevelDesignVersion = 7;
  written.firsOptionalFirstDashDefInfo = {true, 1, grids[1].arrows[1]};

  const GameConfigAsset read = GameConfigAsset::FromJson(written.ToJson());
  for (int index = 0; index < 3; ++index) EXPECT_EQ(read.GetConfig(index), grids[index]) << index;
  EXPECT_EQ(read.LevelDesignVersion, 7);
  EXPECT_EQ(read.GetFirstFirsOptionalFirstDashDefInfo(), written.firsOptionalFirstDashDefInfo);
  EXPECT_THROW(read.GetConfig(-1), std::out_of_range);
  EXPECT_THROW(read.GetConfig(3), std::out_of_range);
}

TEST(LevelDesign, ADamagedRecordSaysWhatIsWrong) {
  struct Row {
    int offset;
    char byte;
    const char* complaint;
  };
  // Offsets count into the 55-byte record above. Byte 4 is the high byte of the first count, so
  // 0x7F turns 1 into 0x7F000001, or 2130706433; byte 14 is the third byte of the height, so 1
  // there makes 65537.
  for (const auto [offset, byte, complaint] :
       {Row{4, '\x7F', "a count of 2130706433"}, Row{5, 3, "character code 3"}, Row{6, 5, "unknown difficulty 5"},
        Row{7, 4, "unknown grid type 4"}, Row{8, 0, "a side of 0"}, Row{14, 1, "a side of 65537"},
        Row{19, '\xFF', "a count of -"}, Row{20, 3, "(3, 0) lies outside"}, Row{28, 6, "unknown arrow 6"},
        Row{49, 1, "(2, 1) lies outside"}}) {
    GameConfigAsset asset = AssetOf({TinyGrid()});
    asset.GameConfigs.save[0].config.at(offset) = byte;
    EXPECT_THAT([&] { asset.GetConfig(0); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
}

TEST(LevelDesign, ARecordCutShortAnywhereIsRefused) {
  GameConfigAsset asset = AssetOf({TinyGrid()});
  // The byte goes before the check, so lengths 54 down to 0 are tried, the empty record included.
  for (std::string& record = asset.GameConfigs.save[0].config; !record.empty();) {
    record.pop_back();
    EXPECT_THROW(asset.GetConfig(0), std::runtime_error) << record.size();
  }
}

TEST(LevelDesign, ADamagedContainerIsRefused) {
  // 4294967296 is 2^32, one more than 32 bits can hold. The last two rows break the Base64 itself:
  // padding at its start, and a length that is no multiple of four.
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"{", "["},
                                 {"GameConfigs", "Other"},
                                 {"Version\":0", "Version\":4294967296"},
                                 {"config\":\"AQ", "config\":\"=="},
                                 {"config\":\"AQ", "config\":\"A"}}) {
    std::string json = AssetOf({TinyGrid()}).ToJson();
    json.replace(json.find(from), from.size(), to);
    EXPECT_THROW(GameConfigAsset::FromJson(json), std::runtime_error) << to;
  }
}

TEST(LevelDesign, TextThatTheTableCannotHoldIsRefused) {
  GridConfig grid = TinyGrid();
  // The grid already uses A, é and B, so 253 more characters make 256, as many as a one-byte code
  // can tell apart. The Z is the 257th.
  for (char16_t extra = 0x400; extra < 0x400 + 253; ++extra) grid.GridId += ToUtf8({&extra, 1});
  EXPECT_EQ(AssetOf({grid}).GetConfig(0), grid);
  grid.GridId += "Z";
  EXPECT_THAT([&] { AssetOf({grid}); }, ThrowsMessage<std::length_error>(HasSubstr("256 distinct characters")));

  // In turn: Latin-1 bytes, a sequence cut short, an overlong zero, a lone surrogate, and a
  // character that would need two UTF-16 units.
  for (const char* text : {"\xE9t\xE9", "\xC3", "\xC0\x80", "\xED\xA0\x80", "\U0001F600"})
    EXPECT_THROW(ToUtf16(text), std::invalid_argument);
}

}  // namespace
}  // namespace quillory
