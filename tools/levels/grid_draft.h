#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/clue_text.h"
#include "levels/letter_matrix.h"

namespace quillory {

struct DraftWord {
  WordRun run;
  GridArrowType arrow = GridArrowType::Right;
  std::string answer{};
  std::string clue{};
  int line = 0;  // Of the grid's file, where there is one.

  GridPosition ClueSquare() const { return run.ClueSquare(arrow); }
};

// One grid as its author sees it. The text form is described in docs/levels.md.
struct GridDraft {
  GridDifficultyType difficulty = GridDifficultyType::Easy;
  LetterMatrix matrix;
  std::vector<GridPosition> givenLetters{};
  std::vector<DraftWord> words{};

  // Whether another clue stands in the same square as that of `word`, which is one of `words`.
  bool SharesSquare(const DraftWord& word) const;
  // Where the game shows the clue of `word`: of two in a square, the one whose arrow leaves sideways is on top.
  ClueText::CluePlace PlaceOf(const DraftWord& word) const;
  const DraftWord* FindWord(std::string_view answer) const;

  // Throws std::runtime_error on bad syntax, and for a listed answer that is not in the matrix.
  static GridDraft Parse(std::string_view text);
  std::string ToText() const;
};

}  // namespace quillory
