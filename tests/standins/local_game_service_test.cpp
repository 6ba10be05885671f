/*
 * Sends raw JSON requests over HTTP to the local league service and checks its replies, then tests
 * the made-up rivals directly. LogIn must come before requests that act for a player, since it
 * stores the token that they carry as a header. Envelope returns the whole reply and Ask only the
 * answer inside it, so refusals are read through Envelope. Pass moves the service's clock across
 * periods, and restarts of the process show what the database keeps.
 */
#include "standins/web/game/local_game_service.h"

#include <nlohmann/json.hpp>

#include <set>

#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QSysInfo>

#include "platform/core/device.h"
#include "platform/http/http_client.h"
#include "platform/storage/files.h"
#include "platform/text/localization.h"
#include "standins/web/game/league_rules.h"
#include "standins/web/game/rivals.h"
#include "support/driver.h"
#include "support/source_folder.h"

namespace quillory {
namespace {

using Json = nlohmann::json;

// What anyone on the machine can compute, as earlier versions did for the device's id.
std::string MachineDerivedId() {
  QByteArray machine = QSysInfo::machineUniqueId();
  // Where the system gives no id, the host name still offers something to key the hash with.
  if (machine.isEmpty()) machine = QSysInfo::machineHostName().toUtf8();
  const QByteArray application = QByteArray::fromStdString(Device::Instance().applicationIdentifier);
  // The application identifier is the message and the machine's id the key; the 64 hex digits are
  // cut to 32, the length of a device id.
  return QMessageAuthenticationCode::hash(application, machine, QCryptographicHash::Sha256)
      .toHex()
      .left(32)
      .toStdString();
}

// Every word of the lexicons of the game's languages, answers and clues alike, in capitals.
std::set<std::string> LexiconWords() {
  std::set<std::string> words;
  for (const Locale& locale : Localization::AvailableLocales()) {
    const auto lexicon = QString::fromStdString(Files::Read(SourceFolder() / "levels" / locale.code / "lexicon.txt"));
    // Only letters make up a word, so "ice-cream" would give ICE and CREAM. The capitals match the
    // form in which the rivals' names are looked up.
    for (const auto& word : QRegularExpression(R"(\p{L}+)").globalMatch(lexicon))
      words.insert(word.captured().toUpper().toStdString());
  }
  return words;
}

// Speaks to the service without the game's client.
class LocalLeague : public testing::Test {
 protected:
  // Sends whatever token is held, even an empty or outdated one, and leaves the query to the
  // caller so that wrong tags can be tried. The s at the top of the reply is the status of the
  // request, apart from any s inside the answer.
  Json Envelope(const std::string& path, const Json& body, const std::string& query) {
    const HttpHeaders headers{{"Content-Type", "application/json"},
                              {"gameservices-user-version", "1"},
                              {"gameservices-leaderboard-version", "1"},
                              {"Vantor-UserToken", token}};
    const std::string url = LocalWebServer::Instance().Address() + path + '?' + query;
    return Json::parse(game.Await(HttpClient::Instance().Send({HttpMethod::Post, url, headers, body.dump()})).body);
  }

  Json Ask(const std::string& path, const Json& body = {{"sid", 1}}) {
    // The season goes into the query as well as the body: a sid of 2 adds &tag_season_id=2, and a
    // body without sid adds nothing. at throws when the reply holds no r.
    return Envelope(path, body, gameTag + (body.contains("sid") ? "&tag_season_id=" + body["sid"].dump() : "")).at("r");
  }

  std::string LogIn(const std::string& device = "phone") {
    // One string fills both ugid and did, so it stands for one device. The new token replaces the
    // one held, and later requests act for this player.
    const Json reply = Ask("/User/Login", {{"ugid", device}, {"did", device}});
    token = reply.at("ut");
    return reply.at("uid");
  }

  Json Score(int points, int season = 1) { return Ask("/Leaderboard/AddScore", {{"sid", season}, {"s", points}}); }
  static void Pass(TimeSpan span) { Process::Current().Get<LocalGameService>().AdvanceClock(span); }

  Driver game;
  // Must stay below game: members are built in the order of their declaration, and the path is
  // taken from game.
  const std::filesystem::path database = game.DataFolder() / LocalGameService::DatabaseName;
  const std::string gameTag = "tag_game_id=" + Device::Instance().applicationIdentifier;
  std::string token;
};

TEST_F(LocalLeague, APeriodRunsFromTheFirstScoreToItsMarkedResult) {
  const std::string player = LogIn();
  EXPECT_EQ(Ask("/Leaderboard/GetCurrentGroup")["s"], 7);
  // The first score of the period is answered with ss 2, the next with ss 1 and the sum, 4 + 196 =
  // 200. Season 2 is untouched by either.
  EXPECT_EQ(Score(4), (Json{{"ss", 2}, {"ns", 4}}));
  EXPECT_EQ(Score(196), (Json{{"ss", 1}, {"ns", 200}}));
  EXPECT_EQ(Ask("/Leaderboard/GetUserStatus")["us"], 2);
  EXPECT_EQ(Ask("/Leaderboard/GetUserStatus", {{"sid", 2}})["us"], 0);
  EXPECT_EQ(Ask("/Leaderboard/GetLastPeriodResult")["st"], 2);
  EXPECT_EQ(Ask("/Leaderboard/SetResultDisplayed")["s"], 3);

  const Json group = Ask("/Leaderboard/GetCurrentGroup")["gs"];
  // No new LogIn follows, so the token has to survive the restart along with the group.
  game.RestartProcess();
  EXPECT_EQ(Ask("/Leaderboard/GetCurrentGroup")["gs"], group);

  Pass(local::PeriodLength);
  EXPECT_EQ(Ask("/Leaderboard/GetUserStatus")["us"], 4);
  const Json result = Ask("/Leaderboard/GetLastPeriodResult");
  // The player and 29 rivals make up the 30 entries.
  EXPECT_EQ(result["sc"].size(), 30);
  // rw holds JSON as text, so it is compared as a string and not as an object.
  EXPECT_EQ(result["sc"][0], (Json{{"uid", player}, {"rk", 1}, {"s", 200}, {"rw", R"({"c":15})"}}));
  EXPECT_EQ(Ask("/Config/GetReward", {{"rcid", 1}})["i"][0]["rw"], result["sc"][0]["rw"]);
  // The first mark is answered with 1 and a repeat with 2. The result can still be read,
  // unchanged, a day later.
  EXPECT_EQ(Ask("/Leaderboard/SetResultDisplayed")["s"], 1);
  EXPECT_EQ(Ask("/Leaderboard/SetResultDisplayed")["s"], 2);
  EXPECT_EQ(Ask("/Leaderboard/GetUserStatus")["us"], 0);
  Pass(24h);
  EXPECT_EQ(Ask("/Leaderboard/GetLastPeriodResult"), result);
}

TEST_F(LocalLeague, ResultsWaitTheirTurnSoThatNoneIsLost) {
  LogIn();
  // Two periods end before anything is read. The result of 300 must come first, and that of 400
  // only after the first has been marked as displayed.
  for (const int points : {300, 400}) {
    EXPECT_EQ(Score(points)["ss"], 2);
    Pass(local::PeriodLength);
  }
  for (const int points : {300, 400}) {
    EXPECT_EQ(Ask("/Leaderboard/GetUserStatus")["prs"], Json::array({1}));
    EXPECT_EQ(Ask("/Leaderboard/GetLastPeriodResult")["sc"][0]["s"], points);
    EXPECT_EQ(Ask("/Leaderboard/SetResultDisplayed")["s"], 1);
  }
}

TEST_F(LocalLeague, EachLanguageHasASeasonWhoseTimesAreRoundedUp) {
  const auto seasons = [this] { return Ask("/Config/GetActiveSeasons", {{"lt", 1}})["cs"]; };
  std::vector<Json> filters;
  for (const Json& season : seasons()) filters.push_back(season["f"]);
  for (const Locale& locale : Localization::AvailableLocales())
    EXPECT_THAT(filters, testing::Contains("lg=" + locale.code));

  // With 300 ms left, rs must read 1 rather than 0. One second later the clock stands 700 ms into
  // the next period, whose id must be the one announced in np.
  game.Clock().SetNow(local::Period::At(game.Clock().Now()).End() - 300ms);
  const Json ending = seasons()[0];
  EXPECT_EQ(ending["cp"]["rs"], 1);
  Pass(1s);
  EXPECT_EQ(seasons()[0]["cp"]["id"], ending["np"][0]["id"]);
}

TEST_F(LocalLeague, FaultyRequestsAreRefusedInTheEnvelopeAndChangeNothing) {
  const std::string player = LogIn();
  const std::string tags = gameTag + "&tag_season_id=1";
  const Json good{{"sid", 1}, {"s", 3}};
  // In order: a foreign game tag, no season tag, a negative score, a score too large for any
  // integer type, a season id given as text, and a body that is no object.
  for (const auto& [body, query, status] :
       {std::tuple<Json, std::string, int>{good, "tag_game_id=other&tag_season_id=1", 2},
        {good, gameTag, 6},
        {{{"sid", 1}, {"s", -1}}, tags, 6},
        {{{"sid", 1}, {"s", 1e300}}, tags, 6},
        {{{"sid", "1"}, {"s", 3}}, tags, 6},
        {Json::array(), tags, 6}})
    EXPECT_EQ(Envelope("/Leaderboard/AddScore", body, query)["s"], status) << body << query;
  // An unknown season is not a faulty request: it is answered inside the envelope, with ss 3.
  EXPECT_EQ(Score(3, 99)["ss"], 3);
  // Two kinds of excess follow: 21 arrays inside one another, and a list of 101 ids.
  Json deep = Json::array();
  for (int depth = 0; depth < 20; ++depth) deep = Json::array({deep});
  Json ids = Json::array();
  for (int id = 0; id < 101; ++id) ids.push_back(std::to_string(id));
  for (const Json& body : {Json{{"uids", ids}}, Json{{"uids", Json::array()}, {"deep", deep}}})
    EXPECT_EQ(Envelope("/UserProfile/GetUsersInfo", body, gameTag)["s"], 6) << body.dump().substr(0, 40);

  // Logging in again from the same device keeps the player but brings a new token, after which the
  // old one gets status 3.
  const std::string replaced = token;
  EXPECT_EQ(LogIn(), player);
  // A score that counted would have made this 2, so 0 shows that the refused requests left no
  // trace.
  EXPECT_EQ(Ask("/Leaderboard/GetUserStatus")["us"], 0);
  EXPECT_NE(LogIn("tablet"), player);
  for (const std::string& bad : {replaced, std::string(), std::string("' OR 1=1 --")}) {
    token = bad;
    EXPECT_EQ(Envelope("/Leaderboard/AddScore", good, tags)["s"], 3) << bad;
  }
}

TEST_F(LocalLeague, ANameHasThreeToFifteenVisibleCharacters) {
  const std::string player = LogIn();
  // Fifteen é take 30 bytes in UTF-8, so characters are counted and not bytes. " a  " is four
  // characters long, but only one of them is visible.
  for (const auto& [name, status] : {std::pair{"ééééééééééééééé", 1},
                                     {"'); DROP--", 1},
                                     {"", 34},
                                     {" a  ", 34},
                                     {"sixteen letters!", 10},
                                     {"a\nbc", 6}})
    EXPECT_EQ(Ask("/UserProfile/SetUserName", {{"n", name}})["s"], status) << name;
  // The last accepted name still stands, quotes and all, after the refusals that followed it.
  EXPECT_EQ(Ask("/UserProfile/GetUserInfo", {{"uid", player}})["u"]["n"], "'); DROP--");
}

TEST_F(LocalLeague, ADamagedDatabaseIsSetAsideAtTheFirstRequest) {
  EXPECT_FALSE(std::filesystem::exists(database));
  LogIn();
  const std::string whole = Files::Read(database);
  // Tries plain rubbish and then the first half of a real database. number rises with each round,
  // so the second damaged copy is expected under a name ending in 2, beside the first.
  for (int number = 0; const std::string& damaged : {std::string(5000, 'x'), whole.substr(0, whole.size() / 2)}) {
    // The process is stopped before its file is replaced, so it cannot hold the file open or write
    // over the damage.
    game.Quit();
    Files::WriteAtomically(database, damaged);
    game.StartProcess();
    LogIn();
    EXPECT_EQ(Score(3)["ns"], 3);
    EXPECT_EQ(game.log.Take("is unreadable"), 1);
    EXPECT_EQ(Files::Read(fmt::format("{}.unreadable-{}", database.string(), ++number)), damaged);
  }
}

TEST_F(LocalLeague, NobodyElseOnTheMachineCanLogInAsThePlayer) {
  // The id that can be worked out from the machine is used first, so its account exists before the
  // player's own. The two must stay apart in either order and across a restart.
  const std::string outsider = LogIn(MachineDerivedId());
  game.RestartProcess();
  const std::string player = LogIn(Device::Instance().UniqueIdentifier());
  EXPECT_NE(player, outsider);
  EXPECT_NE(LogIn(MachineDerivedId()), player);
  game.RestartProcess();
  EXPECT_EQ(LogIn(Device::Instance().UniqueIdentifier()), player);
  EXPECT_THAT(Device::Instance().UniqueIdentifier(), testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(std::filesystem::status(game.DataFolder() / "device.key").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(LocalLeague, AnAccountOfAnEarlierVersionPassesToTheDevicesOwnIdAndLosesItsToken) {
  // Earlier versions named the device by the machine's id and gave the database no version.
  const std::string player = LogIn(MachineDerivedId());
  Ask("/UserProfile/SetUserName", {{"n", "Ada"}});
  const std::string earlierToken = token;
  game.Quit();
  // Done with the process stopped; the temporary connection closes at the end of the statement,
  // before the service opens the file again.
  local::Database(database, "").Run("PRAGMA user_version = 0");
  game.StartProcess();

  // The order matters: the device's own id takes the account over here, so the machine's id then
  // leads to a different one.
  EXPECT_EQ(LogIn(Device::Instance().UniqueIdentifier()), player);
  EXPECT_EQ(Ask("/UserProfile/GetUserInfo", {{"uid", player}})["u"]["n"], "Ada");
  EXPECT_NE(LogIn(MachineDerivedId()), player);
  token = earlierToken;
  EXPECT_EQ(Envelope("/UserProfile/SetUserName", {{"n", "Eve"}}, gameTag)["s"], 3);
}

TEST(LeagueRivals, HaveNamesThatAreNoWordInAnyLanguageAndCanBeBeatenByTenGridsADay) {
  // Comes to 105 points, the mark that the best rival is measured against.
  constexpr double KeenScore = 10 * 3 * 3.5;
  const std::set<std::string> words = LexiconWords();
  // A fixed period and fixed seeds give the same input on every run.
  const DateTime joined = local::Period{7000}.Start();
  int wins = 0;
  for (std::uint32_t seed = 0; seed < 100; ++seed) {
    const auto early = local::RivalStandings(seed, joined, joined + 24h);
    const auto late = local::RivalStandings(seed, joined, joined + local::PeriodLength);
    std::set<std::string> names;
    for (std::size_t index = 0; index < late.size(); ++index) {
      // The two lists are compared place by place, so they must keep the rivals in the same order.
      ASSERT_LE(early[index].score, late[index].score);
      names.insert(local::RivalName(late[index].userId).value());
    }
    // The set drops repeats, so two rivals with one name would leave fewer than 29.
    ASSERT_EQ(names.size(), 29);
    for (const std::string& name : names) {
      ASSERT_THAT(name, testing::MatchesRegex("[A-Z][a-z]{3,11}"));
      ASSERT_FALSE(words.contains(QString::fromStdString(name).toUpper().toStdString())) << name;
    }
    const double best = std::ranges::max(late, {}, &local::Standing::score).score;
    // The best rival must pass 52.5 points for every seed, yet stay under 105 for at least 85 of
    // the 100.
    ASSERT_GT(best, KeenScore / 2);
    wins += best < KeenScore;
  }
  EXPECT_GE(wins, 85);
}

}  // namespace
}  // namespace quillory
