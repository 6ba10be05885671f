#pragma once

#include <string>

#include "levels/grid_draft.h"

namespace quillory {

// A fill-in clue is explained the first time the player meets one, so that grid has exactly one.
enum class BlankClues { None, ExactlyOne, Allowed };

// What one level should be like.
struct LevelPlan {
  int index = 0;
  int width = 0;
  int height = 0;
  GridDifficultyType difficulty = GridDifficultyType::Easy;
  int crossedPercent = 0;     // Aimed at; a grid may fall a little short.
  int comfortableLength = 0;  // Longer words are discouraged.
  int longWords = 0;          // Of seven letters or more.
  int givenLetters = 0;
  bool avoidsBackwardArrows = false;
  BlankClues blankClues = BlankClues::Allowed;
  std::string firstWord{};  // The answer that the tutorial teaches; when empty, any of four letters.

  bool IsTutorial() const { return difficulty == GridDifficultyType::Tuto; }
  // Whether the tutorial's word could go there: short, straight, and high enough to stay in sight.
  bool SuitsFirstWord(const DraftWord& place) const;
};

LevelPlan PlanLevel(int index);

}  // namespace quillory
