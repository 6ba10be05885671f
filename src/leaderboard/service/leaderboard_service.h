/*
 * Declares the service through which the game reads seasons, results and groups and sends scores.
 * A guarded call passes the eligibility check and the login before its private counterpart runs,
 * and that counterpart may simply throw, since the wrapper turns exceptions into results. The
 * private methods call each other directly, which avoids a second check and login inside one
 * operation. They share one season lookup, so a score and a status question can use the same
 * remembered answer.
 */
#pragma once

#include "gameservices/user/login/login_service.h"
#include "leaderboard/leaderboard_config.h"
#include "leaderboard/leaderboard_wrapper.h"
#include "leaderboard/service/current_seasons.h"

namespace quillory {

// The front of the leaderboard client. Each public operation is a private one behind `Guard`.
class LeaderboardService final : public ILeaderboardConfigurationService, public IIndividualLeaderboardService {
 public:
  // Adds the game id and the team's eligibility check to the delegates that the game sets.
  struct Delegates : LeaderboardDelegateManager {
    GetGameIdFunc getGameIdFunc;
    GetUserEligibilityFunc getTeamUserEligibilityFunc;
  };

  LeaderboardService(LeaderboardNetworkService& network, IAuthenticationNetworkService& authentication,
                     IInternalLoginService& login, Delegates delegates)
      : network(network), authentication(authentication), login(login), delegates(std::move(delegates)) {}

  Task<CurrentSeasonResult> GetCurrentSeasonInfoAsync(LeaderboardType type, CancellationToken token) override;
  Task<NextSeasonResult> GetNextSeasonInfoAsync(LeaderboardType type, CancellationToken token) override;
  // Open to a player who is not eligible.
  Task<ClientResult<GetSeasonResponse>> GetSeasonInfoAsync(int seasonId, CancellationToken token);

  Task<ClientResult<AddScoreResponse>> IncreaseScoreAsync(double amount, CancellationToken token) override;
  // No eligibility check, login or task is involved here: the score is only handed over, and a
  // later SendRecordedScoreAsync or RetryScoresAsync sends it.
  void RecordScore(int score) override { network.RecordScore(score); }
  Task<ClientResult<void>> SendRecordedScoreAsync(CancellationToken token) override;
  // The backlog's turn: a recorded score goes with it.
  Task<> RetryScoresAsync();
  Event<>& ScoreAcceptedEvent() override { return network.ScoreAcceptedEvent(); }
  // Without a season id the current individual season is looked up first.
  Task<ClientResult<GetUserStatusResponse>> GetUserStatusAsync(std::optional<int> seasonId,
                                                               CancellationToken token) override;
  Task<ClientResult<GetLastPeriodResultResponse>> GetLastPeriodResultAsync(int seasonId,
                                                                           CancellationToken token) override;
  Task<MarkResult> SetResultDisplayedAsync(int seasonId, CancellationToken token) override;
  Task<GroupUserInfoResult> GetCurrentGroupUserInfoAsync(CancellationToken token) override;

 private:
  // Eligibility, then the login, then the work; whatever any of them throws becomes one of the shared error codes.
  template <class Work>
  auto Guard(LeaderboardType type, Work work, CancellationToken token) {
    // The work is captured by value because it runs after Guard has returned. It also holds this,
    // so the service must outlive its tasks.
    const auto loginThenWork = [this, work](CancellationToken token) { return LoginAndThen(work, token); };
    return UserEligibilityHelper::TryGetUserEligibilityAndThenAsync(EligibilityFor(type), loginThenWork, token);
  }

  // The work is a parameter by value, so the coroutine keeps its own copy while it waits for the
  // login; a reference could dangle by then.
  template <class Work>
  std::invoke_result_t<Work&> LoginAndThen(Work work, CancellationToken token) {
    // The login must come first, since work such as ReadGroupUserInfo asks for the user id.
    co_await login.LoginIfNeededAsync(token);
    co_return co_await work();
  }

  // Wraps a plain reply for operations that have no refusals of their own. An exception passes
  // through to whoever converts it.
  template <class Reply>
  static Task<ClientResult<Reply>> AsSuccess(Task<Reply> request) {
    co_return ClientResult<Reply>::Ok(co_await request);
  }

  const GetUserEligibilityFunc& EligibilityFor(LeaderboardType type) const;
  SeasonQuery QueryFor(LeaderboardType type) const;

  Task<CurrentSeasonResult> ReadCurrentSeason(LeaderboardType type, CancellationToken token);
  Task<NextSeasonResult> ReadNextSeason(LeaderboardType type, CancellationToken token);
  Task<CurrentSeasons::Seasons> SeasonsForScore(CancellationToken token);
  Task<AddScoreResponse> SendScore(double amount, CancellationToken token);
  Task<ClientResult<void>> SendRecordedScore(CancellationToken token);
  Task<GetUserStatusResponse> ReadUserStatus(std::optional<int> seasonId, CancellationToken token);
  Task<MarkResult> MarkDisplayed(int seasonId, CancellationToken token);
  Task<GroupUserInfoResult> ReadGroupUserInfo(CancellationToken token);

  LeaderboardNetworkService& network;
  IAuthenticationNetworkService& authentication;
  IInternalLoginService& login;
  const Delegates delegates;
  // Must stay below network, because members are initialized in the order of their declaration and
  // this one is built from that reference.
  CurrentSeasons currentSeasons{network};
};

}  // namespace quillory
