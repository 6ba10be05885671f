/*
 * Talks to the web service about seasons, groups, results and scores, and keeps scores that could
 * not be delivered. Reads post a request and then filter or sort the reply. Scores take two ways:
 * AddScoreAsync sends at once and stores the undelivered rest in the backlog, while a recorded
 * score is first moved into the backlog and sent from there. Both ways, and the retry, end in
 * AddScore and share isSendingScore, so only one of them works on the scores at a time.
 */
#include "leaderboard/network/leaderboard_network_service.h"

#include <span>

#include "leaderboard/records/requests.h"
#include "leaderboard/records/stable_sort.h"
#include "leaderboard/retry/recorded_score.h"
#include "platform/crypto/random.h"
#include "platform/storage/preference_store.h"

namespace quillory {
namespace {

template <class Season>
void KeepMatching(std::vector<Season>& seasons, const SeasonQuery& query) {
  std::erase_if(seasons, [&](const Season& season) {
    return !season.filters.Matches(query.filters, query.isStrictFilteringEnabled);
  });
}

}  // namespace

LeaderboardNetworkService::LeaderboardNetworkService(const LeaderboardEndpoint& endpoint, CacheConfig retryCache,
                                                     const IoService& ioService)
    : endpoint(endpoint), backlog(std::move(retryCache), ioService, endpoint.Authentication()) {}

Task<GetActiveSeasonsResponse> LeaderboardNetworkService::GetActiveSeasonsAsync(SeasonQuery query,
                                                                                CancellationToken token) {
  auto reply = co_await endpoint.Post<GetActiveSeasonsResponse>(
      "/Config/GetActiveSeasons", {query.gameId}, GetSeasonsRequest{query.gameId, query.leaderboardType}, token);
  KeepMatching(reply.currentSeasons, query);
  // An empty list gets this status whether it arrived empty or the filters emptied it: two running
  // seasons that both fail to match the query still read as no active season.
  if (reply.currentSeasons.empty()) reply.status = GetActiveSeasonStatus::NoActiveSeason;
  co_return reply;
}

Task<GetNextSeasonsResponse> LeaderboardNetworkService::GetNextSeasonsAsync(SeasonQuery query,
                                                                            CancellationToken token) {
  auto reply = co_await endpoint.Post<GetNextSeasonsResponse>(
      "/Config/GetNextSeasons", {query.gameId}, GetSeasonsRequest{query.gameId, query.leaderboardType}, token);
  KeepMatching(reply.nextSeasons, query);
  if (reply.nextSeasons.empty()) reply.status = GetNextSeasonStatus::NoNextSeason;
  co_return reply;
}

Task<GetSeasonResponse> LeaderboardNetworkService::GetSeasonAsync(std::string gameId, int seasonId,
                                                                  CancellationToken token) {
  // No coroutine is needed here, since the task of Post is returned as it is and Post holds its
  // own copies of the arguments.
  return endpoint.Post<GetSeasonResponse>("/Config/GetSeason", {gameId, seasonId}, GetSeasonRequest{seasonId}, token);
}

Task<GetRewardConfigurationResponse> LeaderboardNetworkService::GetRewardConfigurationAsync(std::string gameId,
                                                                                            int rewardConfigurationId,
                                                                                            CancellationToken token) {
  return endpoint.Post<GetRewardConfigurationResponse>("/Config/GetReward", {gameId},
                                                       GetRewardConfigurationRequest{rewardConfigurationId}, token);
}

// The body names the game and the season but no user: these paths lie outside /Config/, so the
// endpoint adds the token that tells whose data is meant.
template <class Reply>
Task<Reply> LeaderboardNetworkService::PostForUser(const char* path, const std::string& gameId,
                                                   std::optional<int> seasonId, CancellationToken token) const {
  return endpoint.Post<Reply>(path, {gameId, seasonId}, UserSeasonRequest{gameId, seasonId}, token);
}

Task<GetCurrentGroupResponse> LeaderboardNetworkService::GetCurrentGroupAsync(std::string gameId, int seasonId,
                                                                              CancellationToken token) {
  auto reply = co_await PostForUser<GetCurrentGroupResponse>("/Leaderboard/GetCurrentGroup", gameId, seasonId, token);
  // Pairs compare by score first and by time second, so with std::greater (50, 200) comes before
  // (50, 100), and both before (40, 300). The ranked list takes its ranks from this order.
  const auto standing = [](const UserScore& member) { return std::pair(member.score, member.lastPlayedTimestamp); };
  StableSort(reply.groupScores, standing, std::greater());
  co_return reply;
}

Task<GetUserStatusResponse> LeaderboardNetworkService::GetUserStatusAsync(std::string gameId,
                                                                          std::optional<int> seasonId,
                                                                          CancellationToken token) {
  // One status request at a time: a later call waits for the earlier one, then sends its own
  // request instead of sharing the reply. The flag is held until busy goes out of scope, also when
  // the request throws.
  if (isGettingUserStatus) co_await WaitWhile([this] { return isGettingUserStatus; }, token);
  const auto busy = RaiseFlag(isGettingUserStatus);
  co_return co_await PostForUser<GetUserStatusResponse>("/Leaderboard/GetUserStatus", gameId, seasonId, token);
}

Task<GetLastPeriodResultResponse> LeaderboardNetworkService::GetLastPeriodResultAsync(std::string gameId, int seasonId,
                                                                                      CancellationToken token) {
  auto reply =
      co_await PostForUser<GetLastPeriodResultResponse>("/Leaderboard/GetLastPeriodResult", gameId, seasonId, token);
  // The ranked list numbers its rows by position, so the order has to be settled here.
  StableSort(reply.scores, &RankedScore::rank);
  co_return reply;
}

Task<SetResultDisplayedResponse> LeaderboardNetworkService::SetResultDisplayedAsync(std::string gameId, int seasonId,
                                                                                    CancellationToken token) {
  return PostForUser<SetResultDisplayedResponse>("/Leaderboard/SetResultDisplayed", gameId, seasonId, token);
}

Task<std::map<int, AddScoreResponse>> LeaderboardNetworkService::AddScoreAsync(std::string gameId,
                                                                               std::vector<int> seasonIds, double score,
                                                                               CancellationToken token) {
  // Bad arguments are refused before anything is sent or stored. A score of 0 passes.
  if (score < 0) throw std::out_of_range(fmt::format("The score is negative: {}", score));
  if (seasonIds.empty()) throw std::out_of_range("A score needs at least one season");
  // Read before the wait, so that a stored increase belongs to the user who was logged in at the
  // call, even if the login changes meanwhile.
  const std::string userId = endpoint.Authentication().GetUserId();
  if (isSendingScore) co_await WaitWhile([this] { return isSendingScore; }, token);
  const auto busy = RaiseFlag(isSendingScore);

  std::map<int, AddScoreResponse> replies;
  std::size_t sent = 0;
  // Stores one entry for each season from the given index on, each under a new id. An index equal
  // to the number of seasons is valid and stores nothing, which is the case when the last request
  // is cancelled.
  const auto storeFrom = [&](std::size_t first) {
    for (const int seasonId : std::span(seasonIds).subspan(first))
      backlog.Store({NewGuid(), gameId, seasonId, userId, score});
  };
  try {
    // The counter moves on only after a reply has arrived, so in the handlers it is the index of
    // the season whose request failed. A reply that refuses the score counts as delivered: it is
    // returned, and nothing is stored for it.
    for (; sent < seasonIds.size(); ++sent)
      replies.emplace(seasonIds[sent], co_await AddScore(gameId, seasonIds[sent], score, token));
  } catch (const OperationCanceledException&) {
    // The request that was under way has probably arrived.
    storeFrom(sent + 1);
    // Sending it again could count the score twice, so that season is left out. With seasons 7, 8
    // and 9 and a cancellation during 8, only 9 is stored.
    throw;
  } catch (const std::exception&) {
    // Any other failure counts the current season as undelivered too: with seasons 7, 8 and 9 and
    // an error during 8, both 8 and 9 are stored.
    storeFrom(sent);
    throw;
  }
  co_return replies;
}

Task<AddScoreResponse> LeaderboardNetworkService::AddScore(std::string gameId, int seasonId, double score,
                                                           CancellationToken token) {
  const auto reply = co_await endpoint.Post<AddScoreResponse>("/Leaderboard/AddScore", {gameId, seasonId},
                                                              AddScoreRequest{gameId, seasonId, score}, token);
  // Fresh scores and those from the backlog all pass here, so the event needs no other place.
  // Listeners are called before the sender gets the reply.
  if (reply.IsAccepted()) onScoreAccepted.Invoke();
  co_return reply;
}

void LeaderboardNetworkService::RecordScore(int score) { RecordedScore::Add(score); }

bool LeaderboardNetworkService::HasRecordedScore() const { return RecordedScore::Get().has_value(); }

bool LeaderboardNetworkService::HasWaitingScore() const { return HasRecordedScore() || backlog.HasOwn(); }

// The recorded score and the backlog are two files, written one after the other: the backlog takes the score first,
// under keys made of the record's id, and the preferences forget it second. So a kill loses nothing, and one between
// the two writes leaves the score in both. Before anything is sent from the backlog, a record whose keys the backlog
// already holds is therefore taken as moved, and only what was added to it since goes on waiting, under a new id: no
// score is sent twice. Nor is anything sent while the preferences cannot say that the backlog has it, as on a full
// disk: what the backlog sent could otherwise still be recorded there at the next start.
bool LeaderboardNetworkService::SettleRecordedScore() {
  const auto recorded = RecordedScore::Get();
  if (!recorded) return true;
  // MoveRecordedScore makes the keys as id, dash, season, so this prefix finds the entries of this
  // record for whichever seasons it was moved to.
  const auto moved = backlog.ScoreUnder(recorded->id + "-");
  if (!moved) return true;
  // If the backlog holds 30 and the record has grown to 35, the remaining 5 is recorded again. If
  // it is still 30, the rest is 0 and the record is cleared. Under the old id, the 5 would be
  // taken for moved at the next check.
  const int rest = recorded->score - static_cast<int>(*moved);
  RecordedScore::Set(rest > 0 ? std::optional(RecordedScore::Entry{NewGuid(), rest}) : std::nullopt);
  return !PreferenceStore::Instance().SaveFailing();
}

bool LeaderboardNetworkService::MoveRecordedScore(const std::string& gameId, const std::vector<int>& seasonIds) {
  // This has to come first: a record that is already in the backlog would otherwise be stored
  // there a second time, with the moved part still in its score.
  if (!SettleRecordedScore()) return false;
  // Read only now, because settling may have replaced the record or cleared it. Without a record
  // there is nothing to move, and the caller goes on to send the backlog.
  const auto recorded = RecordedScore::Get();
  if (!recorded) return true;
  const std::string userId = endpoint.Authentication().GetUserId();
  std::vector<AddScoreInfo> increases;
  // Every season gets the whole score, not a share: a record "a" of 30 for seasons 7 and 8 becomes
  // "a-7" and "a-8", with 30 each.
  for (const int seasonId : seasonIds)
    increases.push_back(
        {fmt::format("{}-{}", recorded->id, seasonId), gameId, seasonId, userId, static_cast<double>(recorded->score)});
  backlog.StoreAll(increases);
  RecordedScore::Set(std::nullopt);
  return !PreferenceStore::Instance().SaveFailing();
}

Task<std::map<int, AddScoreResponse>> LeaderboardNetworkService::SendRecordedScoreAsync(std::string gameId,
                                                                                        std::vector<int> seasonIds,
                                                                                        CancellationToken token) {
  if (seasonIds.empty()) throw std::out_of_range("A score needs at least one season");
  if (isSendingScore) co_await WaitWhile([this] { return isSendingScore; }, token);
  // Held over the move and the sending, so that no retry drains the backlog between the two.
  const auto busy = RaiseFlag(isSendingScore);
  std::map<int, AddScoreResponse> replies;
  // An empty map here means that nothing was sent, because the preferences could not be saved.
  if (!MoveRecordedScore(gameId, seasonIds)) co_return replies;
  // The pointer to the replies stays valid because Drain is awaited here, and the map lives in
  // this coroutine's frame.
  const auto send = [this, &replies, token](const AddScoreInfo& total) { return SendTotal(&replies, total, token); };
  co_await backlog.Drain(send, token);
  co_return replies;
}

// The total is taken by value, since the lambda that passes it on has only a reference. If the
// request throws, no reply is noted and the exception goes on to Drain.
Task<> LeaderboardNetworkService::SendTotal(std::map<int, AddScoreResponse>* replies, AddScoreInfo total,
                                            CancellationToken token) {
  const AddScoreResponse reply = co_await AddScore(total.gameId, total.seasonId, total.score, token);
  // If two totals of one season are sent, the later reply stays.
  replies->insert_or_assign(total.seasonId, reply);
}

Task<> LeaderboardNetworkService::RetryFailedAddScores(CancellationToken token) {
  if (isSendingScore) co_return;
  const auto busy = RaiseFlag(isSendingScore);
  // Only settles the record and does not move it, as no season ids are known here. A score that
  // was never moved goes on waiting for SendRecordedScoreAsync.
  if (!SettleRecordedScore()) co_return;
  const auto send = [this, token](const AddScoreInfo& total) {
    // Drain gets a task without a result, so the reply is dropped, but AddScore has raised its
    // event by then.
    return Discard(AddScore(total.gameId, total.seasonId, total.score, token));
  };
  co_await backlog.Drain(send, token);
}

}  // namespace quillory
