/*
 * Works the debug panel through the window, with keys, taps and typing, and compares the outcome
 * with the services behind it. The fixture launches a game with the panel allowed, in the smallest
 * window, and its helpers open a category and edit a field. One test stands outside the fixture,
 * because it needs a game in which the panel is not allowed.
 */
#include "settings/debug/debug_panel.h"

#include "ads/ads_manager.h"
#include "common/user_info_service.h"
#include "economy/wallet/hint_currency_service.h"
#include "leagues/records/league_medals_service.h"
#include "support/player.h"
#include "ui/dark_mode_manager.h"
#include "ui/native_back_button_helper.h"

namespace quillory {
namespace {

TEST(DebugPanelSetting, APlayerCannotReachTheDebugTools) {
  Driver game;
  const GameplayMenu& screen = Player::LaunchAtLevel(game, 1);
  const GridPosition selected = screen.CurrentLetterPosition();
  game.PressKey(Qt::Key_F12);
  game.PressKey(Qt::Key_F9);
  game.Advance(2s);
  // Neither the panel nor its options may exist, and the keys must not have filled the selected
  // square.
  EXPECT_FALSE(game.Find<DebugPanelExposer>());
  EXPECT_FALSE(Process::Current().Find<DebugOptions>());
  EXPECT_FALSE(Player::Grid().IsFiledLetter(selected));
}

struct DebugPanel : testing::Test {
  DebugPanel() {
    // The setting has to be in place before the launch.
    game.UseSettings(R"({"debugPanel": true})");
    Player::LaunchAtLevel(game, 40, Stage::MinimumSize);
  }

  void Tap(const QString& text) {
    game.TapText(text);
    game.Advance(200ms);
  }

  // F12 also closes the panel, so it is pressed only when none is open. From inside a category,
  // the way to another leads through the list.
  void Open(const QString& category) {
    if (!game.Find<DebugPanelExposer>()) game.PressKey(Qt::Key_F12);
    game.Step(2);
    if (game.Find("debugCategories")) game.Tap("debugCategories");
    game.Step(2);
    Tap(category);
  }

  void TypeInto(const QString& label, const QString& text) {
    game.Tap("field:" + label);
    game.PressKey(Qt::Key_End);
    // Clears three characters at most, so a longer value would keep its beginning.
    for (int character = 0; character < 3; ++character) game.PressKey(Qt::Key_Backspace);
    game.TypeText(text);
  }

  Driver game;
};

TEST_F(DebugPanel, EveryWayOutBringsTheBannerBackAndKeepsTheBackKeyFromTheGame) {
  // Waits for the back key on the game's behalf. It must still be pending after all four ways out,
  // one of which is the back key itself.
  const Task<> backKey = NativeBackButtonHelper::OnClickAsync(game.Find<GameplayMenu>(), {});
  const std::function<void()> ways[] = {[&] { game.PressKey(Qt::Key_F12); }, [&] { game.PressBack(); },
                                        [&] { game.Tap("debugClose"); }, [] { Stage::Instance().ReloadScene(); }};
  for (const auto& close : ways) {
    game.PressKey(Qt::Key_F12);
    game.Step(2);
    ASSERT_TRUE(game.Find<DebugPanelExposer>());
    EXPECT_FALSE(AdsManager::Instance().IsBannerVisible());
    close();
    game.Step(2);
    EXPECT_FALSE(game.Find<DebugPanelExposer>());
    EXPECT_TRUE(AdsManager::Instance().IsBannerVisible());
  }
  EXPECT_FALSE(backKey.IsCompleted());
  // The last way reloaded the scene, and the panel must open in the new one too.
  Open("ADS");
}

TEST_F(DebugPanel, EachKindOfEditorChangesTheGame) {
  Open("User Info");
  Tap("Consumable already purchased");
  EXPECT_TRUE(UserInfoService::PlayerPurchasedConsumable());
  for (const char* text : {"42", "many"}) {
    TypeInto("Hint Token", text);
    // The typed text must survive a second of refreshing before Return enters it.
    game.Advance(1s);
    game.PressKey(Qt::Key_Return);
    // "many" is refused, so the 42 from the first round stays.
    EXPECT_EQ(HintCurrencyService::Instance().TokenAmount(), 42);
  }
  game.Screenshot("debug-refused");

  Open("League Medals");
  Tap("ThirdPlace");
  TypeInto("League Medals Value", "7");
  // Leaving the category without Return must still store the 7.
  Open("TimedDoubleStar");
  EXPECT_EQ(LeagueMedalsService::GetUserLeaderboardMedals(LeagueMedalsType::ThirdPlace), 7);

  // A button takes in what is still being typed, and the values then follow the clock.
  TypeInto("Minute End Time", "2");
  Tap("Set min End Time");
  EXPECT_TRUE(game.Shows("00:02:00"));
  // With the 200ms that Tap lets pass, 1.7 seconds are gone and 1:58.3 is left.
  game.Advance(1500ms);
  EXPECT_TRUE(game.Shows("00:01:58"));
}

TEST_F(DebugPanel, EveryCategoryOpensOnItsMembers) {
  game.PressKey(Qt::Key_F12);
  game.Step(2);
  game.Screenshot("debug-categories");
  for (int index = 0; const DebugGroup& group : DebugOptions::Instance().Groups()) {
    // Every second group is shown in dark mode, so the screenshots cover both looks.
    DarkModeManager::Instance().ToggleDarkMode(index % 2 == 1);
    Open(QString::fromStdString(group.category));
    for (const DebugMember& member : group.members)
      EXPECT_TRUE(game.FindText(QString::fromStdString(member.label).trimmed())) << member.label;
    // The index moves on only here, after it has chosen the mode and the file name.
    game.Screenshot(fmt::format("debug-group-{:02}", index++));
  }
}

}  // namespace
}  // namespace quillory
