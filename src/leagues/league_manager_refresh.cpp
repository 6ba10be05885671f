/*
 * Keeps the league state current by asking the service, sleeping, then asking again until the
 * token is cancelled. RefreshLoop runs Refresh, which replaces info whole, and then races the wait
 * that suits the new status against a forced refresh. Both waits hand back the delay to use if the
 * next pass fails. The flags enteringGroup and forceRefresh are how code outside the loop cuts a
 * wait short.
 */
#include <algorithm>

#include "gameservices/log_helper.h"
#include "leagues/league_manager.h"
#include "leagues/league_state_reader.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

// Real time stands still while the device sleeps, and the period does not.
Task<> WaitForEnd(CurrentPeriodData period, CancellationToken token) {
  return FirstOf(DelayRealTime(period.TimeLeft(), token), WaitWhile([period] { return period.IsAlive(); }, token));
}

}  // namespace

Task<> LeagueManager::RefreshLoop(CancellationToken token) {
  std::chrono::seconds errorTiming = StartErrorRetryDuration;
  info = {Status::Loading};
  while (!token.IsCancellationRequested()) {
    co_await Refresh(token);
    // Whichever wait ends first sets the next error delay. Failures in a row wait 60, 120, 240,
    // 480 and then 600 seconds; a good answer or a forced refresh goes back to 60.
    errorTiming = co_await FirstOf(WaitForNextRefresh(errorTiming, token), WaitForForcedRefresh(token));
  }
}

Task<> LeagueManager::Refresh(CancellationToken token) {
  // Cleared before the service is asked, not after, so a flag raised during the request survives
  // and ends the coming NotInGroup wait at once.
  enteringGroup = false;
  // A period that ran out shows as WaitForResult while the request is under way. Both periods are
  // kept, so readers of info still have their dates.
  if (info.currentPeriodData.HasValue() && !info.currentPeriodData.IsAlive())
    info = {Status::WaitForResult, info.currentPeriodData, info.nextPeriodData};

  Log::Info("Leaderboard - Refreshing Status");
  try {
    info = co_await RefreshStatus(token);
  } catch (const OperationCanceledException&) {
    // Cancellation has to leave the loop; the handler below would turn it into an InnerError
    // state.
    throw;
  } catch (const std::exception&) {
    Log::Exception(std::current_exception());
    info = {Status::InnerError};
  }
}

Task<LeaderboardInfo> LeagueManager::RefreshStatus(CancellationToken token) {
  if (!ReachedMinLevel()) co_return {Status::WaitForMinLevel};
  // The id and the name are loaded once: later passes find them filled and go straight to the
  // league state.
  if (leagueUserId.empty() && !co_await LoadUserId(token)) co_return {Status::ServiceError};
  if (displayName.empty() && !co_await LoadDisplayName(token)) co_return {Status::ServiceError};
  co_return co_await ReadLeagueState(leagueUserId, token);
}

Task<std::chrono::seconds> LeagueManager::WaitForNextRefresh(std::chrono::seconds errorTiming,
                                                             CancellationToken token) {
  if (!info.IsError()) co_return co_await On(WaitForChange(token), StartErrorRetryDuration);
  Log::Info("Leaderboard - Error, try later {}", errorTiming.count());
  co_await DelayRealTime(errorTiming, token);
  // The cap applies after doubling: 480 gives 960, cut to 600.
  co_return std::min(2 * errorTiming, MaxErrorRetryDuration);
}

Task<std::chrono::seconds> LeagueManager::WaitForForcedRefresh(CancellationToken token) {
  // The exchange uses the request up, so one call ends one wait. A request made while Refresh is
  // running stays set and ends the wait that follows.
  co_await WaitUntil([this] { return std::exchange(forceRefresh, false); }, token);
  co_return StartErrorRetryDuration;
}

// The loop sleeps through whole periods: it asks again only when the answer can have changed.
Task<> LeagueManager::WaitForChange(CancellationToken token) {
  const auto announce = [this](const std::string& when) {
    Log::Info("Leaderboard - {}, refresh {}", EnumName(info.status), when);
  };
  if (info.status == Status::WaitForMinLevel) {
    announce("when Is Eligible");
    return WaitUntil([this] { return ReachedMinLevel(); }, token);
  }
  if (info.status == Status::NotInGroup) {
    announce("when in group");
    // A player who never scores still sees the next period.
    return FirstOf(WaitUntil([this] { return enteringGroup; }, token), WaitForEnd(info.currentPeriodData, token));
  }
  if (info.status == Status::InGroup) {
    announce("in end period " + LogHelper::DurationText(info.currentPeriodData.TimeLeft()));
    return WaitForEnd(info.currentPeriodData, token);
  }
  if (info.nextPeriodData.HasValue()) {
    // A start 3 seconds in the past gives a negative time, which the floor raises to 5 seconds.
    const TimeSpan wait = std::max(info.nextPeriodData.TimeToStart(), MinNextPeriodWait);
    announce("on next period start " + LogHelper::DurationText(wait));
    return DelayRealTime(wait, token);
  }
  announce(fmt::format("in {}", DefaultRetryDuration.count()));
  return DelayRealTime(DefaultRetryDuration, token);
}

}  // namespace quillory
