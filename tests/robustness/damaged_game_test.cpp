// The whole game on damaged files, hostile preferences and garbled replies.

#include <nlohmann/json.hpp>

#include <sstream>

#include "analytics/analytics_manager.h"
#include "common/io/io_service_provider.h"
#include "leagues/league_manager.h"
#include "platform/storage/files.h"
#include "robustness/damage.h"
#include "robustness/monkey.h"
#include "support/levels.h"
#include "support/player.h"

namespace quillory {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Folder = std::map<fs::path, std::string>;

constexpr int LeagueLevel = 23;

// All but the level, which decides how much of the game reads the others.
constexpr auto PreferenceKeys = R"(
  _VANTOR_LEADERBOARD_CLIENT_BUNDLE_LAST_LINK_TYPES _VANTOR_LEADERBOARD_CLIENT_BUNDLE_LAST_LOGIN_TYPE
  CurrentSeasonEndTime CurrentSeasonType DailyRewardTutorial_AlreadyShown DarkModeTutorial experiment_string
  experimentGroup_string FirstBuyOfferNextAvailableLevel FirstDashWordTutorial FristLeaguePresentation
  HintTokenAmount HintTutorial_AlreadyShown InGameSave IsDarkModeEnabled isUserFirstExperiment KeyBordTypePrefKey
  LastClaimed LeagueButtonTutorial LeagueResultMarkSent LeagueScoreToSend LeagueScoreToSendId LevelDesignIndex
  LevelDesignLoopCount MusicActive NotificationActive
  NotificationPopupAlreadyShown PlayerAlredyZoomed PlayerLastSeenRankKey PlayerLastStopAdsPresentationIndex
  PlayerPurchasedConsumable profile_info_name_AlreaySet RankingPoint RateTheGamePopupAlreadyShown
  RateTheGamePopupLastLevelShown RewardedSeen SeasonPackNextPresentationLevel selected-locale SoundActive
  SpecialOfferLastConsumeDate standin.ads.consent StopAds_Purchased SuccessiveDays TimedDoubleStar
  TLStarBoosterLastActivationDate TLStopAdsLastActivationDate UID UserLeaderboardMedalsKey_0
  UserLeaderboardMedalsKey_1 UserLeaderboardMedalsKey_2 vantor.performance.dl vantor.performance.dv VibrationActive)";

class DamagedGame : public testing::Test {
 protected:
  DamagedGame() {
    game.log.Allow("");
    Player::StartAtLevel(game, LeagueLevel);
  }
  // The members still exist while this body runs, so the log can be checked after each test,
  // whatever the test did.
  ~DamagedGame() override { EXPECT_EQ(game.log.Take("[Qt]"), 0); }

  static LeagueManager& League() { return LeagueManager::Instance(); }

  // The readers of files and replies without the screens, which is much quicker.
  void StartServices() {
    game.OpenEmptyWindow();
    AnalyticsManager::Instance().Initialize();
    League().Start();
    game.Step(10);
  }
  // The results are dropped on purpose: with failing or garbled replies these calls may fail. The
  // tests that need a working league add one more score afterwards and check that.
  void UseServices() {
    game.Await(League().AddScore(3), 100s);
    game.Await(League().SetDisplayName("Ada", {}), 100s);
    League().ForceRefresh();
    game.Step(10);
  }
  void LaunchOnSmallGrids() {
    if (Stage::Find()) game.RestartProcess();
    TestLevels::UseEverywhere();
    game.Launch();
  }

  // The files of a league player with a score and events still to be sent.
  Folder PlayAndQuit() {
    // AddScore fails only from the second `UseServices` on, so the first pass can get a score
    // through and the second leaves one waiting. The files are read after `Quit`, when the game no
    // longer writes to them.
    game.Web().Fail("/v1", 503);
    StartServices();
    UseServices();
    game.Web().Fail("/Leaderboard/AddScore", 503);
    UseServices();
    game.Quit();
    Folder files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(game.DataFolder()))
      if (entry.is_regular_file()) files[entry.path()] = Files::Read(entry.path());
    return files;
  }

  // Where the file is a cipher, it is mostly the text inside that is damaged.
  std::string DamagedFile(const fs::path& path) {
    // Works on the copy on disk, so the sound files must be in place before the call. Text that
    // can be deciphered is damaged and enciphered again, which gets the damage past the cipher;
    // otherwise, and sometimes anyway, the raw bytes are damaged. The file on disk changes too.
    const IoService& cipher = IoServiceProvider::ForCaches();
    const auto text = cipher.SafeReadFileAndConvert(path, std::identity(), true);
    if (text.IsErr() || dice.OneIn(4)) return Damaged(Files::Read(path), dice);
    cipher.SafeSerializeToStringAndWriteDataToFile(Damaged(text.Value(), dice), std::identity(), path, true);
    return Files::Read(path);
  }

  void Restore(const Folder& files) {
    // The game stops before its folder is emptied and starts once the files are back, so it can
    // neither overwrite them nor read a mixture. An empty map gives a game with no files at all.
    game.Quit();
    fs::remove_all(game.DataFolder());
    for (const auto& [path, bytes] : files) {
      fs::create_directories(path.parent_path());
      Files::WriteAtomically(path, bytes);
    }
    game.StartProcess();
  }

  void GarbleReplies(int oneIn) {
    // The lambda owns a second `Dice`, seeded from the fixture's. However many replies arrive, and
    // in whatever order, they do not shift the numbers that the test itself draws. It is `mutable`
    // because each draw changes that copy.
    game.Web().Garble("/", [oneIn, dice = Dice(dice.Below(1'000'000))](const std::string& body) mutable {
      return dice.OneIn(oneIn) ? Damaged(body, dice) : body;
    });
  }

  Driver game;
  Dice dice;
  // Must stay below `game` and `dice`, since members are built in the order of declaration and
  // this one is built from both.
  Monkey monkey{game, dice};
};

TEST_F(DamagedGame, TheLeagueCarriesOnWhicheverFileIsDamaged) {
  const Folder sound = PlayAndQuit();
  // Makes sure that the session really left each of these files; without this check a missing one
  // would go undamaged and unnoticed.
  for (const char* name :
       {"user-token-info", "add-score-retry", "local-leagues.db", "va_prefs", "va_batch", "cache.key"})
    EXPECT_THAT(sound, testing::Contains(testing::Key(testing::ResultOf(
                           [](const fs::path& path) { return path.string(); }, testing::HasSubstr(name)))));

  for (int round = 0; round < Rounds(1); ++round)
    for (const fs::path& path : sound | std::views::keys) {
      // Undoes the previous pass, so that `DamagedFile` reads a sound file and only one file is
      // damaged at a time. The second `Restore` then starts the game on the result.
      Restore(sound);
      Folder files = sound;
      files[path] = DamagedFile(path);
      Restore(files);
      Player::StartAtLevel(game, LeagueLevel);
      StartServices();
      UseServices();
      game.Clock().Advance(2min);
      game.Step(10);
      // Errors on the way are allowed; what counts is that the league can still take a score in
      // the end.
      EXPECT_TRUE(game.Await(League().AddScore(1), 100s)) << path.filename() << " in round " << round;
    }
}

TEST_F(DamagedGame, TheLeagueRecoversFromGarbledReplies) {
  for (int round = 0; round < Rounds(4); ++round) {
    Restore({});
    Player::StartAtLevel(game, LeagueLevel);
    GarbleReplies(4);
    StartServices();
    // The waits add up: the services are used at 0, 1, 169 and 170 hours, so a whole week passes
    // between two of the calls.
    for (const TimeSpan wait : {0h, 1h, 7 * 24h, 1h}) {
      game.Clock().Advance(wait);
      UseServices();
    }
    // Whatever the garbled replies left on disk must also be bearable for a process that starts
    // with it.
    game.RestartProcess();
    StartServices();
    UseServices();
    EXPECT_TRUE(game.Await(League().AddScore(1), 100s)) << "round " << round;
  }
}

TEST_F(DamagedGame, TheScreensShowGarbledRepliesAndLeadBackToTheGrid) {
  LaunchOnSmallGrids();
  GarbleReplies(3);
  for (int round = 0; round < Rounds(4); ++round) {
    // Also checks the round before: if its screens had not led back to the grid, there would be no
    // grid to finish here.
    ASSERT_TRUE(monkey.FinishGrid()) << "round " << round;
    if (dice.OneIn(3)) game.Clock().Advance(7 * 24h);
    League().ForceRefresh();
    game.Step(5);
    // The button is not there on every screen, and a round without it still counts.
    if (game.Find("leagueButton")) game.Tap("leagueButton");
    game.Step(20);
  }
}

// `TEST_P` needs the parameter interface next to the fixture; each value below becomes a test with
// a fresh game.
class HostilePreferences : public DamagedGame, public testing::WithParamInterface<const char*> {};

TEST_P(HostilePreferences, LetTheGameStartAndGoOnToTheNextGrid) {
  const Json value = Json::parse(GetParam());
  // Only the largest integer is tried as the level too. For -1, say, every listed key holds -1
  // while the level stays 23.
  Json preferences{{"LevelIndex_0", value == std::numeric_limits<int>::max() ? value : Json(LeagueLevel)}};
  std::istringstream keys(PreferenceKeys);
  // Reading by words skips the spaces and line breaks of the list, so keys can be added anywhere
  // in it.
  for (std::string key; keys >> key;) preferences[key] = value;
  Restore({{game.DataFolder() / "preferences.json", preferences.dump()}});
  LaunchOnSmallGrids();

  // Each button is tried from the grid, because a popup left open by the last one could hide it.
  // The random play that follows explores whatever the button opened.
  for (const char* button : {"hintButton", "dailyRewardButton", "shopButton", "settingsButton"}) {
    ASSERT_TRUE(monkey.FindWayBack()) << "before " << button;
    if (game.Find(button)) game.Tap(button);
    game.Step(3);
    monkey.Play(Rounds(10));
  }
  EXPECT_TRUE(monkey.FinishGrid());
}

INSTANTIATE_TEST_SUITE_P(Every, HostilePreferences,
                         testing::Values("2147483647", "-2147483648", "-1", R"("{0}\u0000%s")",
                                         R"("9999-12-31T23:59:59.9999999-14:00")", R"("0001-01-01T00:00:00+14:00")"));

}  // namespace
}  // namespace quillory
