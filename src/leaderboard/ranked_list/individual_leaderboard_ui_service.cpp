/*
 * Finds the current individual season and has the controller show the player's group in it. The
 * season's id and the reward id of its period come from the configuration service, and a refusal
 * there is translated into the list's own error type before anything is fetched for the list.
 */
#include "leaderboard/ranked_list/individual_leaderboard_ui_service.h"

namespace quillory {
namespace {

using ListError = PrepareToShowCurrentGroupRankedListError;

ListError ToListError(GetCurrentSeasonInfoError error) {
  using enum GetCurrentSeasonInfoError;
  // The last three codes are cast by number, so both enums must give them the same values. The
  // others are matched by name, as NoActiveSeason becomes SeasonNotFound.
  switch (error) {
    case GameIdNotFound:
      return ListError::GameIdNotFound;
    case NoActiveSeason:
      return ListError::SeasonNotFound;
    case NoActivePeriod:
      return ListError::NoActivePeriod;
    case UserNotEligible:
    case ServiceUnavailable:
    case InnerException:
      return static_cast<ListError>(error);
  }
  throw std::invalid_argument(fmt::format("Unknown error code {}", std::to_underlying(error)));
}

}  // namespace

Task<CurrentGroupListResult> IndividualLeaderboardUiService::PrepareToShowCurrentGroupRankedListAsync(
    CancellationToken token) const {
  return CatchClientErrors(ShowCurrentSeason(std::move(token)));
}

Task<CurrentGroupListResult> IndividualLeaderboardUiService::ShowCurrentSeason(CancellationToken token) const {
  const auto current = co_await configuration.GetCurrentSeasonInfoAsync(LeaderboardType::Individual, token);
  if (const auto* refusal = current.TryGetErr())
    co_return CurrentGroupListResult::Err({ToListError(refusal->error), refusal->innerException});
  const auto& period = current.Value().currentPeriod;
  // A season can be found and still have no period, and without one there is no reward id to pass
  // on.
  if (!period) co_return CurrentGroupListResult::Err({ListError::NoActivePeriod, {}});
  co_return co_await controller.PrepareToShowCurrentGroupRankedList(current.Value().season.id, period->rewardId, token);
}

}  // namespace quillory
