// Building a grid, its squares, and every change to it.

#include "play/model/grid_data.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"
#include "play/model/format/utf16.h"

namespace quillory {
namespace {

// The index must be the word's place in words, since squares refer to words by that number.
GridWordDefinition MakeWord(const Def& clue, int index) {
  return {.word = clue.word,
          .letters = ToUtf16(clue.word),
          .Definition = clue.definition,
          .firstLetterPosition = GridArrowExtension::GetFirstLetterPosition(clue.position, clue.arrowType),
          .definitionSquarePosition = clue.position,
          .arrowType = clue.arrowType,
          .isHorizontal = GridArrowExtension::IsHorizontalWord(clue.arrowType),
          .isFirstDefinition = clue.isFirstDefinition,
          .wordIndex = index};
}

}  // namespace

// Puts the given letters in first; then each clue adds its word and turns its square into a clue
// square. A GridId of "G7" with cycleOnLast set and a cicleCount of 2 gives the gridId "G7_R_2".
GridData::GridData(const GridConfig& config, LevelIndexData level, int levelDesignVersion,
                   const OptionalFirstDashInfo& firstDash)
    : gridId(fmt::format("{}{}_{}", config.GridId, level.cycleOnLast ? "_R" : "", level.configIndexData.cicleCount)),
      levelDesignVersion(levelDesignVersion),
      level(level),
      difficulty(config.GridDifficulty),
      type(config.GridType),
      width(config.width),
      height(config.height),
      squares(static_cast<std::size_t>(width) * height) {
  // IsCompleted would be true at once for a grid without words.
  if (config.arrows.empty()) throw std::runtime_error(fmt::format("Grid {} has no words", gridId));
  if (firstDash.hasValue && firstDash.ConfigIndex == level.configIndexData.configIndex) firstDashClue = firstDash.def;
  // Given letters count as hinted, which also validates them, so IsModifiable is false for their
  // squares.
  for (const Letter& given : config.letters) SetLetter(given.position, given.letter, true);
  for (const Def& clue : config.arrows) SetAsDefinition(clue);
}

// Adds the word, enters its index in the squares of its letters, then in its clue square.
// wordDefinitionIndex has two meanings: on a clue square slot 0 is the first definition and slot 1
// the second; on a letter square slot 0 is the horizontal word and slot 1 the vertical one.
void GridData::SetAsDefinition(const Def& clue) {
  const Word& word = words.emplace_back(MakeWord(clue, static_cast<int>(words.size())));
  UpdateLettersSquareDefinition(word);

  GridSquare& square = At(clue.position);
  int& slot = square.wordDefinitionIndex[clue.isFirstDefinition ? 0 : 1];
  // Another clue for the same slot is logged and then replaces the earlier one.
  if (slot != NoWord)
    Log::Error("Set {} def to a square that already has a definition", clue.isFirstDefinition ? "first" : "second");
  square.isLetter = false;
  slot = word.wordIndex;
}

void GridData::UpdateLettersSquareDefinition(const Word& word) {
  const std::vector<GridPosition> positions = GetWordSquarePose(word);
  // The empty test must come first, as front and back need an element. The two ends suffice for a
  // straight word, because the grid is a rectangle.
  if (positions.empty() || !Contains(positions.front()) || !Contains(positions.back()))
    throw std::runtime_error(
        fmt::format("The word \"{}\" at {} does not fit grid {}", word.word, word.firstLetterPosition, gridId));

  for (const GridPosition position : positions) {
    int& slot = At(position).wordDefinitionIndex[word.isHorizontal ? 0 : 1];
    if (slot != NoWord && word.isHorizontal)
      Log::Error("Trying to set horizontal definition for a letter at {} that already has a definition", position);
    else if (slot != NoWord)
      Log::Error("Trying to set vertical definition for a letter  t {} that already has a definition", position);
    slot = word.wordIndex;
  }
}

std::size_t GridData::IndexOf(GridPosition position) const {
  if (!Contains(position)) throw std::out_of_range(fmt::format("Square {} lies outside grid {}", position, gridId));
  // Squares are stored column by column: with a height of 10, (2, 3) is at 2 * 10 + 3 = 23.
  // Positions runs in the same order.
  return static_cast<std::size_t>(position.x) * height + position.y;
}

std::vector<GridPosition> GridData::Positions() const {
  std::vector<GridPosition> positions;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) positions.push_back({x, y});
  return positions;
}

bool GridData::Contains(GridPosition position) const {
  return position.x >= 0 && position.x < width && position.y >= 0 && position.y < height;
}

// Contains is asked first, so a position outside the grid answers false.
bool GridData::IsLetter(GridPosition position) const { return Contains(position) && GetSquare(position).isLetter; }

bool GridData::IsDefinition(GridPosition position) const { return Contains(position) && !IsLetter(position); }

bool GridData::IsDoubleDefinition(GridPosition position) const {
  return IsDefinition(position) && std::ranges::count(GetSquare(position).wordDefinitionIndex, NoWord) == 0;
}

bool GridData::IsBlackSquare(GridPosition position) const {
  return Contains(position) && GetSquare(position).IsBlackSquare();
}

bool GridData::IsFiledLetter(GridPosition position) const {
  return IsLetter(position) && GetSquare(position).letter != 0;
}

bool GridData::IsModifiable(GridPosition position) const { return IsLetter(position) && !IsValidated(position); }

bool GridData::IsValidated(GridPosition position) const {
  return IsLetter(position) && GetSquare(position).isValidated;
}

bool GridData::IsCompleted() const { return forceCompleted || std::ranges::all_of(words, &Word::isValidated); }

// Filled does not mean right: the letters are not compared with the words.
bool GridData::IsAllLettersFilled() const {
  return std::ranges::none_of(squares, [](const GridSquare& square) { return square.isLetter && square.letter == 0; });
}

int GridData::GetFailedWordCount() const { return static_cast<int>(std::ranges::count_if(words, &Word::wordFailed)); }

void GridData::SetLetter(GridPosition position, char16_t letter, bool hinted) {
  if (!Contains(position)) return Log::Error("Trying to set letter out of the grid");
  GridSquare& square = At(position);
  if (!square.isLetter) return Log::Error("Trying to set letter to definition square");
  // This only warns; the letter is still written.
  if (square.isValidated && letter != square.letter)
    Log::Warning("Trying to change letter to validated or hinted square at {}", position);
  square.letter = letter;
  // Comes after the assignment, since SetLetterHinted refuses an empty square.
  if (hinted) SetLetterHinted(position);
}

void GridData::SetLetterHinted(GridPosition position) {
  if (!Contains(position)) return Log::Error("Trying to hint letter out of the grid");
  GridSquare& square = At(position);
  if (!square.isLetter) return Log::Error("Trying to set letter to definition square");
  if (square.isHinted) return Log::Warning("Trying hint a already hinted  square");
  if (square.letter == 0) return Log::Error("Trying hint a empty square");
  square.isValidated = square.isHinted = true;
}

void GridData::SetWordAsValidated(int index) {
  if (!CheckWordIndex(index)) return;
  Word& word = words[index];
  word.isValidated = true;
  // Writes the solution over whatever was entered. Positions and letters advance together, so
  // there must be no more positions than letters. The square's flag is set after SetLetter, which
  // would otherwise warn when it replaces a wrong letter.
  for (auto letter = word.letters.begin(); const GridPosition position : GetWordSquarePose(word)) {
    SetLetter(position, *letter++);
    At(position).isValidated = true;
  }
}

void GridData::SetWordAsFailed(int index) {
  if (CheckWordIndex(index)) words[index].wordFailed = true;
}

// Puts each letter square back to its defaults, hint and validation included, but keeps its word
// indices, which are set up only while the grid is built. The flags on the words stay untouched.
void GridData::RemoveAllLetter() {
  for (GridSquare& square : squares)
    if (square.isLetter) square = {.wordDefinitionIndex = square.wordDefinitionIndex};
}

}  // namespace quillory
