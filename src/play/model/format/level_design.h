#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play/model/format/grid_types.h"
#include "play/model/format/record_stream.h"

namespace quillory {

// One clue and its answer.
struct Def {
  GridPosition position;  // The clue square.
  GridArrowType arrowType = GridArrowType::RightDown;
  std::string definition;
  std::string word;
  bool isFirstDefinition = false;  // The only or the upper clue of its square.

  void Serialize(RecordWriter& writer, LightGridListLookUpTable& table) const;
  static Def Deserialize(RecordReader& reader, const LightGridListLookUpTable& table);
  bool operator==(const Def&) const = default;
};

// A letter that is given from the start.
struct Letter {
  GridPosition position;
  char16_t letter = 0;
  bool isHinted = false;

  void Serialize(RecordWriter& writer, LightGridListLookUpTable& table) const;
  static Letter Deserialize(RecordReader& reader, const LightGridListLookUpTable& table);
  bool operator==(const Letter&) const = default;
};

// One grid as the bytes of its record.
struct LightGridConfig {
  std::string config;
};

// One grid, decoded.
struct GridConfig {
  // Far beyond anything playable; it bounds what a damaged record can make the game allocate.
  static constexpr int MaxSide = 100;

  bool ClasicGrid = false;
  std::string GridId;
  GridDifficultyType GridDifficulty = GridDifficultyType::Tuto;
  quillory::GridType GridType = quillory::GridType::Custom;
  int width = 0;
  int height = 0;
  std::vector<Def> arrows;
  std::vector<Letter> letters;

  bool Contains(GridPosition square) const;

  LightGridConfig Serialize(LightGridListLookUpTable& table) const;
  // Throws std::runtime_error unless the size is sane and every clue square and given letter lies inside the grid.
  static GridConfig Deserialize(const LightGridConfig& record, const LightGridListLookUpTable& table);
  bool operator==(const GridConfig&) const = default;
};

// Every grid of a language in level order. They stay as bytes: only the one being played is decoded.
struct LightGridList {
  std::vector<LightGridConfig> save;
  std::u16string stringLookupTable;

  // Replaces the contents; throws std::length_error when the grids need a 257th character.
  void Serialize(const std::vector<GridConfig>& grids);
  // Throws std::out_of_range for a bad index.
  GridConfig GetGrid(int index) const;
};

// The fill-in-the-dash clue that a tutorial points at.
struct OptionalFirstDashInfo {
  bool hasValue = false;
  int ConfigIndex = -1;
  Def def{};

  bool operator==(const OptionalFirstDashInfo&) const = default;
};

// The level design of one language.
struct GameConfigAsset {
  LightGridList GameConfigs;
  int LevelDesignVersion = 0;  // A saved game made under another version is ignored.
  OptionalFirstDashInfo firsOptionalFirstDashDefInfo;

  int GridCount() const { return static_cast<int>(GameConfigs.save.size()); }
  GridConfig GetConfig(int index) const { return GameConfigs.GetGrid(index); }
  const OptionalFirstDashInfo& GetFirstFirsOptionalFirstDashDefInfo() const { return firsOptionalFirstDashDefInfo; }

  // Throws std::runtime_error for a malformed container.
  static GameConfigAsset FromJson(std::string_view text);
  std::string ToJson() const;
};

}  // namespace quillory
