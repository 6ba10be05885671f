/*
 * Decides which square and which word are selected, and paints the result. Taps, arrows and placed
 * letters are reduced to a position and a word and end up in SelectLetter, which sets the current
 * selection and refreshes the grid, clue text, scroll view and keys. Moves that may change the
 * word go through ChangeSelectedLetter, which clears the old word first.
 */
#include "feedback/sfx_manager.h"
#include "play/gameplay/gameplay_menu.h"
#include "play/model/clue_text.h"

namespace quillory {
namespace {

using ClueState = DefinitionExposer::VisuaState;

// The first unsolved word of a square, or else its first word.
std::optional<GridWordDefinition> PreferredWordAt(const GridData& grid, GridPosition position) {
  if (auto unsolved = grid.GetFirstNonCompletedWordDefinitionFromPos(position)) return unsolved;
  const auto words = grid.GetDefinition(position);
  return words.empty() ? std::nullopt : std::optional(words.front());
}

}  // namespace

void GameplayMenu::AutoSelectFirstLetter() {
  const auto start = Grid().GetFirstNoFiledLetterFromWordThenModifiableLetterFromWords();
  if (!start) return Log::Error("Fail to find letter for AutoSelect, Grid completed at Start ?");
  SelectLetter(start->position, start->word);
}

void GameplayMenu::HandleGridSquareClicked(GridPosition position) {
  if (Grid().IsBlackSquare(position)) return;
  Grid().IsLetter(position) ? HandleLetterSquareClicked(position) : HandleDefinitionSquareClicked(position);
  SFXManager::Instance().Play(Sound::BasicButtonClick);
}

void GameplayMenu::HandleLetterSquareClicked(GridPosition position) {
  const Word current = CurrentWordDefinition();
  // This test must come first: the selected square also lies in the current word, so the next test
  // would keep an unsolved word and a second tap could not switch to the crossing one.
  if (position == currentLetterPosition)
    return ChangeSelectedLetter(position, Grid().GetOtherDefinition(position, current).value_or(current));
  // Moving inside an unsolved word keeps that word, even where another one crosses or starts.
  // Failing that, an unfinished word that begins here wins over one that merely passes through.
  if (!current.isValidated && GridData::IsLetterPartOfWord(current, position))
    return ChangeSelectedLetter(position, current);
  if (const auto starting = Grid().GetDefinitionIfFirstLetterAndNotCompletedFromPos(position); !starting.empty())
    return ChangeSelectedLetter(position, starting.front());
  if (const auto word = PreferredWordAt(Grid(), position)) ChangeSelectedLetter(position, *word);
}

void GameplayMenu::HandleDefinitionSquareClicked(GridPosition position) {
  const Word current = CurrentWordDefinition();
  // Tapping the selected word's clue square again moves to the other clue in that square, or stays
  // with the word when there is none.
  if (position == current.definitionSquarePosition)
    return SelectLetterFromWord(Grid().GetOtherDefinition(position, current).value_or(current));
  const auto word = PreferredWordAt(Grid(), position);
  if (!word) return Log::Error("Could not find definition for pos : {}, orphelin letter ???", position);
  SelectLetterFromWord(*word);
}

void GameplayMenu::HandleWordNavigation(bool forward) {
  const Word word = Grid().GetFollowingUncompletedWordDefinitionOrCurrent(currentWordIndex, forward);
  // Getting a solved word back means no unsolved one was found, so the selection stays as it is.
  if (word.isValidated) return Log::Error("GridConfig is completed at start");
  SelectLetterFromWord(word);
}

// After a solved word the player carries on with one that crosses it, where a letter is already in place.
void GameplayMenu::HandleNavigationOnLetterPlaced() {
  const Word current = CurrentWordDefinition();
  if (!current.isValidated) return SelectNextLetterInCurrentWord(true);
  if (Grid().IsCompleted()) return DeselectWord(current);
  for (const GridPosition position : GridData::GetWordSquarePose(current))
    if (const auto crossing = Grid().GetFirstNonCompletedWordDefinitionFromPos(position))
      return SelectLetterFromWord(*crossing);
  HandleWordNavigation(true);
}

void GameplayMenu::SelectNextLetterInCurrentWord(bool forward) {
  const Word word = CurrentWordDefinition();
  // Prefers the next editable square. With none left, an editable square keeps the selection, so
  // typing the last letter of a wrongly filled word stays there; a fixed square steps to its plain
  // neighbour, or stays where no neighbour is left.
  auto target = Grid().GetNextModifiableLetterFromWord(word, currentLetterPosition, forward);
  if (!target && !Grid().IsModifiable(currentLetterPosition))
    target = Grid().GetNextLetterFromWord(word, currentLetterPosition, forward);
  SelectLetter(target.value_or(currentLetterPosition), word);
}

void GameplayMenu::SelectLetterFromWord(const Word& word) {
  ChangeSelectedLetter(Grid().GetFirstModifiableLetterFromWord(word).value_or(word.firstLetterPosition), word);
}

void GameplayMenu::ChangeSelectedLetter(GridPosition position, const Word& newWord) {
  // The old word is cleared before the new one is painted: crossing words share a square, and the
  // reverse order would leave it looking unselected.
  if (currentLetterPosition != NoSelection && newWord.wordIndex != currentWordIndex)
    DeselectWord(CurrentWordDefinition());
  SelectLetter(position, newWord);
}

void GameplayMenu::SelectLetter(GridPosition position, const Word& newWord) {
  // During the first-word tutorial a tap on a letter that also belongs to a crossing word moves
  // the square but not the word, so what follows uses CurrentWordDefinition and not newWord.
  const bool heldByTutorial = firstWordTutoActive && GridData::IsLetterPartOfWord(CurrentWordDefinition(), position);
  if (!heldByTutorial) currentWordIndex = newWord.wordIndex;
  currentLetterPosition = position;

  const GridData& grid = Grid();
  const Word word = CurrentWordDefinition();
  // Filled but not validated means wrong, such as five letters in a five-letter word that don't
  // spell it. Such a word is repainted without animation.
  const bool wrong = !word.isValidated && grid.IsWordCompleted(word);
  ShowWord(word, wrong ? LetterExposer::Wrong : LetterExposer::WordSelected, !wrong);
  Square(position).SetLetterVisualState(LetterExposer::SquareSelected, true);
  ShowClue(word, ClueState::Selected);
  definition->SetText(WithoutSoftHyphens(word.Definition));
  gridScrollView->KeepInSight(word.definitionSquarePosition, word.firstLetterPosition, position);
  gridScrollView->SetFocusTarget(GridScrollViewExposer::FocusTargetFor(position, grid.GridWidth(), grid.GridHeight()));
  keyboard->UpdateDeleteVisualStateFromInteractable(grid.IsLetter(position));
  keyboard->SetHintButtonVisualStateFromInteractable(grid.IsModifiable(position));
}

void GameplayMenu::DeselectWord(const Word& word) {
  ShowWord(word, LetterExposer::NotSelected, true);
  ShowClue(word, ClueState::NotSelected);
}

void GameplayMenu::ShowWord(const Word& word, LetterExposer::VisualState state, bool animated) {
  for (const GridPosition position : GridData::GetWordSquarePose(word))
    Square(position).SetLetterVisualState(state, animated);
}

void GameplayMenu::ShowClue(const Word& word, ClueState state) {
  Square(word.definitionSquarePosition).SetDefinitionVisualState(state, word.isFirstDefinition);
}

}  // namespace quillory
