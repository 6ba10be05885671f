/*
 * Builds the rewards list when the popup loads, then waits for its dismissal. The rows are put
 * together in display order: a title and the medals, then a title and the badges. TemplateFor
 * chooses the layout for a model, and FillRow passes the model on to the row's own Configure.
 */
#include "leagues/popups/rewards/reward_presentation_popup.h"

#include "economy/popups/popup_input.h"
#include "feedback/external_links.h"
#include "leagues/rank/point_base_ranking_service.h"
#include "navigation/navigation_manager.h"
#include "platform/text/localization.h"

namespace quillory {
namespace {

using Rows = std::vector<RewardListItemModel>;

void AddMedalsToConfig(Rows& rows) {
  using enum LeagueMedalsType;
  std::vector<RewardMedalsConfig> medals;
  for (const LeagueMedalsType type : {FirstPlace, SecondPlace, ThirdPlace})
    medals.push_back({type, LeagueMedalsService::GetUserLeaderboardMedals(type)});
  rows.emplace_back(Localize("Rewards_MedalTitle"));
  rows.emplace_back(std::move(medals));
}

void AddBadgeToConfig(Rows& rows) {
  const std::vector<PointRankConfig> rungs = PointBaseRankingService::Instance().GetAllUnlockedRanks();
  rows.emplace_back(Localize("Rewards_BadgeTitle"));
  // The rungs come lowest first, so walking backwards puts the highest on top. Seven unlocked
  // rungs make rows of 7-6-5, 4-3-2 and 1.
  for (auto first = rungs.rbegin(); first != rungs.rend();) {
    // Stops at rend when fewer than three rungs are left; a fixed step of three would run past the
    // vector.
    const auto last = std::ranges::next(first, RewardListItemBehaviour::BadgesPerRow, rungs.rend());
    rows.emplace_back(std::vector(std::exchange(first, last), last));
  }
}

Task<> FillRow(RewardListItemBehaviour* row, RewardListItemModel model, CancellationToken) {
  co_return row->Configure(model);
}

}  // namespace

Task<> RewardPresentationPopup::ShowPopup(CancellationToken cancellationToken) {
  return NavigationManager::Instance().ShowAndWaitForPopupClosedAsync(PopupEntityId::RewardPresentationPopup,
                                                                      std::move(cancellationToken));
}

void RewardPresentationPopup::Loaded(PopupEntityId id, PopupToken token) {
  PopupWithAnimationExposer::Loaded(id, token);
  Rows rows;
  AddMedalsToConfig(rows);
  AddBadgeToConfig(rows);
  rewardsListAdapter.emplace(*list, std::bind_front(&RewardPresentationPopup::TemplateFor, this), FillRow);
  rewardsListAdapter->RepopulateList(std::move(rows));
}

QQmlComponent& RewardPresentationPopup::TemplateFor(const RewardListItemModel& model) const {
  if (std::holds_alternative<std::string>(model)) return *titleTemplate;
  return std::holds_alternative<std::vector<RewardMedalsConfig>>(model) ? *leagueMedalTemplate : *badgeTemplate;
}

Task<> RewardPresentationPopup::Lifetime(PopupToken, CancellationToken cancellationToken) {
  // Held in a local for the length of the wait below. Help opens the FAQ without ending the popup.
  const Subscription help = faqButton->onClick.Subscribe([] { FaqService::Instance().OpenRewardFAQ(); });
  co_await PopupInput::WaitForDismissal(this, closeButton, cancellationToken);
}

}  // namespace quillory
