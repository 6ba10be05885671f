#include "play/gameplay/gameplay_debug_hooks.h"

#include "play/gameplay/gameplay_menu.h"
#include "play/model/grid_provider.h"

namespace quillory {
namespace {

constexpr Seconds HighlightDuration = 2s;
// The keyboard takes a fake letter at its next look, not at once.
constexpr int FramesToTakeLetter = 3;

GridData& Grid() { return GridProvider::Instance().Grid(); }

bool IsLetterSquare(GridPosition position) { return GridProvider::Instance().HasGrid() && Grid().IsLetter(position); }

}  // namespace

void GameplayDebugHooks::DebugChangeCurrentLetter(char16_t letter) {
  const GridPosition position = screen.CurrentLetterPosition();
  if (IsLetterSquare(position) && Grid().GetValidCharAttPos(position) != letter) changedLetters[position] = letter;
}

void GameplayDebugHooks::DebugResetCurrentLetterInChangedLetters() {
  changedLetters.erase(screen.CurrentLetterPosition());
}

char16_t GameplayDebugHooks::DebugGetCurrentLetter() const {
  const GridPosition position = screen.CurrentLetterPosition();
  if (!IsLetterSquare(position)) return 0;
  const auto changed = changedLetters.find(position);
  return changed != changedLetters.end() ? changed->second : Grid().GetValidCharAttPos(position).value_or(0);
}

void GameplayDebugHooks::DebugShowChangedLetters() {
  for (const auto& [position, letter] : changedLetters)
    if (!Grid().IsValidated(position))
      screen.Tasks().Spawn(DebugHighlightLetter(position, letter, highlightTokenSource.Token()));
}

void GameplayDebugHooks::ResetDebugChangedLetters() {
  // The fresh source is in place before the old one is cancelled, so the running highlights stop
  // while later ones get a live token.
  std::exchange(highlightTokenSource, CancellationSource()).Cancel();
  changedLetters.clear();
}

Task<> GameplayDebugHooks::DebugHighlightLetter(GridPosition position, char16_t letter, CancellationToken token) {
  SquareExposer& square = screen.GridView().GetSquareExposer(position);
  square.SetLetter(letter);
  square.SetLetterVisualState(LetterExposer::Wrong, true);
  co_await Delay(HighlightDuration, token);
  // The selection may have moved during the delay, so the state is worked out now. The letter is
  // likewise read back from the grid, which keeps one typed in the meantime.
  const bool selected = GridData::IsLetterPartOfWord(screen.CurrentWordDefinition(), position);
  square.SetLetter(Grid().GetSquare(position).letter);
  square.SetLetterVisualState(selected ? LetterExposer::SquareSelected : LetterExposer::NotSelected, true);
}

Task<> GameplayDebugHooks::DebugWaitForFakeNavigateRight(CancellationToken token) {
  // Drops moves written while nothing was waiting; a stale one would complete this wait at once.
  navigateRight.Clear();
  co_await navigateRight.ReadAsync(token);
}

void GameplayDebugHooks::DebugAutoPlay(CancellationToken token) {
  screen.Tasks().Spawn(FirstOf(WaitUntil([] { return Grid().IsCompleted(); }, token), DebugAutoPlayTask(token)));
}

Task<> GameplayDebugHooks::DebugAutoPlayTask(CancellationToken stopToken) {
  // The run stops on the caller's token or on CancelDebugAutoPlay, whichever comes first.
  const CancellationSource run(stopToken, autoPlayTokenSource.Token());
  const CancellationToken token = run.Token();
  if (Grid().GetFirstNotFieldLetterFromWord(screen.CurrentWordDefinition()) != screen.CurrentLetterPosition())
    co_return Log::Error("Can't autoplay when the start letter is not the first letter of the word");

  co_await Delay(debugStartDelay, token);
  while (!Grid().IsAllLettersFilled()) {
    co_await WaitForScreen(token);
    // Taken before typing, because the letter may move the selection to another word. The
    // definition is then fetched again by this index, so that it tells whether the letter
    // completed and validated the word.
    const int wordIndex = screen.CurrentWordDefinition().wordIndex;
    co_await TypeCurrentLetter(token);
    const GridWordDefinition word = Grid().GetDefinition(wordIndex);
    if (!Grid().IsWordCompleted(word)) continue;
    co_await Delay(word.isValidated ? debugAutoPlayDelayValidWord : debugAutoPlayDelayWrongWord, token);
    co_await LeaveCompletedWords(token);
  }
}

Task<> GameplayDebugHooks::TypeCurrentLetter(CancellationToken token) {
  screen.KeyboardView().SendFakeLetter(DebugGetCurrentLetter());
  co_await DelayFrames(FramesToTakeLetter, token);
  co_await Delay(debugAutoPlayDelayLetter, token);
}

// A busy screen drops its inputs, so each move waits its turn.
Task<> GameplayDebugHooks::LeaveCompletedWords(CancellationToken token) {
  for (;;) {
    co_await WaitForScreen(token);
    // Crossing words can complete the next word too, so the arrow is sent until the current word
    // still lacks something. On a full grid no such word is left, and without the first test the
    // loop would not end.
    if (Grid().IsAllLettersFilled() || !Grid().IsWordCompleted(screen.CurrentWordDefinition())) co_return;
    navigateRight.Write(true);
  }
}

Task<> GameplayDebugHooks::WaitForScreen(CancellationToken token) const {
  return WaitUntil([this] { return screen.IsWaitingForAction(); }, std::move(token));
}

}  // namespace quillory
