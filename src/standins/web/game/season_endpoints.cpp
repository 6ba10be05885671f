/*
 * Describes the seasons, periods and rewards of the league to callers without a token. Nothing is
 * read from the database: the replies are computed from the constants of the league rules and the
 * time of the call. Each season shares the same periods, so two seasons differ only in id and
 * language filter. `RewardText` also serves the score endpoints, which keeps the announced rewards
 * and those in a result alike.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "standins/web/game/endpoint.h"
#include "standins/web/game/league_rules.h"

namespace quillory::local {
namespace {

// The service knows one game, one kind of leaderboard and one table of rewards.
constexpr int GameNumber = 1;
constexpr int LeaderboardConfigId = 1;
constexpr int RewardId = 1;
constexpr int Individual = 1;

// Instants here go out in seconds, unlike the milliseconds of the score endpoints.
std::int64_t UnixSeconds(DateTime instant) { return floor<std::chrono::seconds>(instant).time_since_epoch().count(); }

// Rounded up, so that a client that waits this long finds the moment passed.
std::int64_t SecondsBetween(DateTime from, DateTime to) { return ceil<std::chrono::seconds>(to - from).count(); }

// Ids start at 1 and places at 0, so season 2 gives "lg=fr". An id outside the list makes `at`
// throw, so callers pass ids that satisfy `IsSeason`.
std::string Filter(std::int64_t seasonId) { return fmt::format("lg={}", SeasonLanguages.at(seasonId - 1)); }

// `now` must lie within the period, or the remaining time is wrong; `ActiveSeason` derives both
// from one instant.
Json CurrentPeriod(Period period, DateTime now) {
  return {{"id", period.id},
          {"lk", ""},
          {"rs", SecondsBetween(now, period.End())},
          {"pst", UnixSeconds(period.Start())},
          {"pet", UnixSeconds(period.End())},
          {"rid", RewardId}};
}

// Expects a period that has yet to start, as the first number counts down to its start. The second
// is its length, 3 days or 259200 seconds.
Json NextPeriod(Period period, DateTime now) {
  return {{"id", period.id},
          {"lk", ""},
          {"tts", SecondsBetween(now, period.Start())},
          {"d", SecondsBetween(period.Start(), period.End())},
          {"rid", RewardId}};
}

Json SeasonPeriod(Period period, bool isActive) {
  return {{"id", period.id},
          {"st", UnixSeconds(period.Start())},
          {"et", UnixSeconds(period.End())},
          {"rid", RewardId},
          {"lk", ""},
          {"a", isActive}};
}

Json ActiveSeason(std::int64_t id, DateTime now) {
  return {{"sid", id},
          {"f", Filter(id)},
          {"srs", SecondsBetween(now, SeasonEnd)},
          {"sst", UnixSeconds(SeasonStart)},
          {"set", UnixSeconds(SeasonEnd)},
          {"lcid", LeaderboardConfigId},
          {"lt", Individual},
          {"slk", ""},
          {"cp", CurrentPeriod(Period::At(now), now)},
          {"np", Json::array({NextPeriod(Period::At(now).Next(), now)})}};
}

Json GetActiveSeasons(const Call& call) {
  // A request for another type of leaderboard is no error: it gets an empty list and
  // `NoActiveSeason`.
  enum Status { Ok = 1, NoActiveSeason = 3 };
  Json seasons = Json::array();
  if (call.Integer("lt") == Individual)
    for (std::int64_t id = 1; IsSeason(id); ++id) seasons.push_back(ActiveSeason(id, call.now));
  return {{"s", seasons.empty() ? NoActiveSeason : Ok}, {"cs", seasons}};
}

// The seasons all run at once and none is planned after them, so the answer is fixed.
Json GetNextSeasons(const Call&) {
  constexpr int NoNextSeason = 2;
  return {{"s", NoNextSeason}, {"ns", Json::array()}};
}

Json GetSeason(const Call& call) {
  const std::int64_t id = call.Integer("sid");
  // With five languages, ids 1 to 5 pass, while 0 and 6 are refused before `Filter` would look
  // them up.
  if (!IsSeason(id)) throw Refusal{EnvelopeStatus::ResourceNotFound};
  // Only the running period and the one after it are listed, not the whole season.
  const Period period = Period::At(call.now);
  return {{"id", id},
          {"gid", GameNumber},
          {"lid", LeaderboardConfigId},
          {"f", Filter(id)},
          {"st", UnixSeconds(SeasonStart)},
          {"et", UnixSeconds(SeasonEnd)},
          {"p", Json::array({SeasonPeriod(period, true), SeasonPeriod(period.Next(), false)})},
          {"lk", ""},
          {"ia", true}};
}

Json GetReward(const Call& call) {
  constexpr int ByFixedRank = 1;
  if (call.Integer("rcid") != RewardId) throw Refusal{EnvelopeStatus::ResourceNotFound};
  Json items = Json::array();
  // One entry for each rank of a full group, even where neighbours earn the same: ranks 4 and 5
  // both give 5 tokens, and ranks 21 to 30 give 1.
  for (int rank = 1; rank <= GroupSize; ++rank) items.push_back({{"rk", rank}, {"rw", RewardText(rank)}});
  return {{"id", RewardId}, {"gid", GameNumber}, {"n", "Hint tokens"}, {"rt", ByFixedRank}, {"i", items}};
}

constexpr Endpoint Endpoints[] = {
    {"/Config/GetActiveSeasons", Endpoint::Public, GetActiveSeasons},
    {"/Config/GetNextSeasons", Endpoint::Public, GetNextSeasons},
    {"/Config/GetSeason", Endpoint::Public, GetSeason},
    {"/Config/GetReward", Endpoint::Public, GetReward},
};

}  // namespace

std::span<const Endpoint> SeasonEndpoints() { return Endpoints; }

// The reward is JSON kept as text, so it appears as a string within the reply. Rank 1 gives
// {"c":15}.
std::string RewardText(int rank) { return Json{{"c", HintTokensForRank(rank)}}.dump(); }

}  // namespace quillory::local
