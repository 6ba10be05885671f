#pragma once

#include <array>
#include <string>

#include "play/model/format/grid_types.h"

namespace quillory {

inline constexpr int NoWord = -1;

struct GridSquare {
  bool isLetter = true;  // False for a clue square.
  char16_t letter = 0;   // 0 while empty.
  // On a letter square its horizontal and its vertical word; on a clue square its first and its second clue.
  std::array<int, 2> wordDefinitionIndex{NoWord, NoWord};
  bool isValidated = false;  // Locked: part of a solved word, hinted or given.
  bool isHinted = false;     // Given by the level design or by a hint.

  int GetFirstWordDefinitionIndex() const { return wordDefinitionIndex[0]; }
  int GetSecondWordDefinitionIndex() const { return wordDefinitionIndex[1]; }
  // A filler that is neither a clue nor part of a word.
  bool IsBlackSquare() const { return wordDefinitionIndex == std::array{NoWord, NoWord}; }
};

// One clue and its answer. A copy does not follow the grid: read it again by `wordIndex` for its current flags.
struct GridWordDefinition {
  std::string word;
  std::u16string letters;  // The answer again, one entry a square.
  bool isValidated = false;
  bool wordFailed = false;  // Once filled in wrongly; stays set after it is solved.
  std::string Definition;
  GridPosition firstLetterPosition;
  GridPosition definitionSquarePosition;
  GridArrowType arrowType = GridArrowType::RightDown;
  bool isHorizontal = false;
  bool isFirstDefinition = false;
  int wordIndex = 0;
};

struct WordAndSquare {
  GridWordDefinition word;
  GridPosition position;
};

struct LevelCycleConfigData {
  int configIndex = 0;  // Of the grid in its language's level design.
  int cicleCount = 0;   // Wraps to the loop start so far; for a replay of the last grid, levels beyond the end.
};

struct LevelIndexData {
  int displayedLevelIndex = 0;  // The player sees it plus one.
  LevelCycleConfigData configIndexData;
  bool cycleOnLast = false;  // A replay of the last grid, in a language without a loop start.
};

}  // namespace quillory
