#include "leagues/popups/league_reward_popup.h"

#include "economy/popups/popup_input.h"
#include "economy/wallet/currency_service.h"
#include "leaderboard/leaderboard_wrapper.h"
#include "leagues/popups/league_error_message.h"
#include "leagues/records/league_medals_service.h"
#include "navigation/navigation_manager.h"
#include "platform/core/device.h"
#include "platform/storage/preference_store.h"

namespace quillory {
namespace {

// The result whose mark has been sent and whose reward has not been paid yet: a period has one result.
constexpr std::string_view MarkSentKey = "LeagueResultMarkSent";

std::string MarkOf(const ResultPeriodData& result) { return fmt::format("{}:{}", result.seasonId, result.periodId); }

bool WasMarkSent(const ResultPeriodData& result) {
  return PreferenceStore::Instance().GetString(MarkSentKey) == MarkOf(result);
}

void NoteMarkSent(const ResultPeriodData& result) {
  PreferenceStore::Instance().SetString(MarkSentKey, MarkOf(result));
  PreferenceStore::Instance().Save();
}

void ForgetMarkSent() {
  PreferenceStore::Instance().DeleteKey(MarkSentKey);
  PreferenceStore::Instance().Save();
}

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

  // A mark that an earlier Collect sent was never paid: its reply was lost, or the game was stopped while it waited.
  // The service then answers that the result is already marked, which is the success that it was. The note goes to
  // the disk before the mark, and leaves it with the reward, so nothing is paid twice.
  const bool sentBefore = WasMarkSent(result);
  if (!sentBefore) NoteMarkSent(result);
  SetMarking(true);
  const MarkResult mark = co_await LeaderboardWrapper::IndividualLeaderboardService().SetResultDisplayedAsync(
      result.seasonId, cancellationToken);
  SetMarking(false);
  if (mark.IsOk() || (sentBefore && mark.Error().error == SetResultDisplayedError::AlreadyMarked))
    co_return co_await Collect(cancellationToken);

  cancellationToken.ThrowIfCancellationRequested();
  Log::Error("{}", mark.Error().ToString());
  if (IsFinal(mark.Error().error)) {
    ForgetMarkSent();
    LeagueManager::Instance().AcknowledgeResult();
  }
  co_await ShowLeagueErrorMessage(cancellationToken);
}

void LeagueRewardPopup::SetMarking(bool value) {
  marking = value;
  emit changed();
}

Task<> LeagueRewardPopup::Collect(CancellationToken token) {
  const int before = BalanceExposer::GetCurrentAmount();
  {
    // The hints, the medal and the end of the note go in one write.
    const PreferenceStore::Batch together(PreferenceStore::Instance());
    CurrencyService::Instance().CurrencyTransaction(
        CurrencyType::Hint, result.reward.c, CurrencyUpdateReason::LeagueReward, std::to_string(result.periodId));
    LeagueMedalsService::GiveMedalsForRank(result.position);
    ForgetMarkSent();
  }
  co_await balance->Collect(before, rewardPicture, token);
  LeagueManager::Instance().AcknowledgeResult();
}

}  // namespace quillory
