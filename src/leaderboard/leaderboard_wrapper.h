#pragma once

#include <optional>
#include <string>

#include "leaderboard/records/score_records.h"
#include "leaderboard/service/leaderboard_errors.h"
#include "leaderboard/service/season_results.h"

// What the game asks of the leaderboard client. Each operation logs in when it has to, and every failure, a
// cancellation included, comes back as an error.
namespace quillory {

using CurrentSeasonResult = ClientResult<GetCurrentSeasonInfoResult, GetCurrentSeasonInfoError>;
using NextSeasonResult = ClientResult<NextSeason, GetNextSeasonInfoError>;

// Both operations throw `std::out_of_range`, at the call, for a type that does not exist.
class ILeaderboardConfigurationService {
 public:
  virtual ~ILeaderboardConfigurationService() = default;

  // Of several seasons that match the player, the one that the service lists first.
  virtual Task<CurrentSeasonResult> GetCurrentSeasonInfoAsync(LeaderboardType type, CancellationToken token) = 0;
  virtual Task<NextSeasonResult> GetNextSeasonInfoAsync(LeaderboardType type, CancellationToken token) = 0;
};

struct CurrentGroupUserInfo {
  // From 1.
  int rank = 0;
  double score = 0;

  std::string ToString() const { return fmt::format("Rank: {}, Score: {}", rank, score); }
};

using MarkResult = ClientResult<void, SetResultDisplayedError>;
using GroupUserInfoResult = ClientResult<CurrentGroupUserInfo, GetCurrentGroupUserInfoError>;

class IIndividualLeaderboardService {
 public:
  virtual ~IIndividualLeaderboardService() = default;

  // Adds to every running season, and succeeds when the current one accepts. What is lost on the way is sent later.
  virtual Task<ClientResult<AddScoreResponse>> IncreaseScoreAsync(double amount, CancellationToken token) = 0;
  // Keeps a score on the disk until it is sent, so that the caller can save it in one write with what earned it.
  virtual void RecordScore(int score) = 0;
  // Sends what was recorded, with what waits for another try, and succeeds when the current season accepts it now or
  // nothing of the player's waits any more.
  virtual Task<ClientResult<void>> SendRecordedScoreAsync(CancellationToken token) = 0;
  // Raised by every reply that accepts a score, also one sent later. Any of them may be the one that placed the player
  // in a group: the reply that said so can have been lost while the score counted.
  virtual Event<>& ScoreAcceptedEvent() = 0;
  // Without an id, for the current season if there is one.
  virtual Task<ClientResult<GetUserStatusResponse>> GetUserStatusAsync(std::optional<int> seasonId,
                                                                       CancellationToken token) = 0;
  // A reply without a result is a success too.
  virtual Task<ClientResult<GetLastPeriodResultResponse>> GetLastPeriodResultAsync(int seasonId,
                                                                                   CancellationToken token) = 0;
  virtual Task<MarkResult> SetResultDisplayedAsync(int seasonId, CancellationToken token) = 0;
  virtual Task<GroupUserInfoResult> GetCurrentGroupUserInfoAsync(CancellationToken token) = 0;
};

// Both throw `std::logic_error` until `LeaderboardServiceBuilder` has built the client.
namespace LeaderboardWrapper {

ILeaderboardConfigurationService& ConfigurationService();
IIndividualLeaderboardService& IndividualLeaderboardService();

}  // namespace LeaderboardWrapper
}  // namespace quillory
