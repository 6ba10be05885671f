#include "leagues/popups/league_reward_popup.h"

#include "economy/popups/popup_input.h"
#include "economy/wallet/currency_service.h"
#include "leaderboard/leaderboard_wrapper.h"
#include "leagues/popups/league_error_message.h"
#include "leagues/records/league_medals_service.h"
#include "navigation/navigation_manager.h"
#include "platform/core/device.h"

namespace quillory {
namespace {

// Asking again would get the same answer, at every grid.
bool IsFinal(SetResultDisplayedError error) {
  return error == SetResultDisplayedError::AlreadyMarked || error == SetResultDisplayedError::NoResultToMark;
}

}  // namespace

Task<> LeagueRewardPopup::ShowRewardPopup(CancellationToken cancellationToken) {
  const std::optional<ResultPeriodData> result = LeagueManager::Instance().Info().resultPeriodData;
  if (!result) co_return Log::Error("Try to show league reward popup without data");
  if (!Device::Instance().IsInternetReachable()) co_return;
  co_await NavigationManager::Instance().ShowAndWaitForPopupClosedAsync(PopupEntityId::LeagueReward, *result,
                                                                        cancellationToken);
}

void LeagueRewardPopup::Loaded(PopupEntityId id, PopupToken token) {
  result = PopupDataManager<ResultPeriodData>::Instance().GetData(token);
  hintTokenAmount->SetValue(result.reward.c);
  descriptionText->SetValue(result.Rank());
  bannerText->SetValue(result.Rank());
  balance->ShowCurrentAmount();
  // The trophy is the winner's: off the podium, the prize is the stars that earned the place.
  prize = result.position < LeagueMedalsService::PodiumSize ? QString("medal-%1").arg(result.Rank()) : "star";
  placed = result.placed;
  emit changed();
  PopupWithAnimationExposer::Loaded(id, token);
}

Task<> LeagueRewardPopup::Lifetime(PopupToken, CancellationToken cancellationToken) {
  co_await collectButton->OnClickAsync(cancellationToken);
  collectButton->SetInteractable(false);
  PopupInput::ClickFeedBack();

  IIndividualLeaderboardService& service = LeaderboardWrapper::IndividualLeaderboardService();
  const MarkResult mark = co_await service.SetResultDisplayedAsync(result.seasonId, cancellationToken);
  if (mark.IsOk()) co_return co_await Collect(cancellationToken);

  cancellationToken.ThrowIfCancellationRequested();
  Log::Error("{}", mark.Error().ToString());
  if (IsFinal(mark.Error().error)) LeagueManager::Instance().AcknowledgeResult();
  co_await ShowLeagueErrorMessage(cancellationToken);
}

Task<> LeagueRewardPopup::Collect(CancellationToken token) {
  const int before = BalanceExposer::GetCurrentAmount();
  CurrencyService::Instance().CurrencyTransaction(CurrencyType::Hint, result.reward.c,
                                                  CurrencyUpdateReason::LeagueReward, std::to_string(result.periodId));
  LeagueMedalsService::GiveMedalsForRank(result.position);
  co_await balance->Collect(before, rewardPicture, token);
  LeagueManager::Instance().AcknowledgeResult();
}

}  // namespace quillory
