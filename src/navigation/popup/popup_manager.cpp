/*
 * Keeps at most one popup in front and works through queued commands, which HandleCommands takes
 * one at a time at the end of a frame. Add queues a popup; when its turn comes it is shown, waits,
 * or has the front popup paused for it. Remove acts at once: it drops the token's queued commands,
 * reports the closing and passes the front on. A command may therefore meet a different front from
 * the one it was queued for, and Execute and the methods it calls test for that.
 */
#include "navigation/popup/popup_manager.h"

#include <algorithm>

#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/tasks/frame_loop.h"
#include "platform/tasks/waits.h"
#include "platform/widgets/button.h"

namespace quillory {
namespace {

PopupPriority PriorityOf(const PopupState& state) { return state.entity->Priority(); }

std::optional<PopupState> TakeOut(std::vector<PopupState>& list, PopupToken token) {
  const auto found = std::ranges::find(list, token, &PopupState::token);
  if (found == list.end()) return std::nullopt;
  const PopupState state = *found;
  list.erase(found);
  return state;
}

}  // namespace

Task<> PopupManager::HandleCommands(CancellationToken cancellationToken) {
  for (;;) {
    co_await EventAwaiter<>(FrameLoop::Instance().At(FramePoint::EndOfFrame), cancellationToken,
                            [this] { return !commands.empty(); });
    // Copied and popped before it runs, since Announce may erase from the queue meanwhile.
    const Command command = commands.front();
    commands.pop_front();
    try {
      co_await Execute(command, cancellationToken);
    } catch (...) {
      // Cancellation ends the loop; another error is logged and its popup leaves the front, so the
      // queue goes on.
      cancellationToken.ThrowIfCancellationRequested();
      Log::Exception(std::current_exception());
      if (IsInFront(command.state.token)) Remove(command.state.token);
    }
  }
}

PopupToken PopupManager::Add(IPopupEntity& entity) {
  if (entity.DuplicationType() == PopupDuplicationType::Merge)
    if (const auto duplicate = FindDuplicate(entity.Id())) return *duplicate;
  const PopupState state{PopupToken::Generate(), &entity, false, Arrivals::OfOpening()};
  commands.push_back({CommandType::Add, state});
  return state.token;
}

std::optional<PopupToken> PopupManager::FindDuplicate(PopupEntityId id) const {
  std::vector<PopupState> known = waitingPopup;
  known.insert(known.end(), pausedPopup.begin(), pausedPopup.end());
  for (const Command& command : commands) known.push_back(command.state);
  if (activePopup) known.push_back(*activePopup);

  std::optional<PopupToken> first;
  for (const PopupState& state : known) {
    if (state.entity->Id() != id) continue;
    if (!first) first = state.token;
    // One opening can be found twice, as the active popup and in its queued Pause, so tokens are
    // compared and not entries.
    if (first != state.token)
      Log::Exception("[PopupManager] - Assertion failed, found multiple Popup {}", EnumName(id));
  }
  return first;
}

// A Show or Add goes ahead if the front is empty or already holds its token, as HandOver arranges;
// otherwise its place is decided again.
Task<> PopupManager::Execute(Command command, CancellationToken cancellationToken) {
  if (command.type == CommandType::Pause)
    Pause(command.state);
  else if (command.type == CommandType::Resume)
    Resume(command.state);
  else if (activePopup && !IsInFront(command.state.token))
    WaitOrPreempt(command.state);
  else
    co_await Show(command.state, cancellationToken);
}

// Normal waits behind Normal, High passes Normal but not High, and Extreme passes even Extreme.
// Pause is queued before Show because the front must be free by the time Show runs.
void PopupManager::WaitOrPreempt(const PopupState& newcomer) {
  const PopupState front = activePopup.value();
  if (PriorityOf(newcomer) != PopupPriority::Extreme && PriorityOf(newcomer) <= PriorityOf(front))
    return waitingPopup.push_back(newcomer);
  commands.push_back({CommandType::Pause, front});
  commands.push_back({CommandType::Show, newcomer});
}

// A popup that the player did not ask for takes no press until it has wholly appeared, and then none for a moment.
Task<> PopupManager::Show(PopupState state, CancellationToken cancellationToken) {
  state.frontSince = Arrivals::Now();
  // Taking the front before loading lets a failure in Load or Open reach Remove as the front
  // popup, so that the front is handed on.
  activePopup = state;
  if (!state.entity->CanOpen(state.token)) co_return Remove(state.token);
  co_await state.entity->Load(state.token, cancellationToken);
  cancellationToken.ThrowIfCancellationRequested();
  const bool leavesInputOpen = state.entity->LeavesInputOpen(state.token);
  if (IsInFront(state.token)) activePopup->leavesInputOpen = leavesInputOpen;
  std::optional<ArrivalWithoutPresses> arriving;
  if (!leavesInputOpen) {
    Button::EndPressesUnderWay();
    if (state.arrival == Arrival::ByItself) arriving.emplace();
  }
  co_await state.entity->Open(state.token, depths.standardDepth + depths.depthStep, state.arrival, cancellationToken);
}

void PopupManager::Pause(const PopupState& state) {
  if (!IsInFront(state.token) || !state.entity->IsAlive(state.token)) return;
  // With backDepth 50, standardDepth 100 and depthStep 10, the first paused popup gets 50 and the
  // second 60; the sixth would get 100 and is held at 90, below the front.
  const int depth = depths.backDepth + depths.depthStep * static_cast<int>(pausedPopup.size());
  state.entity->Pause(state.token, std::min(depth, depths.standardDepth - depths.depthStep));
  pausedPopup.push_back(state);
  activePopup.reset();
}

void PopupManager::Resume(const PopupState& state) {
  if (!IsInFront(state.token)) return;
  activePopup->frontSince = Arrivals::Now();
  state.entity->Resume(state.token, depths.standardDepth + 1);
}

void PopupManager::Remove(PopupToken token) {
  if (IsInFront(token)) {
    const PopupState closed = std::exchange(activePopup, std::nullopt).value();
    // What lay beneath takes no press that began on the popup.
    if (!closed.leavesInputOpen) Button::EndPressesUnderWay();
    Announce(closed);
    return HandOver(closed.leavesInputOpen ? Arrival::Opened : Arrivals::OfLeaving(closed.frontSince));
  }
  auto closed = TakeOut(pausedPopup, token);
  if (!closed) closed = TakeOut(waitingPopup, token);
  if (!closed) return Log::Error("[PopupManager] - Remove inactive {} failed", token.ToString());
  Announce(*closed);
}

void PopupManager::Announce(const PopupState& closed) {
  // Without this, a queued Pause, Show or Resume could act on a popup that has closed.
  std::erase_if(commands, [&](const Command& command) { return command.state.token == closed.token; });
  onClosed.Invoke(closed);
}

// The most recently paused popup comes back, unless one that waits is more urgent. Of equals, the first to wait goes.
// What was covered and comes back to the front follows how the popup left; one that was waiting arrives on its own
// terms.
void PopupManager::HandOver(Arrival uncovered) {
  const auto best = std::ranges::max_element(waitingPopup, {}, PriorityOf);
  if (best != waitingPopup.end() && (pausedPopup.empty() || PriorityOf(*best) > PriorityOf(pausedPopup.back()))) {
    // The front is taken now and not when Show runs, so that a command ahead of it in the queue
    // finds it occupied.
    activePopup = *best;
    commands.push_back({CommandType::Show, *best});
    waitingPopup.erase(best);
    return;
  }
  Arrivals::Arrived(uncovered);
  if (pausedPopup.empty()) return;
  activePopup = pausedPopup.back();
  commands.push_back({CommandType::Resume, pausedPopup.back()});
  pausedPopup.pop_back();
}

}  // namespace quillory
