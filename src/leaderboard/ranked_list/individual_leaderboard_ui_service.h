#pragma once

#include "leaderboard/leaderboard_wrapper.h"
#include "leaderboard/ranked_list/ranked_list_controller.h"
#include "ui/lists/item_async_list_adapter.h"

namespace quillory {

// Fills one list with the ranking of the player's group, the player's own row being the sticky one.
class IndividualLeaderboardUiService {
 public:
  // The game says what a row is: `createItemModel` makes its model from a `RankedMember`. Throws `std::logic_error`
  // until the leaderboard and user clients are built.
  template <class TView, class TModel, std::invocable<const RankedMember&> Factory>
  IndividualLeaderboardUiService(StickyItemAsyncListAdapter<TView, TModel>& listAdapter, Factory createItemModel)
      : controller([&listAdapter, createItemModel](const std::vector<RankedMember>& members, std::optional<int> own) {
          std::vector<TModel> models;
          std::ranges::transform(members, std::back_inserter(models), createItemModel);
          listAdapter.RepopulateList(std::move(models), own);
        }) {}

  // Logs in when it has to, and never throws. A failure leaves the list as it was.
  Task<CurrentGroupListResult> PrepareToShowCurrentGroupRankedListAsync(CancellationToken token) const;

 private:
  Task<CurrentGroupListResult> ShowCurrentSeason(CancellationToken token) const;

  IndividualLeaderboardRankedListController controller;
  ILeaderboardConfigurationService& configuration = LeaderboardWrapper::ConfigurationService();
};

}  // namespace quillory
