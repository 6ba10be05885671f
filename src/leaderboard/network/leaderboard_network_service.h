#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "leaderboard/network/leaderboard_endpoint.h"
#include "leaderboard/records/score_records.h"
#include "leaderboard/records/season_records.h"
#include "leaderboard/retry/add_score_info.h"
#include "leaderboard/retry/score_backlog.h"

namespace quillory {

// Which seasons a player is after.
struct SeasonQuery {
  std::string gameId;
  LeaderboardType leaderboardType;
  std::vector<Filter> filters;
  bool isStrictFilteringEnabled;

  bool operator==(const SeasonQuery&) const = default;
};

// The operations of the leaderboard web service. It logs nobody in and throws every failure; a refusal inside a reply
// is no failure, and is for the caller to judge.
class LeaderboardNetworkService {
 public:
  LeaderboardNetworkService(const LeaderboardEndpoint& endpoint, CacheConfig retryCache, const IoService& ioService);

  // These two keep only the seasons that match the query.
  Task<GetActiveSeasonsResponse> GetActiveSeasonsAsync(SeasonQuery query, CancellationToken token);
  Task<GetNextSeasonsResponse> GetNextSeasonsAsync(SeasonQuery query, CancellationToken token);
  Task<GetSeasonResponse> GetSeasonAsync(std::string gameId, int seasonId, CancellationToken token);
  Task<GetRewardConfigurationResponse> GetRewardConfigurationAsync(std::string gameId, int rewardConfigurationId,
                                                                   CancellationToken token);

  // The best score first, and of equal scores the one played later.
  Task<GetCurrentGroupResponse> GetCurrentGroupAsync(std::string gameId, int seasonId, CancellationToken token);
  Task<GetUserStatusResponse> GetUserStatusAsync(std::string gameId, std::optional<int> seasonId,
                                                 CancellationToken token);
  // The winner first.
  Task<GetLastPeriodResultResponse> GetLastPeriodResultAsync(std::string gameId, int seasonId, CancellationToken token);
  Task<SetResultDisplayedResponse> SetResultDisplayedAsync(std::string gameId, int seasonId, CancellationToken token);

  // Sends the increase to each season in turn. At a failure it stores what is undelivered, then throws.
  Task<std::map<int, AddScoreResponse>> AddScoreAsync(std::string gameId, std::vector<int> seasonIds, double score,
                                                      CancellationToken token);
  // Keeps a score until the next send, saved at once or with the caller's batch.
  void RecordScore(int score);
  bool HasRecordedScore() const;
  // Recorded, or in the backlog for the logged-in user.
  bool HasWaitingScore() const;
  // Moves the recorded score into the backlog, for each season, then sends the backlog. The replies are those of the
  // seasons that a request reached.
  Task<std::map<int, AddScoreResponse>> SendRecordedScoreAsync(std::string gameId, std::vector<int> seasonIds,
                                                               CancellationToken token);
  // Does nothing while a score is being sent.
  Task<> RetryFailedAddScores(CancellationToken token = {});
  // Raised by every reply that accepts a score, whether it was sent now or from the backlog.
  Event<>& ScoreAcceptedEvent() { return onScoreAccepted; }

 private:
  template <class Reply>
  Task<Reply> PostForUser(const char* path, const std::string& gameId, std::optional<int> seasonId,
                          CancellationToken token) const;
  Task<AddScoreResponse> AddScore(std::string gameId, int seasonId, double score, CancellationToken token);
  Task<> SendTotal(std::map<int, AddScoreResponse>* replies, AddScoreInfo total, CancellationToken token);
  // False while the preferences fail to save what these two changed.
  bool SettleRecordedScore();
  bool MoveRecordedScore(const std::string& gameId, const std::vector<int>& seasonIds);

  LeaderboardEndpoint endpoint;
  ScoreBacklog<AddScoreInfo> backlog;
  Event<> onScoreAccepted;
  bool isSendingScore = false;
  bool isGettingUserStatus = false;
};

}  // namespace quillory
