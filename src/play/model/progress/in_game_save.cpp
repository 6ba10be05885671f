/*
 * Converts a grid to save data and back. Restoring checks first that the save matches the grid,
 * then that its contents are plausible, and only then changes anything, so a rejected save leaves
 * the grid untouched.
 */
#include "play/model/progress/in_game_save.h"

#include <algorithm>

#include "platform/core/log.h"
#include "play/model/format/utf16.h"

namespace quillory {
namespace {

// The letter that the save leaves on a square, or 0.
char16_t PlacedAt(const InGameSaveData& save, GridPosition position) {
  // Searches from the back, because letters are applied in order and the last entry for a square
  // wins.
  const auto found = std::ranges::find(save.placedLetter.rbegin(), save.placedLetter.rend(), position,
                                       &InGameLetterSaveData::position);
  return found == save.placedLetter.rend() ? u'\0' : found->letter;
}

// A wrong letter on a locked square could never be corrected, so it would leave the grid unsolvable.
std::optional<std::string> FindDamage(const InGameSaveData& save, const GridData& grid) {
  const std::size_t squareCount = grid.Positions().size();
  if (save.placedLetter.size() > squareCount || save.hintedLetters.size() > squareCount) return "too many letters";
  if (save.TimerTotalSeconds < 0) return "a negative time";
  // A letter on a locked square is accepted if it equals the one already there, as with letters
  // given by the design.
  for (const auto& [position, letter] : save.placedLetter)
    if (!grid.IsLetter(position) || (grid.IsValidated(position) && grid.GetSquare(position).letter != letter))
      return fmt::format("a stray letter at {}", position);
  // A hint must match the answer. Where no answer is found the optional is empty and equals no
  // letter, so the save is rejected as well.
  for (const GridPosition position : save.hintedLetters)
    if (!grid.IsValidated(position) && grid.GetValidCharAttPos(position) != PlacedAt(save, position))
      return fmt::format("a wrong hint at {}", position);
  return std::nullopt;
}

// Solves the words whose squares were all locked by hints and crossing words.
void CheckWordCompletion(GridData& grid) {
  const auto isLocked = [&grid](GridPosition position) { return grid.IsValidated(position); };
  for (const GridWordDefinition& word : grid.Words()) {
    // `all_of` reads the locks, not the letters, so a word that is merely full stays open.
    if (word.isValidated || !std::ranges::all_of(GridData::GetWordSquarePose(word), isLocked)) continue;
    Log::Exception("Word {} was not validated on save but all letters are validated", word.word);
    grid.SetWordAsValidated(word);
  }
}

const char* Spell(bool flag) { return flag ? "True" : "False"; }

}  // namespace

InGameSaveData InGameSaveData::Of(const GridData& grid) {
  InGameSaveData save;
  save.LevelDesignVersion = grid.LevelDesignVersion();
  save.SaveVersion = SAVEVERSION;
  save.GridId = grid.GridId();
  save.TimerTotalSeconds = grid.Timer().CurrentSecond();
  save.DisplayLevelIndex = grid.DisplayLevelIndex();
  for (const GridWordDefinition& word : grid.Words())
    save.wordList.push_back({word.word, word.wordFailed, word.isValidated});
  for (const GridPosition position : grid.Positions()) {
    const GridSquare square = grid.GetSquare(position);
    if (square.isHinted) save.hintedLetters.push_back(position);
    // Hinted letters are stored even though they are locked. Other locked letters are left out,
    // since restoring their validated word writes them again.
    if (square.isHinted || (square.letter != 0 && !square.isValidated))
      save.placedLetter.push_back({position, square.letter});
  }
  return save;
}

// Word texts are not compared, but the equal word count keeps every index used in `ApplyTo` within
// the grid's list.
bool InGameSaveData::IsSaveValid(const GridData& grid) const {
  return SaveVersion == SAVEVERSION && LevelDesignVersion == grid.LevelDesignVersion() && GridId == grid.GridId() &&
         DisplayLevelIndex == grid.DisplayLevelIndex() && wordList.size() == grid.Words().size();
}

void InGameSaveData::ApplyTo(GridData& grid) const {
  if (!IsSaveValid(grid)) return;
  if (const auto damage = FindDamage(*this, grid)) return Log::Error("Save validation Error:{}", *damage);

  // The order matters: letters go in before words and hints lock their squares, and
  // `SetLetterHinted` takes no letter, so it needs the right one in place.
  for (const auto& [position, letter] : placedLetter) grid.SetLetter(position, letter);
  for (int index = 0; const InGameWordSaveData& word : wordList) {
    // The two flags are independent, since a word that once failed keeps that mark after it is
    // solved.
    if (word.isValidated) grid.SetWordAsValidated(index);
    if (word.isFailed) grid.SetWordAsFailed(index);
    ++index;
  }
  // The given letters are hinted from the start, and stored with the player's hints.
  for (const GridPosition position : hintedLetters)
    if (!grid.GetSquare(position).isHinted) grid.SetLetterHinted(position);
  grid.Timer().SetTimerSecond(TimerTotalSeconds);
  grid.SetLoadedFromSave();
  // Runs last because it needs the locks set by both the words and the hints above.
  CheckWordCompletion(grid);
}

std::string InGameSaveData::PrettifyToString() const {
  std::string text = fmt::format("SaveVersion: {}\nwordList: {}: \n", SaveVersion, wordList.size());
  for (const InGameWordSaveData& word : wordList)
    text += fmt::format("    {}: v:{}, {}\n", word.word, Spell(word.isValidated), Spell(word.isFailed));
  text += fmt::format("}}hintedLetters: {}\n", hintedLetters.size());
  for (const GridPosition position : hintedLetters) text += fmt::format("    Pos:{}\n", position);
  text += fmt::format("}}\nplacedLetter: {}\n", placedLetter.size());
  for (const auto& [position, letter] : placedLetter)
    text += fmt::format("    Pos:{}, Letter:{}\n", position, ToUtf8({&letter, 1}));
  return text + "}\n";
}

}  // namespace quillory
