/*
 * Turns a group's scores or the result of the last period into rows and shows them. Both paths
 * fetch their data, check the status, number the members by position and end in Show, which adds
 * names and pictures and then calls showRows once. That call comes last, so a failure or a
 * cancellation before it leaves the shown rows untouched. The public methods wrap the coroutines
 * in CatchClientErrors, which is why the private ones may simply throw.
 */
#include "leaderboard/ranked_list/ranked_list_controller.h"

#include "gameservices/user/user_service_builder.h"
#include "leaderboard/leaderboard_service_builder.h"
#include "platform/tasks/combinators.h"

namespace quillory {
namespace {

using Controller = IndividualLeaderboardRankedListController;

// Gives a copy of the value, or nothing when the key is missing. Unlike operator[], it adds no
// entry to the table.
template <class Key, class Value>
std::optional<Value> EntryOf(const std::map<Key, Value>& table, const Key& key) {
  return table.contains(key) ? std::optional(table.at(key)) : std::nullopt;
}

// Must be asked before the member is added: with no members yet it gives 1, with two it gives 3.
int NextRank(const std::vector<RankedMember>& members) { return static_cast<int>(members.size()) + 1; }

}  // namespace

Controller::IndividualLeaderboardRankedListController(ShowRowsFunc showRows)
    : showRows(std::move(showRows)),
      network(LeaderboardServiceBuilder::LeaderboardNetworkService()),
      authentication(UserServiceBuilder::AuthenticationNetworkService()),
      profiles(UserServiceBuilder::UserNetworkService()),
      getUserDisplayNameIfEmptyFunc(UserDelegateManager::Instance().getUserDisplayNameIfEmptyFunc),
      getUserDisplayNameIfBadBehaviourFunc(UserDelegateManager::Instance().getUserDisplayNameIfBadBehaviourFunc) {}

Task<CurrentGroupListResult> Controller::PrepareToShowCurrentGroupRankedList(int seasonId,
                                                                             std::optional<int> rewardConfigurationId,
                                                                             CancellationToken token) const {
  return CatchClientErrors(ShowCurrentGroup(seasonId, rewardConfigurationId, std::move(token)));
}

Task<LastPeriodListResult> Controller::PrepareToShowLastPeriodResultRankedList(int seasonId,
                                                                               CancellationToken token) const {
  return CatchClientErrors(ShowLastPeriod(seasonId, std::move(token)));
}

Task<CurrentGroupListResult> Controller::ShowCurrentGroup(int seasonId, std::optional<int> rewardConfigurationId,
                                                          CancellationToken token) const {
  using enum GetGroupScoreStatus;
  const RewardTable rewards = co_await ReadRewards(rewardConfigurationId, token);
  const auto group = co_await network.GetCurrentGroupAsync(authentication.GetGameId(), seasonId, token);
  // Lets only known statuses through to the cast below, which keeps the number and so needs both
  // enums to agree on it. An unknown one throws instead of becoming a meaningless error code.
  if (group.status < Ok || group.status > NoActivePeriod) ThrowUnknown("GetGroupScoreStatus", group.status);
  if (group.status != Ok)
    co_return CurrentGroupListResult::Err({static_cast<PrepareToShowCurrentGroupRankedListError>(group.status), {}});

  std::vector<RankedMember> members;
  for (const UserScore& entry : group.groupScores) {
    // The network service has sorted the group, so the position is the rank. Members with equal
    // scores still get different ranks, such as 1 and 2, and with them the rewards of those ranks.
    const int rank = NextRank(members);
    members.push_back({rank, entry.userId, entry.score, entry.lastPlayedTimestamp, EntryOf(rewards, rank)});
  }
  co_await Show(std::move(members), token);
  co_return CurrentGroupListResult::Ok();
}

Task<LastPeriodListResult> Controller::ShowLastPeriod(int seasonId, CancellationToken token) const {
  const auto result = co_await network.GetLastPeriodResultAsync(authentication.GetGameId(), seasonId, token);
  // Having nothing to show is an expected answer with its own error, while any other status but Ok
  // is thrown as unknown.
  if (result.status == PeriodResultStatus::NoResultToDisplay)
    co_return LastPeriodListResult::Err({PrepareToShowLastPeriodResultRankedListError::NoResultToDisplay, {}});
  if (result.status != PeriodResultStatus::Ok) ThrowUnknown("PeriodResultStatus", result.status);

  std::vector<RankedMember> members;
  members.reserve(result.scores.size());
  // The rank in the reply has served for sorting only, and the rows are numbered afresh: replied
  // ranks 1, 1 and 3 are shown as 1, 2 and 3. Show depends on this when it turns a rank into a row
  // index.
  for (const RankedScore& entry : result.scores)
    members.push_back(
        {.rank = NextRank(members), .userId = entry.userId, .score = entry.score, .reward = entry.reward});
  co_await Show(std::move(members), token);
  co_return LastPeriodListResult::Ok();
}

Task<Controller::RewardTable> Controller::ReadRewards(std::optional<int> rewardConfigurationId,
                                                      CancellationToken token) const {
  RewardTable rewards;
  // Without a configuration no request is made, and the empty table leaves every member without a
  // reward.
  if (!rewardConfigurationId) co_return rewards;
  const auto configuration =
      co_await network.GetRewardConfigurationAsync(authentication.GetGameId(), *rewardConfigurationId, token);
  // emplace reports false for a rank that is already in the table. Two rewards for one rank stop
  // the whole list, rather than letting the order of the items decide which one is shown.
  for (const RewardItem& item : configuration.rewardItems)
    if (!rewards.emplace(item.rank, item.reward).second)
      throw std::invalid_argument(fmt::format("Rank {} has two rewards", item.rank));
  co_return rewards;
}

Task<> Controller::Show(std::vector<RankedMember> members, CancellationToken token) const {
  std::vector<std::string> userIds;
  userIds.reserve(members.size());
  for (const RankedMember& member : members) userIds.push_back(member.userId);
  std::map<std::string, UserInfo> known;
  // Collected by user id, so the profiles may come in any order or be missing for some members.
  for (const UserInfo& profile : co_await profiles.GetUsersInfoAsync(authentication.GetGameId(), userIds, token))
    known[profile.userId] = profile;

  std::vector<Task<>> rows;
  rows.reserve(members.size());
  // Each row task writes through a pointer into members, so the vector must not grow or move until
  // WhenAll has finished.
  for (RankedMember& member : members) rows.push_back(Identify(&member, EntryOf(known, member.userId), token));
  co_await WhenAll(std::move(rows));
  // Names can take a while to arrive, so the token is checked once more before the rows are shown.
  token.ThrowIfCancellationRequested();

  // Ranks run from 1 without gaps, so rank 3 is row index 2. A player who is not among the members
  // gives no index, and the rows are shown all the same.
  const auto own = std::ranges::find(members, authentication.GetUserId(), &RankedMember::userId);
  showRows(members, own == members.end() ? std::nullopt : std::optional(own->rank - 1));
}

// A member without a profile is named like one who has not chosen a name.
Task<> Controller::Identify(RankedMember* member, std::optional<UserInfo> profile, CancellationToken token) const {
  // Without a profile the picture id keeps its default, and the name is still worked out from the
  // user id.
  if (profile) member->pictureId = profile->picture;
  member->displayName = co_await UserNameHelper::GetUserName(
      getUserDisplayNameIfEmptyFunc, getUserDisplayNameIfBadBehaviourFunc, authentication.GetUserId(),
      profile.value_or(UserInfo{member->userId, "", ""}), token);
}

}  // namespace quillory
