#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "navigation/popup/popup_entity.h"
#include "platform/widgets/arrivals.h"

namespace quillory {

// One opening known to the manager.
struct PopupState {
  PopupToken token;
  IPopupEntity* entity = nullptr;
  // Known once the popup has loaded.
  bool leavesInputOpen = false;
  // How it came to be asked for, and since when it has been in front.
  Arrival arrival = Arrival::ByItself;
  Seconds frontSince{};
};

using PopupClosedData = PopupState;

struct PopupDepths {
  // The base of the popup in front, the base of those pushed behind it, and the step between them.
  int standardDepth = 0;
  int backDepth = 0;
  int depthStep = 10;
};

// Decides which popup is in front, which wait for their turn and which are pushed behind a more urgent one.
//
// It carries out one command per frame. Much can happen while a command is queued, so each looks at the front again
// when its turn comes; that is what makes every token close exactly once.
class PopupManager : public IPopupManager {
 public:
  explicit PopupManager(PopupDepths depths) : depths(depths) {}

  // The command loop; it runs until it is cancelled.
  Task<> HandleCommands(CancellationToken cancellationToken);

  PopupToken Add(IPopupEntity& entity);
  void Remove(PopupToken token) override;

  // Whether no popup is open or on its way.
  bool IsIdle() const { return !activePopup && commands.empty(); }

  Event<PopupClosedData> onClosed;

 private:
  enum class CommandType { Resume, Pause, Show, Add };

  struct Command {
    CommandType type;
    PopupState state;
  };

  std::optional<PopupToken> FindDuplicate(PopupEntityId id) const;
  Task<> Execute(Command command, CancellationToken cancellationToken);
  void WaitOrPreempt(const PopupState& newcomer);
  Task<> Show(PopupState state, CancellationToken cancellationToken);
  void Pause(const PopupState& state);
  void Resume(const PopupState& state);
  void Announce(const PopupState& closed);
  // What the popup that left uncovered, unless another popup takes the front.
  void HandOver(Arrival uncovered);
  bool IsInFront(PopupToken token) const { return activePopup && activePopup->token == token; }

  PopupDepths depths;
  std::deque<Command> commands;
  std::vector<PopupState> waitingPopup;
  std::vector<PopupState> pausedPopup;
  std::optional<PopupState> activePopup;
};

}  // namespace quillory
