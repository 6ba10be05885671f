#pragma once

#include <map>

#include "platform/core/process.h"
#include "platform/tasks/waits.h"
#include "play/model/grid_data.h"

namespace quillory {

class GameplayMenu;

// A switch of the debug panel that the released game does not honour.
struct GameplaySkip {
  static GameplaySkip& Instance() { return Process::Current().Get<GameplaySkip>(); }
  static Task<> WaitForSkipGameplay(CancellationToken token) { return Never(std::move(token)); }

  bool skip = false;
};

// Another such switch.
namespace GameplayDebugOptions {
inline bool IsDefinitionHelperActive() { return false; }
inline void SetDefinitionHelperActive(bool) {}
}  // namespace GameplayDebugOptions

// Plays a grid by itself for a screen capture, through the same inputs as a player, with the mistakes that a tester
// has planted.
class GameplayDebugHooks {
 public:
  explicit GameplayDebugHooks(GameplayMenu& screen) : screen(screen) {}

  // The letters to type in place of the answer. "Current" is the selected square.
  void DebugChangeCurrentLetter(char16_t letter);
  void DebugResetCurrentLetterInChangedLetters();
  // What the auto-play would type there, or 0.
  char16_t DebugGetCurrentLetter() const;
  void DebugClearChangedWord() { changedLetters.clear(); }
  // Shows each in its square for a moment.
  void DebugShowChangedLetters();
  // For the screen's reset, after which the squares belong to another grid.
  void ResetDebugChangedLetters();

  // Runs until every square holds a letter. The selection must be on the first empty square of its word.
  void DebugAutoPlay(CancellationToken token);
  void CancelDebugAutoPlay() { std::exchange(autoPlayTokenSource, CancellationSource()).Cancel(); }
  // An input of the screen that acts as the right arrow.
  Task<> DebugWaitForFakeNavigateRight(CancellationToken token);

  Seconds debugStartDelay = 1s;
  Seconds debugAutoPlayDelayLetter = 100ms;
  Seconds debugAutoPlayDelayValidWord = 300ms;
  Seconds debugAutoPlayDelayWrongWord = 300ms;

 private:
  struct ReadingOrder {
    bool operator()(GridPosition a, GridPosition b) const { return std::pair(a.y, a.x) < std::pair(b.y, b.x); }
  };

  Task<> DebugHighlightLetter(GridPosition position, char16_t letter, CancellationToken token);
  Task<> DebugAutoPlayTask(CancellationToken stopToken);
  Task<> TypeCurrentLetter(CancellationToken token);
  Task<> LeaveCompletedWords(CancellationToken token);
  Task<> WaitForScreen(CancellationToken token) const;

  GameplayMenu& screen;
  std::map<GridPosition, char16_t, ReadingOrder> changedLetters;
  CancellationSource highlightTokenSource;
  CancellationSource autoPlayTokenSource;
  Channel<bool> navigateRight;
};

}  // namespace quillory
