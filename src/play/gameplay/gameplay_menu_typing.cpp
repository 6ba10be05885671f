/*
 * Puts typed letters into the grid, takes deleted ones out, and settles the words that get filled.
 * A change goes through SetCurrentLetter, which keeps the grid data and the square in step.
 * HandleWordCompleted then validates or fails filled words, and navigation moves on from the
 * result. The hint path uses the same two steps.
 */
#include "feedback/sfx_manager.h"
#include "play/gameplay/gameplay_menu.h"
#include "play/model/progress/in_game_save.h"

namespace quillory {
namespace {

bool IsSpelledOut(const GridData& grid, const GridWordDefinition& word) {
  return std::ranges::equal(GridData::GetWordSquarePose(word), word.letters, {},
                            [&](GridPosition position) { return grid.GetSquare(position).letter; });
}

Task<> ValidateAfter(Seconds delay, SquareExposer* square, CancellationToken token) {
  co_await Delay(delay, token);
  co_await square->SetValidated(token);
}

}  // namespace

void GameplayMenu::HandleKeyboardLetterPressed() {
  if (Grid().IsModifiable(currentLetterPosition)) {
    SetCurrentLetter(lastKeyboardLetterClicked, false);
    SFXManager::Instance().Play(Sound::KeyboardLetterClick);
    // Words are judged before the save so that it holds their new state, and before the navigation
    // below, which reads isValidated.
    HandleWordCompleted();
    InGameSaveService::Save(Grid());
  }
  HandleNavigationOnLetterPlaced();
}

void GameplayMenu::HandleDeletePressed() {
  if (Grid().IsModifiable(currentLetterPosition)) {
    SFXManager::Instance().Play(Sound::KeyboardLetterClick);
    // Letter 0 empties the square. The step back below repaints the word, which also drops a wrong
    // marking once the word is no longer full.
    SetCurrentLetter(0, false);
  }
  SelectNextLetterInCurrentWord(false);
}

void GameplayMenu::SetCurrentLetter(char16_t letter, bool hinted) {
  Grid().SetLetter(currentLetterPosition, letter, hinted);
  Square(currentLetterPosition).SetLetter(letter);
  if (hinted) Square(currentLetterPosition).SetHinted();
}

// A crossing word can be solved in passing, but only the selected word can be failed.
void GameplayMenu::HandleWordCompleted() {
  for (const Word& word : Grid().GetDefinition(currentLetterPosition)) {
    if (!Grid().IsWordCompleted(word)) continue;
    if (IsSpelledOut(Grid(), word)) {
      Grid().SetWordAsValidated(word);
      tasks.Spawn(ValidWordAnimation(word, lifeTimeTokenSource.Token()));
    } else if (word.wordIndex == currentWordIndex) {
      Grid().SetWordAsFailed(word);
      InvalidWordAnimation(word, !word.wordFailed);
    }
  }
  if (const Word current = CurrentWordDefinition(); current.isValidated)
    ShowClue(current, DefinitionExposer::VisuaState::NotSelected);
}

// The word is taken by value because the animation outlives the caller's loop.
Task<> GameplayMenu::ValidWordAnimation(Word word, CancellationToken token) {
  ++validWordAnimationsRunning;
  // The guard lowers the count even on cancellation; CompleteGameplay waits for 0 before it
  // leaves.
  const ScopeGuard finish([this] { --validWordAnimationsRunning; });
  std::vector<Task<>> squares;
  // Letters start one delay apart: index 0 at once, index 2 after two delays.
  for (int index = 0; const GridPosition position : GridData::GetWordSquarePose(word))
    squares.push_back(ValidateAfter(GridExposer::ValidAnimationDelayLetter * index++, &Square(position), token));
  SFXManager::Instance().Play(Sound::WordCorrect);
  co_await WhenAll(std::move(squares));
}

void GameplayMenu::InvalidWordAnimation(const Word& word, bool withFeedback) {
  ShowWord(word, LetterExposer::Wrong, withFeedback);
  // ShowWord has just marked this square Wrong too, so its selected look is put back.
  Square(currentLetterPosition).SetLetterVisualState(LetterExposer::SquareSelected, withFeedback);
  if (withFeedback) SFXManager::Instance().Play(Sound::WordIncorrect);
}

}  // namespace quillory
