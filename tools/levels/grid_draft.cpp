/*
 * Converts a grid between its text form and a GridDraft, and answers questions about where its
 * clues stand. Parse reads the difficulty, then the rows of squares, then one line per word, in
 * that order, because each word is looked up in the finished matrix to find its run. ToText writes
 * the same three parts back. Syntax errors leave through Refuse, so no half-read grid is returned.
 */
#include "levels/grid_draft.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

#include "levels/source_text.h"

namespace quillory {
namespace {

using namespace SourceText;
using Lines = std::span<const std::string_view>;

// Both in the order of their enumeration.
constexpr std::array<std::string_view, 5> DifficultyNames = {"Tuto", "Easy", "Normal", "Medium", "Hard"};
// ParseName casts a position in this list to the enumeration and ToText indexes the list by the
// enumeration, so a new arrow must take the same place in both.
constexpr std::array<std::string_view, 6> ArrowNames = {"right-down", "right",     "down-right",
                                                        "down",       "left-down", "up-right"};

template <typename Enum>
Enum ParseName(std::string_view name, std::span<const std::string_view> names) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) Refuse("\"{}\" is none of {}", name, fmt::join(names, ", "));
  return static_cast<Enum>(found - names.begin());
}

GridDifficultyType ParseDifficulty(std::string_view line) {
  if (TakeWord(line) != "difficulty:") Refuse("the first line must give the difficulty");
  return ParseName<GridDifficultyType>(line, DifficultyNames);
}

// A row starts with a lone character, as in "A # B", whereas an arrow name is longer, so the first
// longer word marks the start of the clues. The line is taken by value, so the caller's view keeps
// its first word.
bool IsMatrixRow(std::string_view line) { return TakeWord(line).size() == 1; }

void ParseSquare(std::string_view text, GridPosition square, GridDraft& grid) {
  // The character functions are undefined for negative values, which a plain char may hold for a
  // byte above 127.
  const auto character = static_cast<unsigned char>(text.front());
  if (text.size() != 1 || (character != LetterMatrix::Clue && !std::isalpha(character)))
    Refuse("square {}: \"{}\" is neither # nor a letter from A to Z", square, text);
  // A lower-case letter marks a square given to the player. The matrix itself keeps capitals, so
  // answers compare equal whether or not some of their letters are given.
  if (std::islower(character)) grid.givenLetters.push_back(square);
  grid.matrix[square] = static_cast<char>(std::toupper(character));
}

void ParseMatrix(Lines rows, GridDraft& grid) {
  if (rows.empty()) Refuse("the letters must follow the difficulty");
  const int width = static_cast<int>(Split(rows.front(), ' ').size());
  grid.matrix = LetterMatrix(width, static_cast<int>(rows.size()), LetterMatrix::Clue);
  for (int y = 0; y < grid.matrix.Height(); ++y) {
    const auto squares = Split(rows[y], ' ');
    // The first row sets the width, and each row must match it before its squares are read; with a
    // width of 9, a row of 8 is refused rather than read past its end.
    if (std::ssize(squares) != width) Refuse("row {} has {} squares, not {}", y, squares.size(), width);
    for (int x = 0; x < width; ++x) ParseSquare(squares[x], {x, y}, grid);
  }
}

// No answer appears twice in a grid, so a clue needs no coordinates.
WordRun FindRun(const LetterMatrix& matrix, std::string_view answer, bool isAcross) {
  for (const WordRun& run : matrix.Runs())
    if (run.isAcross == isAcross && matrix.WordAt(run) == answer) return run;
  Refuse("{} is not among the words that run {}", answer, isAcross ? "across" : "down");
}

// TakeWord shortens the line as it goes, so the order matters: first the arrow, then the answer,
// and what remains is the clue, spaces included.
DraftWord ParseWord(std::string_view line, const LetterMatrix& matrix) {
  const auto arrow = ParseName<GridArrowType>(TakeWord(line), ArrowNames);
  const std::string answer(TakeWord(line));
  return {FindRun(matrix, answer, GridArrowExtension::IsHorizontalWord(arrow)), arrow, answer, std::string(line)};
}

std::string MatrixText(const GridDraft& grid) {
  LetterMatrix shown = grid.matrix;
  // Lower case goes into a copy, so that parsing the text again restores givenLetters and the grid
  // itself is untouched.
  for (const GridPosition given : grid.givenLetters) shown[given] = static_cast<char>(std::tolower(shown[given]));
  std::string text;
  for (int y = 0; y < shown.Height(); ++y)
    text += fmt::format("{}\n", fmt::join(shown.WordAt({{0, y}, true, shown.Width()}), " "));
  return text;
}

}  // namespace

bool GridDraft::SharesSquare(const DraftWord& word) const {
  // The count includes the word itself, hence more than one.
  return std::ranges::count(words, word.ClueSquare(), &DraftWord::ClueSquare) > 1;
}

// A lone clue gets slot 0 of 1. Of two in a square, the one that leaves sideways gets slot 0 of 2
// and the other slot 1.
ClueText::CluePlace GridDraft::PlaceOf(const DraftWord& word) const {
  const bool isShared = SharesSquare(word);
  return {.grid = {matrix.Width(), matrix.Height()},
          .square = word.ClueSquare(),
          .slot = isShared && !LeavesSideways(word.arrow) ? 1 : 0,
          .clues = isShared ? 2 : 1};
}

// The pointer leads into `words`, so adding or removing words may invalidate it.
const DraftWord* GridDraft::FindWord(std::string_view answer) const {
  const auto found = std::ranges::find(words, answer, &DraftWord::answer);
  return found == words.end() ? nullptr : &*found;
}

GridDraft GridDraft::Parse(std::string_view text) {
  const auto lines = Split(text, '\n');
  GridDraft grid;
  // An empty text is refused here for want of the keyword, so the lines.begin() + 1 below is
  // valid.
  grid.difficulty = ParseDifficulty(lines.empty() ? "" : lines.front());
  const auto firstClue = std::find_if_not(lines.begin() + 1, lines.end(), IsMatrixRow);
  ParseMatrix({lines.begin() + 1, firstClue}, grid);
  for (const std::string_view line : Lines(firstClue, lines.end())) {
    grid.words.push_back(ParseWord(line, grid.matrix));
    grid.words.back().line = LineNumberOf(text, line);
  }
  return grid;
}

std::string GridDraft::ToText() const {
  auto text = fmt::format("difficulty: {}\n\n{}\n", DifficultyNames[std::to_underlying(difficulty)], MatrixText(*this));
  for (const DraftWord& word : words)
    text += fmt::format("{:<11} {:<12} {}\n", ArrowNames[std::to_underlying(word.arrow)], word.answer, word.clue);
  return text;
}

}  // namespace quillory
