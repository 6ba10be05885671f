#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gameservices/client_error.h"
#include "gameservices/user/profile/user_network_service.h"
#include "gameservices/user/user_delegates.h"
#include "leaderboard/network/leaderboard_network_service.h"

namespace quillory {

// From 2 to 8 these are the refusals of `GetGroupScoreStatus`.
enum class PrepareToShowCurrentGroupRankedListError {
  GameIdNotFound = 1,
  SeasonNotFound = 2,
  GroupNotFound = 3,
  PeriodFinished = 4,
  SeasonFinished = 5,
  InvalidConfiguration = 6,
  UserHasNotPlayedThisPeriod = 7,
  NoActivePeriod = 8,
  UserNotEligible = 997,
  ServiceUnavailable = 998,
  InnerException = 999,
};

enum class PrepareToShowLastPeriodResultRankedListError {
  NoResultToDisplay = 2,
  UserNotEligible = 997,
  ServiceUnavailable = 998,
  InnerException = 999,
};

template <>
inline constexpr int EnumLimit<PrepareToShowCurrentGroupRankedListError> = ClientErrorLimit;
template <>
inline constexpr int EnumLimit<PrepareToShowLastPeriodResultRankedListError> = ClientErrorLimit;

using CurrentGroupListResult = ClientResult<void, PrepareToShowCurrentGroupRankedListError>;
using LastPeriodListResult = ClientResult<void, PrepareToShowLastPeriodResultRankedListError>;

// All that the web services know of one row of a ranking.
struct RankedMember {
  // From 1.
  int rank = 0;
  std::string userId;
  double score = 0;
  // -1 in the ranking of a finished period.
  std::int64_t lastPlayedTimestamp = -1;
  std::optional<std::string> reward{};
  std::string displayName{};
  std::optional<std::string> pictureId{};
};

// Reads a ranking and the names of its members. It logs nobody in and never throws; a failure shows nothing.
class IndividualLeaderboardRankedListController {
 public:
  using ShowRowsFunc = std::function<void(const std::vector<RankedMember>&, std::optional<int> ownIndex)>;

  // Throws `std::logic_error` until the leaderboard and user clients are built.
  explicit IndividualLeaderboardRankedListController(ShowRowsFunc showRows);

  Task<CurrentGroupListResult> PrepareToShowCurrentGroupRankedList(int seasonId,
                                                                   std::optional<int> rewardConfigurationId,
                                                                   CancellationToken token) const;
  Task<LastPeriodListResult> PrepareToShowLastPeriodResultRankedList(int seasonId, CancellationToken token) const;

 private:
  using RewardTable = std::map<int, std::string>;

  Task<CurrentGroupListResult> ShowCurrentGroup(int seasonId, std::optional<int> rewardConfigurationId,
                                                CancellationToken token) const;
  Task<LastPeriodListResult> ShowLastPeriod(int seasonId, CancellationToken token) const;
  Task<RewardTable> ReadRewards(std::optional<int> rewardConfigurationId, CancellationToken token) const;
  Task<> Show(std::vector<RankedMember> members, CancellationToken token) const;
  Task<> Identify(RankedMember* member, std::optional<UserInfo> profile, CancellationToken token) const;

  ShowRowsFunc showRows;
  LeaderboardNetworkService& network;
  IAuthenticationNetworkService& authentication;
  IUserNetworkService& profiles;
  GetUserDisplayNameFunc getUserDisplayNameIfEmptyFunc;
  GetUserDisplayNameFunc getUserDisplayNameIfBadBehaviourFunc;
};

}  // namespace quillory
