// Finding words, and squares within them.

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "play/model/grid_data.h"

namespace quillory {
namespace {

using Word = GridWordDefinition;

// Returns a copy of the first match, so the result outlives `items`, which the callers below often
// pass as a temporary. No match, or an empty list, gives nothing.
template <class T>
std::optional<T> FirstWhere(const std::vector<T>& items, auto matches) {
  const auto found = std::ranges::find_if(items, matches);
  return found == items.end() ? std::nullopt : std::optional(*found);
}

bool IsOpen(const Word& word) { return !word.isValidated; }

// The squares of the word beyond `current`, nearest first.
std::vector<GridPosition> SquaresAfter(const Word& word, GridPosition current, bool forward) {
  // For squares a, b, c and `current` b, forward gives {c}, while backward reverses the list to c,
  // b, a and gives {a}.
  std::vector<GridPosition> positions = GridData::GetWordSquarePose(word);
  if (!forward) std::ranges::reverse(positions);
  const auto here = std::ranges::find(positions, current);
  // `std::next` must not be applied to the end iterator, so a `current` outside the word gives an
  // empty range instead.
  return {here == positions.end() ? here : std::next(here), positions.end()};
}

// The predicate holds a reference to the grid, so it reads the live squares and must not outlive
// the grid.
auto FilledIn(const GridData& grid) {
  return [&grid](GridPosition position) { return grid.IsFiledLetter(position); };
}

auto ModifiableIn(const GridData& grid) {
  return [&grid](GridPosition position) { return grid.IsModifiable(position); };
}

}  // namespace

// Works from the word alone: one position for each entry of `letters`, stepping right or down from
// the first letter. A horizontal word of three letters from (2,1) gives (2,1), (3,1), (4,1). The
// grid's bounds are not consulted here.
std::vector<GridPosition> GridData::GetWordSquarePose(const Word& word) {
  const GridPosition step = word.isHorizontal ? GridPosition{1, 0} : GridPosition{0, 1};
  std::vector<GridPosition> positions;
  for (GridPosition next = word.firstLetterPosition; positions.size() < word.letters.size(); next = next + step)
    positions.push_back(next);
  return positions;
}

bool GridData::IsLetterPartOfWord(const Word& word, GridPosition position) {
  return std::ranges::count(GetWordSquarePose(word), position) > 0;
}

// The flag comes from the caller's copy of the word, but the squares come from the live grid. A
// stale copy therefore still counts as completed once its squares are full.
bool GridData::IsWordCompleted(const Word& word) const {
  return word.isValidated || std::ranges::all_of(GetWordSquarePose(word), FilledIn(*this));
}

bool GridData::AnyLetterFilledInWord(const Word& word) const {
  return std::ranges::any_of(GetWordSquarePose(word), FilledIn(*this));
}

std::optional<GridPosition> GridData::GetNextLetterFromWord(const Word& word, GridPosition current,
                                                            bool forward) const {
  return FirstWhere(SquaresAfter(word, current, forward), [](GridPosition) { return true; });
}

std::optional<GridPosition> GridData::GetFirstNotFieldLetterFromWord(const Word& word) const {
  return FirstWhere(GetWordSquarePose(word), std::not_fn(FilledIn(*this)));
}

std::optional<GridPosition> GridData::GetNextNotFieldLetterFromWordIn(const Word& word, GridPosition current,
                                                                      bool forward) const {
  return FirstWhere(SquaresAfter(word, current, forward), std::not_fn(FilledIn(*this)));
}

std::optional<GridPosition> GridData::GetFirstModifiableLetterFromWord(const Word& word) const {
  // A solved word is answered from its flag, without looking at its squares.
  if (word.isValidated) return std::nullopt;
  return FirstWhere(GetWordSquarePose(word), ModifiableIn(*this));
}

std::optional<GridPosition> GridData::GetNextModifiableLetterFromWord(const Word& word, GridPosition current,
                                                                      bool forward) const {
  return FirstWhere(SquaresAfter(word, current, forward), ModifiableIn(*this));
}

bool GridData::CheckWordIndex(int index) const {
  // `std::cmp_less` compares the signed index with the unsigned size by value, so neither side
  // needs a cast.
  if (index >= 0 && std::cmp_less(index, words.size())) return true;
  Log::Error("Trying to get a word definition at index {} that is out of range 0-{}", index, words.size());
  return false;
}

// A bad index is logged and gives a default `Word`. Its `wordIndex` is 0, the same as that of the
// first word, so the index does not tell the two apart.
Word GridData::GetDefinition(int index) const { return CheckWordIndex(index) ? words[index] : Word{}; }

std::vector<Word> GridData::GetDefinition(GridPosition position) const {
  std::vector<Word> found;
  // `GetSquare` throws outside the grid, so the position is tested first and gives an empty list.
  if (!Contains(position)) return found;
  // Unused slots are skipped, so the result has at most two entries and an entry's place need not
  // be its slot: slots {-1, 4} give word 4 as entry 0.
  for (const int index : GetSquare(position).wordDefinitionIndex)
    if (index != NoWord) found.push_back(words[index]);
  return found;
}

std::optional<Word> GridData::GetOtherDefinition(GridPosition position, const Word& current) const {
  // Words are compared by `wordIndex`, so an outdated copy of `current` still matches. If
  // `current` does not pass through the square, the first word there is returned.
  return FirstWhere(GetDefinition(position), [&](const Word& word) { return word.wordIndex != current.wordIndex; });
}

std::optional<Word> GridData::GetFirstNonCompletedWordDefinitionFromPos(GridPosition position) const {
  return FirstWhere(GetDefinition(position), IsOpen);
}

std::vector<Word> GridData::GetDefinitionIfFirstLetterAndNotCompletedFromPos(GridPosition position) const {
  std::vector<Word> found = GetDefinition(position);
  // A horizontal and a vertical word can both begin on the same square, which is why a list is
  // returned.
  std::erase_if(found, [&](const Word& word) { return word.isValidated || word.firstLetterPosition != position; });
  return found;
}

Word GridData::GetFollowingUncompletedWordDefinitionOrCurrent(int currentIndex, bool forward) const {
  const int count = static_cast<int>(words.size());
  // The distance runs up to `count`, so the current word is itself the last candidate. With no
  // words the loop body never runs and the modulo never divides by zero.
  for (int distance = 1; distance <= count; ++distance) {
    const int index = (currentIndex + (forward ? distance : -distance)) % count;
    // `%` keeps the sign of a negative left side, hence the second wrap. With 5 words, going back
    // 3 from index 1 gives -2, then -2 + 5 = 3.
    if (const Word& word = words[(index + count) % count]; IsOpen(word)) return word;
  }
  return GetDefinition(currentIndex);
}

// The argument of `value_or` is evaluated even when an open word is found, so `words` must not be
// empty. The constructor's refusal of a grid without words provides for that.
Word GridData::GetFirstUncompletedWordOrFirst() const { return FirstWhere(words, IsOpen).value_or(words.front()); }

std::optional<WordAndSquare> GridData::GetFirstNoFiledLetterFromWordThenModifiableLetterFromWords() const {
  // Two full passes, so an empty square in the last word comes before a filled but changeable
  // square in the first.
  for (const Word& word : words)
    if (const auto position = GetFirstNotFieldLetterFromWord(word)) return WordAndSquare{word, *position};
  for (const Word& word : words)
    if (const auto position = GetFirstModifiableLetterFromWord(word)) return WordAndSquare{word, *position};
  return std::nullopt;
}

std::optional<Word> GridData::GetFirstDashDefinition() const {
  if (!firstDashClue) return std::nullopt;
  const GridPosition position = firstDashClue->position;
  const bool isFirst = firstDashClue->isFirstDefinition;
  const std::size_t entry = isFirst ? 0 : 1;
  // The size test covers a square with fewer clues than the first dash refers to; that case is
  // logged and gives nothing.
  if (const std::vector<Word> clues = GetDefinition(position); entry < clues.size()) return clues[entry];
  Log::Exception(
      "First dash position said to be at grid {} at pos {},{} (first def : {})  but there is no definition at that "
      "position",
      gridId, position.x, position.y, isFirst ? "True" : "False");
  return std::nullopt;
}

std::optional<char16_t> GridData::GetValidCharAttPos(GridPosition position) const {
  const std::optional<Word> word = GetFirstNonCompletedWordDefinitionFromPos(position);
  // A clue square also lists words, but their letters lie elsewhere. Without this test the
  // subtraction below could index outside `letters`.
  if (!word || !IsLetterPartOfWord(*word, position)) return std::nullopt;
  const GridPosition first = word->firstLetterPosition;
  // The distance from the first letter along the word's direction is the index: a vertical word
  // from (3,2) has `letters[2]` at (3,4).
  return word->letters[word->isHorizontal ? position.x - first.x : position.y - first.y];
}

std::optional<char16_t> GridData::GetLetterForHint(GridPosition position) const {
  if (!IsLetter(position)) {
    Log::Error("Trying to hint letter {}", Contains(position) ? "to definition square" : "out of the grid");
    return std::nullopt;
  }
  // A locked square is an ordinary case and returns nothing without a log entry; only an unlocked
  // square without an answer is reported below.
  if (IsValidated(position)) return std::nullopt;
  const std::optional<char16_t> letter = GetValidCharAttPos(position);
  if (!letter) Log::Error("Couldn't find a valid letter at {}", position);
  return letter;
}

}  // namespace quillory
