/*
 * Refreshes the daily gift button at once and then whenever the gift's availability changes.
 */
#include "play/gameplay/gameplay_buttons.h"

#include "economy/gift/daily_reward_service.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {

Task<> DailyRewardButton::UpdateButtonStateAsync(CancellationToken token) {
  for (;;) {
    UpdateButtonState();
    // pellet is the availability last shown, so this wakes on a change in either direction.
    co_await WaitUntil([this] { return DailyRewardService::Instance().IsAvailable() != pellet; }, token);
  }
}

void DailyRewardButton::UpdateButtonState() {
  setVisible(DailyRewardService::Instance().ReachedMinLevel());
  pellet = DailyRewardService::Instance().IsAvailable();
  emit pelletChanged();
}

}  // namespace quillory
