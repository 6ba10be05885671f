/*
 * Keeps the player's scores and answers for the tables and results of the league. `AddScore`
 * creates or raises the player's one row per season and period; the reading endpoints load such
 * rows as `Group` and let `Table` add the rivals, who are computed anew from seed and joining
 * time. A group counts as current while its period runs and as finished afterwards. Finished
 * groups wait with `resultShown` unset until `SetResultDisplayed` marks them, which moves
 * `GetLastPeriodResult` on to the next one.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "platform/crypto/random.h"
#include "standins/web/game/endpoint.h"
#include "standins/web/game/league_rules.h"
#include "standins/web/game/rivals.h"

namespace quillory::local {
namespace {

constexpr int LeagueId = 1;
// Bounds a single call, not the sum in the group.
constexpr double LargestIncrease = 1e9;

// The player's part in one period of one season. The rest of the group is rivals.
struct Group {
  std::int64_t id;
  std::int64_t seasonId;
  Period period;
  // Has to stay the same for the life of the group, or its rivals would change between two
  // readings.
  std::uint32_t seed;
  DateTime joined;
  Standing player;
  bool resultShown;
};

// The unit of the `joined` and `played` columns, which `GroupsOf` turns back into instants.
std::int64_t Milliseconds(DateTime instant) {
  return floor<std::chrono::milliseconds>(instant).time_since_epoch().count();
}

// The caller's groups in the periods from `first` to `last`, the oldest first.
std::vector<Group> GroupsOf(const Call& call, Period first, Period last) {
  std::vector<Group> groups;
  for (const auto& row : call.database.Run("SELECT id, season, period, seed, joined, score, played, shown FROM groups "
                                           "WHERE user = ? AND period BETWEEN ? AND ? ORDER BY period, season",
                                           {call.userId, first.id, last.id})) {
    const auto instant = [&row](std::size_t column) {
      return DateTime(std::chrono::milliseconds(row.Integer(column)));
    };
    groups.push_back({row.Integer(0),
                      row.Integer(1),
                      {row.Integer(2)},
                      static_cast<std::uint32_t>(row.Integer(3)),
                      instant(4),
                      {call.userId, row.Real(5), instant(6)},
                      row.Integer(7) != 0});
  }
  return groups;
}

std::optional<Group> CurrentGroup(const Call& call) {
  // Both bounds are the same period, and the table's unique key allows one row per user, period
  // and season, so at most one group matches.
  for (const Group& group : GroupsOf(call, Period::At(call.now), Period::At(call.now)))
    if (group.seasonId == call.Integer("sid")) return group;
  return std::nullopt;
}

// Period ids start at 1, so 0 reaches back to the very first. During period 8 this covers 0 to 7;
// during period 1 it finds nothing.
std::vector<Group> FinishedGroups(const Call& call) { return GroupsOf(call, {0}, {Period::At(call.now).id - 1}); }

// Results are handed out the oldest first, so that no reward is lost and a period that ends between reading a result
// and marking it changes nothing. Once all are shown, the latest stays readable.
std::optional<Group> GroupOfResult(const Call& call) {
  std::optional<Group> found;
  // With period 4 shown and 5 and 6 not, 4 is taken first, 5 replaces it, and 6 is passed over
  // because 5 is still unshown. With all three shown, 6 remains.
  for (const Group& group : FinishedGroups(call))
    if (group.seasonId == call.Integer("sid") && (!found || found->resultShown)) found = group;
  return found;
}

// The best first; a tie goes to the later play.
std::vector<Standing> Table(const Group& group, DateTime now) {
  // Capped at the end of the period, so the rivals stop playing there and a finished table reads
  // the same however late it is asked for.
  std::vector<Standing> table = RivalStandings(group.seed, group.joined, std::min(now, group.period.End()));
  table.push_back(group.player);
  std::ranges::sort(table, std::greater(), [](const Standing& row) { return std::pair(row.score, row.lastPlayed); });
  return table;
}

Json AddScore(const Call& call) {
  enum Status { Ok = 1, NewGroup = 2, SeasonNotFound = 3 };
  const double increase = call.Number("s");
  // Zero is accepted, and as a first score it still creates the group.
  if (increase < 0 || increase > LargestIncrease) throw Refusal{EnvelopeStatus::InvalidParameter};
  if (!IsSeason(call.Integer("sid"))) return {{"ss", SeasonNotFound}, {"ns", 0.0}};

  const std::optional<Group> group = CurrentGroup(call);
  const double score = increase + (group ? group->player.score : 0);
  // On conflict only the time of play and the score change. The seed drawn for this call is then
  // dropped, and the first seed and joining time stay, which keeps the rivals the same.
  call.database.Run(
      "INSERT INTO groups (user, season, period, seed, joined, played, score) VALUES (?1, ?2, ?3, ?4, ?5, ?5, ?6) "
      "ON CONFLICT (user, period, season) DO UPDATE SET played = ?5, score = ?6",
      {call.userId, call.Integer("sid"), Period::At(call.now).id, RandomInt(0, std::numeric_limits<int>::max()),
       Milliseconds(call.now), score});
  // `group` was read before the insert, so it is empty exactly when this score opened the group.
  return {{"ss", group ? Ok : NewGroup}, {"ns", score}};
}

Json AddTeamScore(const Call&) {
  constexpr int TeamNotFound = 7;
  return {{"ss", TeamNotFound}, {"ns", 0.0}, {"nus", 0.0}};
}

Json GetCurrentGroup(const Call& call) {
  enum Status { Ok = 1, SeasonNotFound = 2, UserHasNotPlayedThisPeriod = 7 };
  Json scores = Json::array();
  if (!IsSeason(call.Integer("sid"))) return {{"s", SeasonNotFound}, {"gs", scores}};
  const std::optional<Group> group = CurrentGroup(call);
  if (!group) return {{"s", UserHasNotPlayedThisPeriod}, {"gs", scores}};
  for (const Standing& row : Table(*group, call.now))
    scores.push_back({{"uid", row.userId}, {"s", row.score}, {"lp", Milliseconds(row.lastPlayed)}});
  return {{"s", Ok}, {"gs", scores}};
}

Json GetUserStatus(const Call& call) {
  // The values are bits: a player in a current group who also has an unshown result gets 2 + 4 =
  // 6.
  enum Flag { AlreadyInGroupThisPeriod = 2, PreviousPeriodResultAvailable = 4 };
  std::vector<std::int64_t> seasonIds;
  Json pending = Json::array();
  for (const Group& group : FinishedGroups(call)) {
    if (group.resultShown) continue;
    // A season is listed once here, while `pending` has an entry for each group. Unshown periods 4
    // and 5 of season 1 give one id but two entries.
    if (std::ranges::count(seasonIds, group.seasonId) == 0) seasonIds.push_back(group.seasonId);
    pending.push_back({{"sid", group.seasonId}, {"pid", group.period.id}, {"lid", LeagueId}, {"gid", group.id}});
  }
  // The season is optional in this request; without one the score is 0 and the flag for the
  // current group stays unset.
  const std::optional<Group> current = call.Has("sid") ? CurrentGroup(call) : std::nullopt;
  const int flags = (current ? AlreadyInGroupThisPeriod : 0) | (pending.empty() ? 0 : PreviousPeriodResultAvailable);
  return {{"us", flags}, {"prs", seasonIds}, {"s", current ? current->player.score : 0.0}, {"pr", pending}};
}

Json GetLastPeriodResult(const Call& call) {
  enum Status { Ok = 1, NoResultToDisplay = 2 };
  const std::optional<Group> group = GroupOfResult(call);
  Json scores = Json::array();
  if (group)
    for (int rank = 0; const Standing& row : Table(*group, call.now)) {
      // Raised before use, so the best row has rank 1.
      ++rank;
      scores.push_back({{"uid", row.userId}, {"rk", rank}, {"s", row.score}, {"rw", RewardText(rank)}});
    }
  // Without a result the reply still echoes the season, with period 0 and no scores.
  return {{"st", group ? Ok : NoResultToDisplay},
          {"sid", call.Integer("sid")},
          {"pid", group ? group->period.id : 0},
          {"lid", LeagueId},
          {"sc", scores}};
}

Json SetResultDisplayed(const Call& call) {
  enum Status { Ok = 1, AlreadyMarked = 2, NoResultToMark = 3 };
  // Picks by the same rule as `GetLastPeriodResult`, so the result marked is the one last read,
  // provided no other was marked in between.
  const std::optional<Group> group = GroupOfResult(call);
  if (!group) return {{"s", NoResultToMark}};
  // Reached only when all finished groups of the season are shown, since an unshown one would have
  // been picked.
  if (group->resultShown) return {{"s", AlreadyMarked}};
  call.database.Run("UPDATE groups SET shown = 1 WHERE id = ?", {group->id});
  return {{"s", Ok}};
}

constexpr Endpoint Endpoints[] = {
    {"/Leaderboard/AddScore", Endpoint::WithToken, AddScore},
    {"/Leaderboard/GetCurrentGroup", Endpoint::WithToken, GetCurrentGroup},
    {"/Leaderboard/GetUserStatus", Endpoint::WithToken, GetUserStatus},
    {"/Leaderboard/GetLastPeriodResult", Endpoint::WithToken, GetLastPeriodResult},
    {"/Leaderboard/SetResultDisplayed", Endpoint::WithToken, SetResultDisplayed},
    {"/TeamLeaderboard/AddTeamScore", Endpoint::WithToken, AddTeamScore},
};

}  // namespace

std::span<const Endpoint> ScoreEndpoints() { return Endpoints; }

}  // namespace quillory::local
