/*
 * Opens the league presentation with the time left in the current period and closes it on the
 * continue button. ShowPopup checks the league state first and passes the remaining time as popup
 * data, which Loaded picks up by its token.
 */
#include "leagues/popups/league_not_in_group_popup.h"

#include "economy/popups/popup_input.h"
#include "leagues/league_manager.h"
#include "navigation/navigation_manager.h"
#include "ui/widgets/time_span_text.h"

namespace quillory {
namespace {

Result<void> Refusal(const char* reason) {
  return Result<void>::Err(std::make_exception_ptr(std::runtime_error(reason)));
}

}  // namespace

Task<Result<void>> LeagueNotInGroupPopup::ShowPopup(CancellationToken cancellationToken) {
  const LeaderboardInfo& info = LeagueManager::Instance().Info();
  // Both refusals come before navigation, so the caller gets an error and no popup opens. The
  // second is needed because a state can have a value and still hold no period.
  if (!info.HasValue()) co_return Refusal("Try to open league presentation popup LeagueManager.Instance.Info is null");
  if (!info.currentPeriodData.HasValue())
    co_return Refusal(" Try to open league presentation popup when CurrentPeriodData is null");
  co_await NavigationManager::Instance().ShowAndWaitForPopupClosedAsync(
      PopupEntityId::LeagueNotInGroupPopup, LeaguePresentationPopupInfo{info.currentPeriodData.TimeLeft()},
      cancellationToken);
  co_return Result<void>::Ok();
}

void LeagueNotInGroupPopup::Loaded(PopupEntityId id, PopupToken token) {
  const auto input = PopupDataManager<LeaguePresentationPopupInfo>::Instance().GetData(token);
  // The countdown runs beside the popup instead of being awaited, so loading goes on. Its token
  // ties it to the popup's lifetime, as it writes to a widget of that popup.
  tasks.Spawn(TimeSpanLocalisationHelper::Instance().UpdateTimeSpanTextAsync(input.remainingTime, 2, remainingTimeText,
                                                                             LifeTimeToken()));
  PopupWithAnimationExposer::Loaded(id, token);
}

Task<> LeagueNotInGroupPopup::Lifetime(PopupToken, CancellationToken cancellationToken) {
  co_await continueButton->OnClickAsync(cancellationToken);
  PopupInput::ClickFeedBack();
}

}  // namespace quillory
