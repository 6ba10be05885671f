#pragma once

#include <optional>
#include <string>
#include <vector>

#include "play/model/format/level_design.h"
#include "play/model/grid_parts.h"
#include "play/model/in_game_timer.h"

namespace quillory {

// The live state of one grid. An impossible change is logged and leaves the grid as it was.
class GridData {
 public:
  using Word = GridWordDefinition;

  // Throws `std::runtime_error` for a grid that could not be played: one without words, or with a word that leaves it.
  explicit GridData(const GridConfig& config, LevelIndexData level = {}, int levelDesignVersion = 0,
                    const OptionalFirstDashInfo& firstDash = {});

  // Tells the passes through a looping level design apart, for saves and analytics.
  const std::string& GridId() const { return gridId; }
  int LevelDesignVersion() const { return levelDesignVersion; }
  const LevelIndexData& LevelIndex() const { return level; }
  int DisplayLevelIndex() const { return level.displayedLevelIndex; }
  bool IsCyclingOnLast() const { return level.cycleOnLast; }
  GridDifficultyType DifficultyType() const { return difficulty; }
  quillory::GridType GridType() const { return type; }
  bool IsFirstDashGrid() const { return firstDashClue.has_value(); }
  bool IsLoadedFromSave() const { return isLoadedFromSave; }
  InGameTimer& Timer() { return timer; }
  const InGameTimer& Timer() const { return timer; }

  // Squares. `GetSquare` throws outside the grid, where the questions answer false.
  int GridWidth() const { return width; }
  int GridHeight() const { return height; }
  // Every position, column by column.
  std::vector<GridPosition> Positions() const;
  GridSquare GetSquare(GridPosition position) const { return squares[IndexOf(position)]; }
  bool Contains(GridPosition position) const;
  bool IsLetter(GridPosition position) const;
  bool IsDefinition(GridPosition position) const;
  bool IsDoubleDefinition(GridPosition position) const;
  bool IsBlackSquare(GridPosition position) const;
  bool IsFiledLetter(GridPosition position) const;
  bool IsModifiable(GridPosition position) const;
  bool IsValidated(GridPosition position) const;

  // The squares of a word. A walk starts after `current` and finds nothing when that is not in the word.
  static std::vector<GridPosition> GetWordSquarePose(const Word& word);
  static bool IsLetterPartOfWord(const Word& word, GridPosition position);
  // Solved, or full of letters whether right or wrong.
  bool IsWordCompleted(const Word& word) const;
  bool AnyLetterFilledInWord(const Word& word) const;
  std::optional<GridPosition> GetNextLetterFromWord(const Word& word, GridPosition current, bool forward) const;
  std::optional<GridPosition> GetFirstNotFieldLetterFromWord(const Word& word) const;
  std::optional<GridPosition> GetNextNotFieldLetterFromWordIn(const Word& word, GridPosition current,
                                                              bool forward) const;
  std::optional<GridPosition> GetFirstModifiableLetterFromWord(const Word& word) const;
  std::optional<GridPosition> GetNextModifiableLetterFromWord(const Word& word, GridPosition current,
                                                              bool forward) const;

  // Words, in the order of the level design.
  const std::vector<Word>& Words() const { return words; }
  Word GetDefinition(int index) const;
  // The clues of a clue square, or the horizontal and then the vertical word through a letter square.
  std::vector<Word> GetDefinition(GridPosition position) const;
  std::optional<Word> GetOtherDefinition(GridPosition position, const Word& current) const;
  std::optional<Word> GetFirstNonCompletedWordDefinitionFromPos(GridPosition position) const;
  std::vector<Word> GetDefinitionIfFirstLetterAndNotCompletedFromPos(GridPosition position) const;
  // Wraps around.
  Word GetFollowingUncompletedWordDefinitionOrCurrent(int currentIndex, bool forward) const;
  Word GetFirstUncompletedWordOrFirst() const;
  // Where to carry on: the first empty square of any word, or else the first that can still be changed.
  std::optional<WordAndSquare> GetFirstNoFiledLetterFromWordThenModifiableLetterFromWords() const;
  std::optional<Word> GetFirstDashDefinition() const;

  // The answer's letter at a square of an unsolved word.
  std::optional<char16_t> GetValidCharAttPos(GridPosition position) const;
  // The same, unless the square is locked.
  std::optional<char16_t> GetLetterForHint(GridPosition position) const;

  bool IsCompleted() const;
  bool IsAllLettersFilled() const;
  int GetFailedWordCount() const;

  // The letter 0 empties the square.
  void SetLetter(GridPosition position, char16_t letter, bool hinted = false);
  void SetLetterHinted(GridPosition position);
  // Writes the answer over whatever its squares hold, and locks them.
  void SetWordAsValidated(int index);
  void SetWordAsValidated(const Word& word) { SetWordAsValidated(word.wordIndex); }
  void SetWordAsFailed(int index);
  void SetWordAsFailed(const Word& word) { SetWordAsFailed(word.wordIndex); }
  // Empties and unlocks every square, for a picture of the blank grid.
  void RemoveAllLetter();
  void SetLoadedFromSave() { isLoadedFromSave = true; }
  void SetForceCompleted() { forceCompleted = true; }

 private:
  std::size_t IndexOf(GridPosition position) const;
  GridSquare& At(GridPosition position) { return squares[IndexOf(position)]; }
  bool CheckWordIndex(int index) const;
  void SetAsDefinition(const Def& clue);
  void UpdateLettersSquareDefinition(const Word& word);

  std::string gridId;
  int levelDesignVersion;
  LevelIndexData level;
  GridDifficultyType difficulty;
  quillory::GridType type;
  int width;
  int height;
  std::vector<GridSquare> squares;
  std::vector<Word> words;
  std::optional<Def> firstDashClue;
  bool isLoadedFromSave = false;
  bool forceCompleted = false;
  InGameTimer timer;
};

}  // namespace quillory
