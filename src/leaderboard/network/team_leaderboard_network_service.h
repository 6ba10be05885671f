#pragma once

#include "leaderboard/network/leaderboard_endpoint.h"
#include "leaderboard/records/requests.h"
#include "leaderboard/records/score_records.h"
#include "leaderboard/retry/add_score_info.h"
#include "leaderboard/retry/score_backlog.h"

namespace quillory {

// Sends team scores. The game has no teams, so all it ever sends is what its retry file already holds.
class TeamLeaderboardNetworkService {
 public:
  TeamLeaderboardNetworkService(const LeaderboardEndpoint& endpoint, CacheConfig retryCache,
                                const IoService& ioService);

  // Stores nothing when it fails.
  Task<AddTeamScoreResponse> AddTeamScoreAsync(AddTeamScoreRequest request, CancellationToken token);
  Task<> RetryFailedAddTeamScores(CancellationToken token = {});

 private:
  LeaderboardEndpoint endpoint;
  ScoreBacklog<AddTeamScoreInfo> backlog;
  bool isSendingScore = false;
};

}  // namespace quillory
