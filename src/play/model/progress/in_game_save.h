#pragma once

#include <optional>
#include <string>
#include <vector>

#include "play/model/grid_data.h"

namespace quillory {

struct InGameWordSaveData {
  std::string word;
  bool isFailed = false;
  bool isValidated = false;
};

struct InGameLetterSaveData {
  GridPosition position;
  char16_t letter = 0;
};

// The progress made on one grid. The squares of solved words are not listed: they come back through their words.
struct InGameSaveData {
  static constexpr int SAVEVERSION = 20250603;

  int LevelDesignVersion = 0;
  std::vector<InGameWordSaveData> wordList;
  std::vector<GridPosition> hintedLetters;
  std::vector<InGameLetterSaveData> placedLetter;
  int SaveVersion = 0;
  std::string GridId;
  int TimerTotalSeconds = 0;
  int DisplayLevelIndex = 0;

  static InGameSaveData Of(const GridData& grid);
  // Whether it was made on this very grid, at this level.
  bool IsSaveValid(const GridData& grid) const;
  // Restores a freshly built grid. A save of another grid is ignored; a damaged one is logged and ignored.
  void ApplyTo(GridData& grid) const;
  std::string PrettifyToString() const;
};

// The one slot that keeps the grid in play.
namespace InGameSaveService {
void Save(const GridData& grid);
// Text that cannot be read is logged and gives nothing.
std::optional<InGameSaveData> Load();
void Delete();
}  // namespace InGameSaveService

}  // namespace quillory
