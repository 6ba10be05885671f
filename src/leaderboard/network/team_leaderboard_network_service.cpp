/*
 * Posts team scores and drains the backlog of those that wait for another try. The retry goes
 * through the same AddTeamScoreAsync as a direct call, but only the retry is guarded by the flag.
 */
#include "leaderboard/network/team_leaderboard_network_service.h"

namespace quillory {

TeamLeaderboardNetworkService::TeamLeaderboardNetworkService(const LeaderboardEndpoint& endpoint,
                                                             CacheConfig retryCache, const IoService& ioService)
    : endpoint(endpoint), backlog(std::move(retryCache), ioService, endpoint.Authentication()) {}

Task<AddTeamScoreResponse> TeamLeaderboardNetworkService::AddTeamScoreAsync(AddTeamScoreRequest request,
                                                                            CancellationToken token) {
  return endpoint.Post<AddTeamScoreResponse>("/TeamLeaderboard/AddTeamScore", {request.gameId, request.seasonId},
                                             request, token);
}

Task<> TeamLeaderboardNetworkService::RetryFailedAddTeamScores(CancellationToken token) {
  // A second retry returns at once instead of waiting, so two drains never work on the backlog
  // together.
  if (isSendingScore) co_return;
  const auto busy = RaiseFlag(isSendingScore);
  const auto send = [this, token](const AddTeamScoreInfo& total) {
    // The reply is dropped: a refusal inside it is not looked at, and only an exception reaches
    // Drain.
    return Discard(AddTeamScoreAsync({total.gameId, total.seasonId, total.teamId, total.score, std::nullopt}, token));
  };
  co_await backlog.Drain(send, token);
}

}  // namespace quillory
