/*
 * Opens the league popups over an empty window and works them by taps, keys and typed text, with
 * replies failed, stalled or rewritten on the way. Start brings the league up, Score gives the
 * player a group and EndPeriod a result, in that order, as each builds on the one before. Showing
 * a popup returns a Task that ends when the popup has closed, so awaiting it proves that there is
 * a way out. Pay is checked through Hints and GoldMedals, and LeagueLayouts opens popups once more
 * in five languages to look for cut text.
 */
#include <nlohmann/json.hpp>

#include "common/preference_service.h"
#include "economy/gift/daily_reward_five_days_popup.h"
#include "economy/wallet/hint_currency_service.h"
#include "leaderboard/leaderboard_fixture.h"
#include "leagues/league_manager.h"
#include "leagues/popups/edit_league_name_popup.h"
#include "leagues/popups/league_not_in_group_popup.h"
#include "leagues/popups/league_reward_popup.h"
#include "leagues/popups/ranking/league_ranking_popup.h"
#include "leagues/popups/rewards/reward_presentation_popup.h"
#include "leagues/rank/point_base_ranking_service.h"
#include "leagues/rank/point_rank_popup.h"
#include "leagues/records/player_records.h"
#include "platform/text/localization.h"
#include "play/model/progress/level_progression.h"
#include "support/contrast.h"
#include "support/fake_desktop.h"
#include "support/kill_points.h"
#include "ui/dark_mode_manager.h"
#include "ui/popups/message_popups.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr const char* MarkPath = "/Leaderboard/SetResultDisplayed";

class LeaguePopups : public LeaderboardFixture {
 protected:
  void Start(QSize windowSize = Stage::ReferenceSize) {
    LevelProgressionService::SetCurrentLevelIndex(20);
    game.OpenEmptyWindow(windowSize);
    PointBaseRankingService::Instance().LoadRankingConfig();
    League().Start();
    game.Step(10);
  }
  void Score(int points) {
    EXPECT_TRUE(game.Await(League().AddScore(points)));
    game.Step(10);
  }
  // The result arrives in a request after the period has ended, so the game runs on until it is
  // there.
  void EndPeriod() {
    Pass(League().Info().currentPeriodData.TimeLeft());
    EXPECT_TRUE(game.RunUntil([] { return League().Info().resultPeriodData.has_value(); }));
  }
  void DismissError() {
    game.WaitFor<PopupWithOneButton>();
    EXPECT_TRUE(game.Shows(League().GenericErrorMessage()));
    game.Tap("okButton");
  }
  // What is typed goes after the text already in the field: "ex" on top of "<b>Al-</b>" saves
  // "<b>Al-</b>ex".
  void SaveName(const QString& typed) {
    game.WaitFor<EditLeagueNamePopup>();
    game.TypeText(typed);
    game.Tap("validateButton");
    game.Advance(1s);
  }

  static LeagueManager& League() { return LeagueManager::Instance(); }
  static int Hints() { return HintCurrencyService::Instance().TokenAmount(); }
  static int GoldMedals() { return LeagueMedalsService::GetUserLeaderboardMedals(LeagueMedalsType::FirstPlace); }
};

TEST_F(LeaguePopups, TheOwnRowIsPinnedAndRenamesThePlayer) {
  Device::Instance().cultureName = "en-GB";
  Start();
  Score(1'234'567);
  Task<> shown = LeagueRankingPopup::ShowPopup({});
  SaveName("<b>Al-</b>");
  EXPECT_TRUE(game.Shows("1,234,567"));
  ASSERT_TRUE(game.FindText("<b>Al-</b>"));
  // As plain text the tags show as typed; rich text would swallow them and make the name bold.
  EXPECT_EQ(game.FindText("<b>Al-</b>")->property("textFormat").toInt(), Qt::PlainText);

  // Scrolls the player's own row out of sight, so that its pinned copy takes over.
  game.Drag(game.Find<RecyclingList>(), {0, -250});
  game.Advance(2s);
  game.Tap("stickyRow");
  SaveName("ex");
  EXPECT_TRUE(game.Shows("<b>Al-</b>ex"));

  game.Tap("faqButton");
  EXPECT_THAT(FakeDesktop::Instance().openedLinks, ElementsAre(EndsWith("/leagues")));
  game.PressBack();
  game.Await(std::move(shown));

  shown = LeagueRankingPopup::ShowPopup({});
  game.WaitFor<LeagueRankingPopup>();
  // A freshly loaded ranking shows the name without its dash, while the one just typed kept it.
  EXPECT_TRUE(game.Shows("<b>Al</b>ex"));
}

TEST_F(LeaguePopups, ANameNeedsThreeToFifteenCharactersAndTheServicesConsent) {
  Start();
  const std::string before = League().DisplayName();
  Task<> shown = EditLeagueNamePopup::ShowPopup({});
  game.WaitFor<EditLeagueNamePopup>();
  // The text adds up from row to row: 0, 2, 3, 15 and 16 characters, so both limits are met from
  // either side.
  for (const auto [typed, enabled] :
       {std::pair{"", false}, {"ab", false}, {"c", true}, {"defghijklmno", true}, {"p", false}}) {
    game.TypeText(typed);
    EXPECT_EQ(game.Find("validateButton")->property("interactable"), enabled) << typed;
  }

  game.PressKey(Qt::Key_Backspace);
  game.Web().Fail("/UserProfile/SetUserName", 503);
  game.Tap("validateButton");
  game.Await(std::move(shown));
  EXPECT_EQ(game.log.Take("ServiceUnavailable (998)"), 1);
  EXPECT_EQ(League().DisplayName(), before);
  EXPECT_FALSE(ProfileInfoService::IsProfileInfoAlreadySet());
}

TEST_F(LeaguePopups, NamesFromTheServiceShowAsWhatTheyAreAndNoneAsBlank) {
  using namespace std::string_literals;
  // With this set the ranking opens without asking for a name first.
  ProfileInfoService::SetProfileInfoAlreadySet(true);
  Start();
  Score(1);
  // The suffix s keeps the zero byte, where a plain literal would end at "Bo".
  const std::vector<std::string> given{"---", "   ", "Bo\0b"s, "\u202etxt.exe", "\u200b\u2066\u3164"};
  std::vector<std::string> ids;
  game.Web().Garble("/UserProfile/GetUsersInfo", [&](const std::string& body) {
    nlohmann::json reply = nlohmann::json::parse(body);
    // The first five players other than the own one get the odd names; ids remembers who got
    // which, so that the default names expected below can be worked out.
    for (nlohmann::json& user : reply["r"]["u"])
      if (user["uid"] != League().LeagueUserId() && ids.size() < given.size()) {
        user["n"] = given[ids.size()];
        ids.push_back(user["uid"]);
      }
    return reply.dump();
  });
  Task<> shown = LeagueRankingPopup::ShowPopup({});
  game.WaitFor<LeagueRankingPopup>();
  game.Advance(1s);
  ASSERT_EQ(ids.size(), given.size());
  // Dashes, blanks and invisible characters leave nothing to read, so these three get the name
  // made from their id. The other two keep what is legible.
  for (const std::size_t unnamed : {0, 1, 4})
    EXPECT_TRUE(game.FindText(
        QString::fromStdString(fmt::format("Player {}", LeagueManager::GetUserDefaultNumber(ids[unnamed])))))
        << unnamed;
  EXPECT_TRUE(game.FindText("Bob"));
  EXPECT_TRUE(game.FindText("txt.exe"));
  game.PressBack();
  game.Await(std::move(shown));
}

// The scrim around a card is no button of the popup's: Enter presses the one it has, and in the name field saves.
TEST_F(LeaguePopups, EnterPressesAPopupsOneButtonAndSavesAValidName) {
  Start();
  const std::function<Task<>()> popups[] = {
      [] { return PointRankPopup::ShowPointRankPopup({Rank::Ruby, 1, 900, 7}, {}); },
      []() -> Task<> { co_await LeagueNotInGroupPopup::ShowPopup({}); },
      [] { return DailyRewardFiveDaysPopup::ShowDailyRewardPopup(5, 60, {}); },
  };
  for (const auto& show : popups) {
    Task<> shown = show();
    game.Advance(2s);
    game.PressKey(Qt::Key_Return);
    EXPECT_TRUE(game.RunUntil([&] { return shown.IsCompleted(); }, 5s));
  }

  Task<> naming = EditLeagueNamePopup::ShowPopup({});
  game.WaitFor<EditLeagueNamePopup>();
  // Two letters are one too few, so Enter does nothing; two more make a valid name.
  game.TypeText("Al");
  game.PressKey(Qt::Key_Return);
  game.Advance(1s);
  EXPECT_FALSE(naming.IsCompleted());
  game.TypeText("ma");
  game.PressKey(Qt::Key_Return);
  game.Await(std::move(naming));
  EXPECT_EQ(League().DisplayName(), "Alma");
}

TEST_F(LeaguePopups, ARankingThatCannotBeShownEndsInTheErrorMessage) {
  Start();
  // No score yet, so there is no group to rank; the second half has a group but cannot fetch it.
  Task<> shown = LeagueRankingPopup::ShowPopup({});
  DismissError();
  game.Await(std::move(shown));

  Score(1);
  ProfileInfoService::SetProfileInfoAlreadySet(true);
  game.Web().Fail("/Leaderboard/GetCurrentGroup", 503);
  shown = LeagueRankingPopup::ShowPopup({});
  DismissError();
  game.Await(std::move(shown));
  EXPECT_EQ(game.log.Take("ServiceUnavailable (998)"), 1);
}

TEST_F(LeaguePopups, ARankingThatStallsCanBeLeftQuietly) {
  Start();
  Score(1);
  ProfileInfoService::SetProfileInfoAlreadySet(true);
  game.Web().Stall("/Leaderboard/GetCurrentGroup");
  Task<> shown = LeagueRankingPopup::ShowPopup({});
  game.WaitFor<LeagueRankingPopup>();
  // The popup is there before its data: no list yet, but already a way out.
  EXPECT_FALSE(game.Find<RecyclingList>());
  game.Tap("playButton");
  game.Await(std::move(shown));
  game.Advance(1s);
}

TEST_F(LeaguePopups, TheRankingHandsOverToTheRewardWhenThePeriodEnds) {
  Start();
  Score(1);
  ProfileInfoService::SetProfileInfoAlreadySet(true);
  Task<> shown = LeagueRankingPopup::ShowPopup({});
  game.WaitFor<LeagueRankingPopup>();
  EndPeriod();
  EXPECT_EQ(game.WaitFor<LeagueRewardPopup>().property("prize"), "star") << "off the podium, no winner's trophy";

  // Read before the collect, which clears the result.
  const int won = League().Info().resultPeriodData->reward.c;
  game.Tap("collectButton");
  game.Await(std::move(shown));
  EXPECT_EQ(Hints(), won);
  EXPECT_EQ(GoldMedals(), 0);
}

TEST_F(LeaguePopups, APlayerLeftOutOfTheRankingIsShownNoPlace) {
  Start();
  for (const std::size_t others : {2, 0}) {
    Score(1);
    // Takes the player's own line out of the result and keeps at most the given number of others,
    // so the second round gets an empty ranking.
    game.Web().Garble("/Leaderboard/GetLastPeriodResult", [others](const std::string& body) {
      nlohmann::json reply = nlohmann::json::parse(body);
      nlohmann::json kept = nlohmann::json::array();
      for (const nlohmann::json& score : reply["r"]["sc"])
        if (score["uid"] != League().LeagueUserId() && kept.size() < others) kept.push_back(score);
      reply["r"]["sc"] = kept;
      return reply.dump();
    });
    EndPeriod();
    Task<> shown = LeagueRewardPopup::ShowRewardPopup({});
    game.WaitFor<LeagueRewardPopup>();
    game.Advance(1s);
    EXPECT_FALSE(game.Shows("Place") || game.Shows("You finished")) << others;
    EXPECT_TRUE(game.Shows(Localize("LeagueReward_NotPlaced"))) << others;
    game.Screenshot("league-reward-left-out");
    EXPECT_EQ(game.Find("prize")->property("picture"), "star");
    game.Tap("collectButton");
    game.Await(std::move(shown));
    game.Web().Restore("/Leaderboard/GetLastPeriodResult");
  }
}

TEST_F(LeaguePopups, ARefusedResultPaysNothingAndComesBackOnlyIfAskingAgainCanHelp) {
  Start();
  Score(100'000);
  EndPeriod();
  const LeaderboardInfo withResult = League().Info();
  // 2 and 3 are final, so the result is dropped unpaid; after 99 it stays for another try, unpaid
  // as well.
  for (const auto [status, comesBack] : {std::pair{2, false}, {3, false}, {99, true}}) {
    // The round before may have cleared the result, so it is put back.
    League().SetInfo(withResult);
    Reply(MarkPath, fmt::format(R"({{"s":{}}})", status));
    Task<> shown = LeagueRewardPopup::ShowRewardPopup({});
    game.WaitFor<LeagueRewardPopup>();
    game.Tap("collectButton");
    DismissError();
    game.Await(std::move(shown));
    EXPECT_EQ(game.log.Take(fmt::format("({})", status)), 1);
    EXPECT_EQ(League().Info().resultPeriodData.has_value(), comesBack) << status;
  }
  EXPECT_EQ(Hints(), 0);
  EXPECT_EQ(GoldMedals(), 0);

  // Offline the call is over at once, without a popup to wait for.
  Device::Instance().offline = true;
  EXPECT_TRUE(LeagueRewardPopup::ShowRewardPopup({}).IsCompleted());
}

// The first mark never reaches the service; the second does, but its reply is lost on the way back.
TEST_F(LeaguePopups, ARewardWhoseMarkWentUnansweredIsPaidOnceAtTheNextCollect) {
  Start();
  Score(100'000);
  EndPeriod();
  const LeaderboardInfo withResult = League().Info();
  const int won = withResult.resultPeriodData->reward.c;
  game.Web().Record();
  // Tells whether the spinner was still there a second after the tap, the sign of a mark without
  // an answer. It puts the result back first, so the same reward can be offered again and again.
  const auto collect = [&] {
    League().SetInfo(withResult);
    Task<> shown = LeagueRewardPopup::ShowRewardPopup({});
    game.WaitFor<LeagueRewardPopup>();
    game.Tap("collectButton");
    game.Advance(1s);
    const bool waited = game.Find("collectSpinner");
    if (waited) {
      game.Screenshot("league-reward-marking");
      DarkModeManager::Instance().ToggleDarkMode(true);
      game.Step(2);
      game.Screenshot("league-reward-marking-dark");
      DarkModeManager::Instance().ToggleDarkMode(false);
      game.Advance(30s);
    }
    if (game.Find<PopupWithOneButton>()) DismissError();
    game.Await(std::move(shown));
    return waited;
  };

  game.Web().Stall(MarkPath, 1);
  EXPECT_TRUE(collect()) << "no sign that the mark is on its way";
  EXPECT_EQ(game.log.Take("InnerException: The request has timed out"), 1);
  game.Web().LoseReply(MarkPath, 1);
  collect();
  EXPECT_EQ(game.log.Take("InnerException: Connection closed"), 1);
  // After a failed call it is unknown whether the mark counted, so nothing is paid and the result
  // stays.
  EXPECT_EQ(Hints(), 0);
  EXPECT_TRUE(League().Info().resultPeriodData);

  // The service now answers that the result is already marked: the first time that pays, and never again.
  for (int time = 0; time < 2; ++time) {
    collect();
    EXPECT_EQ(Hints(), won) << time;
    EXPECT_EQ(GoldMedals(), 1) << time;
    EXPECT_FALSE(League().Info().resultPeriodData) << time;
  }
  EXPECT_EQ(Count(MarkPath), 4u);
  // One of the two refusals goes unlogged: the first settles the mark that was still open, and so
  // counts as a success.
  EXPECT_EQ(game.log.Take("AlreadyMarked (2)"), 1);
}

TEST_F(LeaguePopups, AKillAtAnyWriteOfACollectLeavesTheRewardWholeOrUnpaid) {
  Start();
  Score(100'000);
  EndPeriod();
  Task<> shown = LeagueRewardPopup::ShowRewardPopup({});
  game.WaitFor<LeagueRewardPopup>();
  // Made once the popup is open, so that the writes under test are those of the collect.
  KillPoints kills(game);
  game.Tap("collectButton");
  game.Await(std::move(shown));
  EXPECT_GT(Hints(), 0);
  // Hints and medal have to change together; a kill between them may not leave one without the
  // other.
  kills.ExpectEachWholeOrNotBegun({"HintTokenAmount", "UserLeaderboardMedalsKey_0"});
}

TEST_F(LeaguePopups, TheRewardNamesThePlaceAsEachLanguageWritesIt) {
  Start();
  Score(1);
  EndPeriod();
  LeaderboardInfo info = League().Info();
  // Covers the irregular forms: 13 takes "th" and 22 "nd" in English, French has "1re" but "21e",
  // and Italian follows the gender, "8º posto" but "8ª posizione".
  for (const auto [code, place, banner, description] : {
           std::tuple{"en", 1, "1st place", "You finished 1st in your group."},
           {"en", 13, "13th place", "You finished 13th in your group."},
           {"en", 22, "22nd place", "You finished 22nd in your group."},
           {"fr", 1, "1re place", "Vous terminez à la 1re place de votre groupe."},
           {"fr", 21, "21e place", "Vous terminez à la 21e place de votre groupe."},
           {"de", 2, "Platz 2", "Du hast in deiner Gruppe Platz 2 erreicht."},
           {"it", 8, "8º posto", "Hai chiuso in 8ª posizione nel tuo gruppo."},
           {"nl", 11, "11e plaats", "Je bent 11e geworden in je groep."},
       }) {
    Localization::Instance().SelectLocale(code);
    info.resultPeriodData->position = place - 1;
    League().SetInfo(info);
    Task<> shown = LeagueRewardPopup::ShowRewardPopup({});
    game.WaitFor<LeagueRewardPopup>();
    EXPECT_TRUE(game.Shows(banner) && game.Shows(description)) << code << " " << place;
    // The same result is collected in eight rounds. The service would answer a repeat with status
    // 2, so the success is scripted.
    Reply(MarkPath, R"({"s":1})");
    game.Tap("collectButton");
    game.Await(std::move(shown));
  }
}

TEST_F(LeaguePopups, TheOverviewListsEveryRungFromTheHighestToTheFirst) {
  Start();
  // A million points make a Legend, so the list opens at its high end and the lowest rung is out
  // of view until it is scrolled.
  RankingPointService::SetRankingPoint(1'000'000);
  Task<> shown = RewardPresentationPopup::ShowPopup({});
  game.WaitFor<RewardPresentationPopup>();
  EXPECT_TRUE(game.Shows(fmt::format("Legend {}", PointBaseRankingService::Instance().GetCurrentRank().RankIndex)));
  EXPECT_FALSE(game.Shows("Bronze 1"));
  QMetaObject::invokeMethod(game.Find<RecyclingList>()->property("scroller").value<QObject*>(), "positionViewAtEnd");
  game.Step(2);
  EXPECT_TRUE(game.Shows("Bronze 1"));

  game.Tap("faqButton");
  game.Tap("faqButton");
  EXPECT_EQ(FakeDesktop::Instance().openedLinks.size(), 2u);
  game.PressBack();
  game.Await(std::move(shown));
}

struct LeagueLayouts : LeaguePopups, testing::WithParamInterface<std::string> {
  void Inspect(const std::string& name, const QString& exit) {
    game.Advance(2s);
    game.Screenshot(fmt::format("league-{}-{}", name, GetParam()));
    // A text is cut when it is elided or when its content is over one pixel wider than its item:
    // 100.6 in a width of 100 passes, 101.5 does not.
    const QQuickItem* cut = game.FindItem([](QQuickItem& item) {
      return item.inherits("QQuickText") &&
             (item.property("truncated").toBool() || item.property("contentWidth").toReal() > item.width() + 1);
    });
    // The pointer is null if nothing is cut; the message that reads from it is evaluated on
    // failure alone.
    EXPECT_FALSE(cut) << name << ": " << cut->property("text").toString().toStdString();
    game.Tap(exit);
    game.Advance(3s);
  }
};

TEST_P(LeagueLayouts, NoTextIsCutInAnyPopup) {
  Localization::Instance().SelectLocale(GetParam());
  PreferenceService::SetDarkModeEnabled(GetParam() == "de");
  // The four translations run in a narrow window, where long words have the least room; German is
  // dark as well.
  Start(GetParam() == "en" ? Stage::ReferenceSize : QSize(360, 640));
  const auto presentation = LeagueNotInGroupPopup::ShowPopup({});
  Inspect("presentation", "continueButton");

  // English wins the podium and the others stay below it, so both forms of the reward popup are
  // looked at.
  Score(GetParam() == "en" ? 100'000 : 1);
  Pass(20h);
  const Task<> ranking = LeagueRankingPopup::ShowPopup({});
  game.WaitFor<EditLeagueNamePopup>();
  // The longest name allowed, of the widest letter.
  game.TypeText("WWWWWWWWWWWWWWW");
  // Saving the name leads on to the ranking within the same call, so the next line needs no new
  // popup.
  Inspect("name", "validateButton");
  Inspect("ranking", "playButton");

  // The ranking is closed by now; left open, it would hand over to the reward by itself.
  EndPeriod();
  const Task<> reward = LeagueRewardPopup::ShowRewardPopup({});
  Inspect("reward", "collectButton");

  RankingPointService::SetRankingPoint(200);
  const Task<> overview = RewardPresentationPopup::ShowPopup({});
  Inspect("overview", "closeButton");
}

INSTANTIATE_TEST_SUITE_P(Languages, LeagueLayouts, testing::Values("en", "fr", "de", "it", "nl"),
                         [](const auto& language) { return language.param; });

// A podium medal hangs inside its row: its ribbons do not start at the row's edge, as if cut off by it.
TEST_F(LeaguePopups, TheMedalsOfThePodiumHangInsideTheirRows) {
  Start();
  Score(1);
  ProfileInfoService::SetProfileInfoAlreadySet(true);
  Task<> shown = LeagueRankingPopup::ShowPopup({});
  game.WaitFor<LeagueRankingPopup>();
  game.Advance(1s);
  std::vector<const QQuickItem*> medals;
  // The predicate returns false for each item, so the search visits the whole tree and collects
  // the medals on the way.
  game.FindItem([&](QQuickItem& item) {
    if (item.isVisible() && item.property("name").toString().startsWith("medal-")) medals.push_back(&item);
    return false;
  });
  ASSERT_EQ(medals.size(), 3u);
  const QImage frame = game.Grab();
  for (const QQuickItem* medal : medals) {
    const QQuickItem* row = medal->parentItem();
    const QRect box = row->mapRectToScene(row->boundingRect()).toAlignedRect();
    const QRect drawing = medal->mapRectToScene(medal->boundingRect()).toAlignedRect();
    const QColor surface = row->property("color").value<QColor>();
    // One pixel down, so that the edge of the row is not taken for the medal.
    int top = box.top() + 1;
    // A line of pixels counts as drawn on if one of them stands out from the row's colour by a
    // contrast of 1.5 or more.
    const auto drawn = [&](int y) {
      for (int x = drawing.left(); x <= drawing.right(); ++x)
        if (Contrast(frame.pixelColor(x, y), surface) >= 1.5) return true;
      return false;
    };
    while (top < box.bottom() && !drawn(top)) ++top;
    // The gap above the medal must be a tenth of the row's height, rounded down: at least 6 pixels
    // in a row of 64.
    EXPECT_GE(top - box.top(), box.height() / 10) << medal->property("name").toString().toStdString();
  }
  game.Tap("playButton");
  game.Await(std::move(shown));
}

}  // namespace
}  // namespace quillory
