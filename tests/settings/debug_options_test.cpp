/*
 * Operates the debug members directly, without their panel, and checks what they read and what
 * becomes of the game. One test walks a table of rows through a game whose clock stands at noon,
 * and another gives each member odd texts and then restarts. The rest cover a game without a scene
 * or grid, and the painted backgrounds. Members are looked up by label, so the labels in the tests
 * must match exactly.
 */
#include "settings/debug/debug_options.h"

#include <set>

#include "analytics/experiment_helper.h"
#include "play/model/progress/in_game_save.h"
#include "support/fake_desktop.h"
#include "support/player.h"

namespace quillory {
namespace {

using testing::HasSubstr;
using Kind = DebugMember::Kind;

// Past the first level of every feature.
constexpr int Level = 40;

// The pointers aim into the groups themselves, so they serve only as long as those groups live.
std::vector<const DebugMember*> AllMembers() {
  std::vector<const DebugMember*> members;
  for (const DebugGroup& group : DebugOptions::Instance().Groups())
    for (const DebugMember& member : group.members) members.push_back(&member);
  return members;
}

// The match is exact: " End Time" needs its leading space, and two notification labels differ only
// in their capitals. An unknown label throws, so a misspelt row fails the test instead of being
// passed over.
const DebugMember& Member(std::string_view label) {
  for (const DebugMember* member : AllMembers())
    if (member->label == label) return *member;
  throw std::out_of_range(std::string(label));
}

// Gives `text` to the member `operate`, if there is one, and then expects `read` to show `shown`.
struct Row {
  // Empty when the row only reads.
  std::string operate;
  std::string text;
  // May name another member than the one operated, which shows the effect of a button elsewhere.
  std::string read;
  testing::Matcher<std::string> shown;
};

Row Shows(std::string label, testing::Matcher<std::string> shown) { return {"", "", label, shown}; }
// The text must read back exactly as it was given.
Row Keeps(std::string label, std::string text) { return {label, text, label, text}; }
Row Press(std::string button, std::string read, testing::Matcher<std::string> shown) {
  return {button, "", read, shown};
}

// The rows run in order and each builds on the state that the earlier ones left, so moving one can
// break those after it. The expected difficulty is read while the list is built, before any row
// runs, so a grid must already be loaded, and its difficulty must outlast completing it and
// deleting the save.
std::vector<Row> Walkthrough() {
  // The first day of year 1, which a date member shows when no date is set.
  const std::string never = "01/01/0001 00:00:00";
  // Noon explains many of the values. The next claim is 12:00:00 away, at midnight, and three
  // booster days end at the third midnight, 2.12:00:00 ahead. Pressing again gives the same span,
  // so the days are set and not added up. An end 1.125 minutes ahead leaves 67.5 seconds, and its
  // date is shown without the half second. A streak of 4 outlives a claim dated one day back, but
  // a second push makes it two days and the streak reads 0.
  return {
      Shows("AbTest Experiment Name", ""),
      Keeps("User first Experiment", "True"),
      Press("Switch Group", "AbTest Experiment Group", "Control"),
      Press("Switch Group", "AbTest Experiment Group", "Test_B"),
      Press("Switch Group", "AbTest Experiment Group", "Test_C"),
      Press("Switch Group", "AbTest Experiment Group", "None"),
      Press("Switch Group", "AbTest Experiment Group", "Control"),
      Press("Log ExperimentNames", "AbTest Experiment Group", "Control"),
      Press("Reset AbTest", "AbTest Experiment Group", "None"),
      Press("Set Experiment and Group", "AbTest Experiment Group", "None"),

      {"ADS Availability", "True", "ADS Availability", "False"},
      Press("Reset Interstitial Cooldown", "ADS Availability", "False"),

      Press("PushLastClaimedOneDayToPast", "LastClaimedDate", never),
      Keeps("SuccessiveDays", "3"),
      Press("RewardToday", "SuccessiveDays", "4"),
      Shows("IsClaimedToday", "True"),
      Shows("LastClaimedDate", "07/15/2030 00:00:00"),
      Shows("RemainingTimeToNextClaim", "12:00:00"),
      Press("PushLastClaimedOneDayToPast", "LastClaimedDate", "07/14/2030 00:00:00"),
      Press("UpdateSucessiveDayFromDate", "SuccessiveDays", "4"),
      Press("PushLastClaimedOneDayToPast", "SuccessiveDays", "0"),
      Press("ResetLastClaimedDate", "LastClaimedDate", never),

      {"ShowWordDefinition", "True", "ShowWordDefinition", "False"},
      Press("Complete Grid", "Difficulty", EnumName(Player::Grid().DifficultyType())),
      Press("DeleteSave", "Difficulty", EnumName(Player::Grid().DifficultyType())),

      Keeps("Points", "12"),
      Press("Add Points", "isEligible", "True"),
      Shows("IsPeriodActive", "True"),
      Shows("CurrentInfo", HasSubstr("CurrentPeriodData")),
      Keeps("Can Generate Fake User", "True"),
      Press("Generate Fake User", "Fake User count", "24"),

      {"League Medals Value", "5", "League Medals Value", "0"},
      Keeps("League Medals Type", "SecondPlace"),
      Keeps("League Medals Value", "5"),
      {"League Medals Type", "FirstPlace", "League Medals Value", "0"},

      Keeps("Notification preference", "True"),
      Keeps("Notification Title", "Hello"),
      Keeps("Notification Message", "From the panel"),
      Press("Send Message", "Notification popup Already shown", "True"),
      {"Notification Popup already shown", "False", "Notification popup Already shown", "False"},

      Shows("CurrentRank point", HasSubstr("Bronze")),
      {"Ranking point", "100000000", "NextRank point", HasSubstr("Legend")},
      Press("IncrementRewardableSeen", "RewardableSeen", "1"),

      Keeps("Fake Season", "Winter"),
      Shows("CurrentSeasonType", "Summer"),
      Press("Reset SeasonPack", "SeasonPackEndTime", "No active season pack"),
      Shows("Season Type in shop", "Summer"),

      Keeps("Stop Ads Offer Next Index Presentation", "71"),
      Keeps("FirstBuyOffer Next Index Presentation", "72"),
      Keeps("Seasonal pack Next Index Presentation", "73"),
      Shows("Stop Ads Offer Next Index Presentation", "71"),
      Shows("FirstBuyOffer Next Index Presentation", "72"),
      Shows("SpecialOffer ReachedMinLevel", "True"),
      Press("SpecialOffer Reset Cooldown", "SpecialOffer Remaining Time to Next Claim", "00:00:00"),

      Keeps("Star Booster days", "3"),
      Press("Set Remaining time limited Star Booster", "Star Booster", "2.12:00:00"),
      Press("Set Remaining time limited Star Booster", "Star Booster", "2.12:00:00"),
      // No end lies further ahead than the feature's span.
      Keeps("Time limited STOP ADS days", "2147483647"),
      Press("Set Remaining time limited STOP ADS", "Remaining time limited STOP ADS", "29.12:00:00"),
      Keeps("Time limited STOP ADS days", "-5"),
      Press("Set Remaining time limited STOP ADS", "Remaining time limited STOP ADS", "00:00:00"),

      Keeps("Minute End Time", "1.125"),
      Press("Set min End Time", "RemainingTime", "00:01:07.5000000"),
      Shows(" End Time", "07/15/2030 12:01:07"),
      Shows("Active", "True"),
      Press("Reset", " End Time", never),

      Keeps("Consumable already purchased", "True"),
      Keeps("Player already zoomed", "False"),
      Keeps("Hint Token", "-2147483648"),
      Keeps("Hint Token", "2147483647"),
      Keeps("Hint Token", "0"),
      Press("Show Ad Report", "Hint Token", "0"),
  };
}

TEST(DebugOptions, EachMemberReadsAndChangesWhatItsLabelSays) {
  Driver game;
  const DateTime noon = Calendar::Parse("2030-07-15T12:00:00");
  // Launching takes game time, so it begins a minute early and the clock is put on noon exactly
  // once the game has settled.
  game.Clock().SetNow(noon - 1min);
  Player::LaunchAtLevel(game, Level);
  game.Advance(3s);
  // Without a stored experiment, every group reads as None.
  ExperimentHelper::SetExperiment(ExperimentHelper::DefaultExperiment, false);
  // No row steps the game, which lets the table expect times to the second.
  game.Clock().SetNow(noon);

  // Both labels of a row count as covered, so a new member without a row fails the check after the
  // loop.
  std::set<std::string> covered;
  for (const Row& row : Walkthrough()) {
    if (!row.operate.empty()) EXPECT_TRUE(Member(row.operate).Operate(row.text)) << row.operate;
    EXPECT_THAT(Member(row.read).Read(), row.shown) << row.read << " after " << row.operate;
    covered.insert({row.operate, row.read});
  }
  // The capture groups are tested by their pixels.
  for (const DebugGroup& group : DebugOptions::Instance().Groups())
    for (const DebugMember& member : group.members)
      EXPECT_TRUE(covered.contains(member.label) || group.category.starts_with("ZZ-")) << member.label;

  // Exactly one of each over the whole walk, so a member that logs an error twice fails too.
  EXPECT_EQ(game.log.Take("Trying to set DebugForceAdsNotAvailable in PROD"), 1);
  EXPECT_EQ(game.log.Take("No active experiment"), 1);
  // The walk pressed DeleteSave, and nothing after it may have written the save again.
  EXPECT_FALSE(InGameSaveService::Load());
  game.PressBack();
  // The notification is due only after a while and with the game out of focus.
  Process::Current().SetFocus(false);
  game.Advance(16s);
  EXPECT_THAT(FakeDesktop::Instance().shownTitles, testing::Contains("Hello"));
  EXPECT_FALSE(Player::Grid().IsCompleted());
}

// Values that are accepted stay in place and pile up from text to text, so the game has to bear
// them together, and then once more when it starts from what was stored.
TEST(DebugOptions, NoValueBreaksTheGameNowOrAtItsNextStart) {
  Driver game;
  game.log.Allow("DebugForceAdsNotAvailable");
  game.log.Allow("No active experiment");
  Player::LaunchAtLevel(game, Level);
  for (const std::string text : {"", "True", "ThirdPlace", "nan", "inf", "1e39", "3e38", "-3e38", "99999999999", "1.5",
                                 "#", "#12345", "{}%n<b>\xff", "-2147483648", "2147483647"}) {
    for (const DebugMember* member : AllMembers()) {
      // Read just before operating, since an earlier member in the same round may have changed
      // this one.
      const std::string before = member->Read();
      // A refusal must leave the member as it was. Those of kind Value are exempt.
      if (!member->Operate(text) && member->kind != Kind::Value) EXPECT_EQ(member->Read(), before) << member->label;
    }
    game.PressBack();
    // Gives the game some frames to run with the values of this round before the next text.
    game.Step(10);
  }
  // 1e39 exceeds the largest float, about 3.4e38, and nan and inf are refused although they parse
  // as numbers.
  for (const char* text : {"nan", "inf", "1e39", "one"}) EXPECT_FALSE(Member("Minute End Time").Operate(text)) << text;
  // 2147483648 is one more than a 32-bit int can hold.
  for (const char* text : {"", "1.5", "2147483648"}) EXPECT_FALSE(Member("Hint Token").Operate(text)) << text;

  game.Relaunch();
  Player::WaitForGrid(game);
  // Solving a whole grid shows that the game is still playable and not merely started.
  Player::SolveGrid(game);
  game.Advance(10s);
}

// First there is no window at all, then one without the game in it. Members must refuse or read as
// neutral text in place of reaching for services that do not exist yet.
TEST(DebugOptions, WithoutASceneOrAGridMembersAreNeutralAndDoNothing) {
  Driver game;
  // A new group has to be counted here.
  EXPECT_EQ(DebugOptions::Instance().Groups().size(), 19);
  for (const DebugMember* member : AllMembers()) EXPECT_FALSE(member->Operate("1")) << member->label;
  EXPECT_EQ(Member("CurrentInfo").Read(), "LeagueManager, not initialized");
  EXPECT_EQ(Member("isEligible").Read(), "False");

  game.OpenEmptyWindow();
  const QImage before = game.Grab();
  Member("Keyboard GreenBackground").Operate();
  EXPECT_FALSE(Member("Add Points").Operate());
  EXPECT_EQ(game.log.Take("LeaderboardService is not initialized"), 1);
  game.Step(5);
  // The picture is unchanged after five steps, so the green background found nothing to paint on.
  EXPECT_EQ(game.Grab(), before);
  EXPECT_EQ(Member("Difficulty").Read(), "");
  EXPECT_EQ(Member("NextRank point").Read(), "Not loaded");
}

TEST(DebugOptions, EachGreenScreenButtonPaintsItsOwnBackground) {
  Driver game;
  Player::LaunchAtLevel(game, Level);
  // Looks one unit inside the item's top left corner, where its background shows. Each call grabs
  // a fresh picture, so it sees the last button pressed.
  const auto isOnGreen = [&](const QQuickItem* item) {
    const QColor behind = game.Grab().pixelColor(item->mapToScene({1, 1}).toPoint());
    return behind.green() > 250 && behind.red() + behind.blue() < 5;
  };
  const QQuickItem* grid = game.Find<GridScrollViewExposer>();
  const QQuickItem* keyboard = game.Find<Keyboard>();

  Member("Grid GreenBackground").Operate();
  EXPECT_TRUE(isOnGreen(grid));
  // Checked before the keyboard's own button is pressed, as afterwards both could be green.
  EXPECT_FALSE(isOnGreen(keyboard));
  Member("Keyboard GreenBackground").Operate();
  EXPECT_TRUE(isOnGreen(keyboard));
}

}  // namespace
}  // namespace quillory
