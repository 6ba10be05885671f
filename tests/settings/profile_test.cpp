/*
 * Drives the settings screen through a simulated player and checks both what the screen shows and
 * what the services behind it do. A test first puts stored preferences, permissions or advertising
 * answers in place, then launches, and the fixture's Launch leaves it standing on the settings
 * screen. From there it taps by object name or by visible text and lets game time pass before it
 * looks. Several tests then relaunch, so that a choice held only in memory would show up as a
 * failure.
 */
#include "ads/ads_manager.h"
#include "common/preference_service.h"
#include "economy/entitlements/stop_ads_service.h"
#include "feedback/notifications/notification_service.h"
#include "feedback/vibration_service.h"
#include "leagues/popups/rewards/reward_presentation_popup.h"
#include "platform/core/device.h"
#include "platform/desktop/notification_center.h"
#include "settings/profile/profile_menu.h"
#include "standins/ads/screens/consent_form_exposer.h"
#include "standins/haptics_stand_in.h"
#include "support/advertising.h"
#include "support/fake_desktop.h"
#include "support/player.h"
#include "support/sound_recorder.h"
#include "ui/dark_mode_manager.h"
#include "ui/popups/message_popups.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Profile : testing::Test {
  // Runs before the test body, so the starting level is in place before anything is launched.
  void SetUp() override { Player::StartAtLevel(game, 1); }

  // Has to start on the grid or on the way to it, since the settings button is tapped only once
  // the grid is there.
  void OpenSettings() {
    Player::WaitForGrid(game);
    game.Tap("settingsButton");
    game.WaitFor<ProfileMenu>();
  }

  // Advertising is loaded before the settings open, which takes three seconds of game time.
  // Anything the start should find, such as a denied permission, must be set before this call.
  void Launch(QSize windowSize = Stage::ReferenceSize) {
    game.Launch(windowSize);
    LoadAds(game);
    OpenSettings();
  }

  void Relaunch() {
    game.Relaunch();
    OpenSettings();
  }

  // The half second lets the effects of the tap play out, so a check may follow directly.
  void Press(const QString& button) {
    game.Tap(button);
    game.Advance(0.5s);
  }

  void PressText(const QString& text) {
    game.TapText(text);
    game.Advance(0.5s);
  }

  // The y axis points down, so a drag of -300 moves the finger up and the list towards its end.
  void ScrollToEnd() {
    game.Drag(game.Find("settingsList"), {0, -300});
    game.Advance(2s);
  }

  // Returns with the confirmation open, so the caller still has to tap acceptButton or
  // rejectButton. It does not work for the present language, which brings up no confirmation to
  // wait for.
  void ChooseLanguage(const QString& name) {
    game.Tap(game.Find<LangeTypeSwitcherExposer>());
    game.Advance(0.5s);
    game.TapText(name);
    game.WaitFor<PopupWithTwoButton>();
  }

  bool ShowsOn(const QString& toggle) const { return game.Find(toggle)->property("active").toBool(); }

  // The first six keys, as they stand on the screen.
  std::string TopRow() const {
    // Sorts the letters by the place of their keys, first by y and then by x, so those of the top
    // row come first, from left to right. Comparing whole pixels evens out tiny fractions in
    // height within a row.
    std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::ranges::sort(letters, {}, [this](char letter) {
      const QPoint at = game.Find(QString("key") + letter)->mapToScene({}).toPoint();
      return std::pair(at.y(), at.x());
    });
    return letters.substr(0, 6);
  }

  Driver game;
};

// Clears the recorded pulses first, because earlier taps may have left some; only the pulse asked
// for here then counts.
bool Vibrates() {
  auto& pulses = Process::Current().Get<HapticsStandIn>().pulses;
  pulses.clear();
  VibrationService::Vibrate();
  return !pulses.empty();
}

TEST_F(Profile, EachToggleActsAtOnceAndHoldsAfterARestart) {
  // Asks the services themselves, so a toggle that merely changes its picture is caught.
  const std::map<QString, std::function<bool()>> effects{
      {"musicButton", [] { return AudioMixer::Instance().Volume(AudioGroup::Music) > 0; }},
      {"soundButton", [] { return AudioMixer::Instance().Volume(AudioGroup::Sfx) > 0; }},
      {"vibrationButton", Vibrates},
      {"darkModeButton", [] { return DarkModeManager::Instance().IsDarkModeEnabled(); }},
      {"notificationButton", [] { return NotificationService::Instance().NotificationAvailable(); }},
  };
  // The two toggles left out start as off: expected[toggle] adds a missing key as false.
  std::map<QString, bool> expected{{"musicButton", true}, {"soundButton", true}, {"vibrationButton", true}};
  const auto check = [&] {
    for (const auto& [toggle, isInEffect] : effects) {
      EXPECT_EQ(isInEffect(), expected[toggle]) << qPrintable(toggle);
      EXPECT_EQ(ShowsOn(toggle), expected[toggle]) << qPrintable(toggle);
    }
  };

  Launch();
  // All five are checked after every press, which also catches a toggle that changes another one.
  // After the first round music, sound and vibration are off and the other two on; the second
  // round brings the defaults back, so both values go through a restart.
  for (const char* round : {"away from the defaults", "and back"}) {
    SCOPED_TRACE(round);
    for (const auto& [toggle, isInEffect] : effects) {
      Press(toggle);
      expected[toggle] = !expected[toggle];
      check();
    }
    Relaunch();
    check();
  }
}

TEST_F(Profile, NotificationsNeedThePermissionAndTakeTheScheduledOnesWithThem) {
  FakeDesktop& desktop = FakeDesktop::Instance();
  desktop.permission = PermissionStatus::Denied;
  Launch();
  EXPECT_EQ(desktop.permissionRequests, 0) << "a visit asks nothing";

  // With the permission denied, this one press makes two requests and opens the settings of the
  // desktop once, while the toggle and the stored preference stay off.
  Press("notificationButton");
  EXPECT_EQ(desktop.settingsOpened, 1);
  EXPECT_EQ(desktop.permissionRequests, 2);
  EXPECT_FALSE(ShowsOn("notificationButton"));
  EXPECT_FALSE(PreferenceService::NotificationActive());

  desktop.permission = PermissionStatus::Granted;
  Press("notificationButton");
  EXPECT_TRUE(ShowsOn("notificationButton"));
  NotificationService::Instance().ScheduleNotification("Title", "Text", TimeSpan(1h));
  // Without something scheduled first, the empty list after the next press would prove nothing.
  ASSERT_FALSE(NotificationCenter::Instance().Scheduled().empty());
  Press("notificationButton");
  EXPECT_TRUE(NotificationCenter::Instance().Scheduled().empty());
}

TEST_F(Profile, APermissionWithdrawnSinceTheLastRunShowsAsOff) {
  // The stored preference says on while the permission says no; both are set before Launch so that
  // the start meets the conflict.
  PreferenceService::SetNotificationActive(true);
  FakeDesktop::Instance().permission = PermissionStatus::Denied;
  Launch();
  EXPECT_FALSE(ShowsOn("notificationButton"));
}

TEST_F(Profile, TheChosenKeyboardIsThereOnReturnAndAfterARestart) {
  Launch();
  // Starts with a layout other than the QWERTY in use at first and ends on that one, so each
  // choice is a real change.
  for (const char* layout : {"AZERTY", "QWERTZ", "QWERTY"}) {
    PressText("Keyboard");
    PressText(layout);
    for (const char* shown : {"AZERTY", "QWERTZ", "QWERTY"})
      EXPECT_EQ(game.Shows(shown), std::string(shown) == layout) << "the picker has folded on " << layout;
    game.Tap("backButton");
    Player::WaitForGrid(game);
    EXPECT_EQ(TopRow(), layout);
    // Uses the driver's own Relaunch, since the fixture's would go on to the settings and TopRow
    // reads the keys of the grid screen.
    game.Relaunch();
    Player::WaitForGrid(game);
    EXPECT_EQ(TopRow(), layout);
    OpenSettings();
  }
}

TEST_F(Profile, TheBackKeyFoldsAnOpenPickerBeforeItLeaves) {
  Launch();
  PressText("Keyboard");
  EXPECT_TRUE(game.Shows("QWERTZ"));
  game.PressBack();
  game.Advance(1s);
  EXPECT_FALSE(game.Shows("QWERTZ"));
  // The menu must still be there, or the second press would not test leaving it.
  ASSERT_TRUE(game.Find<ProfileMenu>());
  game.PressBack();
  Player::WaitForGrid(game);
}

TEST_F(Profile, AChangeOfLanguageRestartsIntoItsGridAndKeyboard) {
  struct Row {
    const char *name, *code, *keyboard;
  };
  std::set<std::string> firstWords;
  game.Launch();
  // English is the starting language and can be chosen only after another has taken its place,
  // hence its later position. German comes last because the checks after the loop expect its
  // keyboard and its heading.
  for (const Row& row :
       {Row{"Français", "fr", "AZERTY"}, Row{"Italiano", "it", "QWERTY"}, Row{"Nederlands", "nl", "QWERTY"},
        Row{"English", "en", "QWERTY"}, Row{"Deutsch", "de", "QWERTZ"}}) {
    SCOPED_TRACE(row.name);
    OpenSettings();
    ChooseLanguage(row.name);
    game.Tap("acceptButton");
    Player::WaitForGrid(game);

    EXPECT_EQ(Localization::Instance().SelectedLocaleCode(), row.code);
    EXPECT_EQ(TopRow(), row.keyboard);
    EXPECT_FALSE(Player::Grid().IsLoadedFromSave()) << "the letters of another language's grid";
    // insert reports false for a word already in the set, so each of the five grids must open with
    // a word of its own.
    EXPECT_TRUE(firstWords.insert(Player::Grid().GetDefinition(0).word).second);
    // Leaves progress in the grid: the next language must not pick it up, and after the last one
    // the relaunch must.
    Player::SolveSelectedWord(game);
    game.Advance(1s);
  }

  game.Relaunch();
  Player::WaitForGrid(game);
  EXPECT_EQ(TopRow(), "QWERTZ");
  EXPECT_TRUE(Player::Grid().GetDefinition(0).isValidated);
  OpenSettings();
  EXPECT_TRUE(game.Shows("Einstellungen"));
}

TEST_F(Profile, ARefusedLanguageChangesNothingAndTheBackKeyStillLeaves) {
  Launch();
  ChooseLanguage("Deutsch");
  Press("rejectButton");
  PressText("English");
  EXPECT_FALSE(game.Find<PopupWithTwoButton>()) << "the present language is no choice";
  EXPECT_TRUE(game.Shows("Deutsch")) << "the picker stays open";

  // Recording starts here, so the 2 expected below covers just the two presses of the back key.
  SoundRecorder sounds;
  game.PressBack();
  game.Advance(0.5s);
  EXPECT_FALSE(game.Shows("Deutsch")) << "the back key folds the picker first";
  game.PressBack();
  EXPECT_EQ(sounds.Take().size(), 2);
  OpenSettings();
  EXPECT_FALSE(game.Shows("Deutsch")) << "each opening starts folded";
  Relaunch();
  EXPECT_TRUE(game.Shows("English") && game.Shows("QWERTY"));
}

TEST_F(Profile, TheRewardsOverviewOpensAndItsBackKeyReturnsToTheSettings) {
  Launch();
  game.Tap("rewardButton");
  game.WaitFor<RewardPresentationPopup>();
  EXPECT_TRUE(game.Shows("Bronze 1"));
  game.PressBack();
  game.Advance(1s);
  EXPECT_FALSE(game.Find<RewardPresentationPopup>());
  // Shows that the settings take taps again: music is on at the start, so one press turns it off.
  Press("musicButton");
  EXPECT_FALSE(PreferenceService::MusicActive());
}

TEST_F(Profile, AnActionThatFailsLeavesTheWayBackToTheGrid) {
  Launch();
  // The handler throws in the middle of the toggle's event. The error must reach the log once and
  // leave the back button working.
  const Subscription fault =
      DarkModeManager::Instance().onDarkModeToggleEvent.Subscribe([](bool) { throw std::runtime_error("broken"); });
  Press("darkModeButton");
  EXPECT_EQ(game.log.Take("broken"), 1);
  game.Tap("backButton");
  Player::WaitForGrid(game);
}

TEST_F(Profile, RemovingAdsTakesTheButtonAndTheBannerAwayForGood) {
  Launch();
  game.Screenshot("settings");
  Press("stopAdsButton");
  EXPECT_FALSE(game.Find("stopAdsButton"));
  EXPECT_FALSE(AdsManager::Instance().IsBannerVisible());
  // The relaunch shows that the removal was stored and not merely applied to the open screen.
  Relaunch();
  EXPECT_TRUE(StopAdsService::IsStopAdsActive(StopAdsService::StopAdsType::Infinite));
  EXPECT_FALSE(game.Find("stopAdsButton"));
}

TEST_F(Profile, LinksAndConsentAreWithinReachOfTheSmallestWindow) {
  Launch({360, 640});
  ScrollToEnd();
  EXPECT_TRUE(ShowsOn("musicButton") && ShowsOn("soundButton")) << "a drag is no tap";
  EXPECT_TRUE(game.Shows("Version " + Device::Instance().applicationVersion));
  // The links are recorded in the order of the presses. The mail link is matched by its beginning
  // only, because a query follows the address.
  for (const char* link : {"helpButton", "supportButton", "privacyButton"}) Press(link);
  EXPECT_THAT(FakeDesktop::Instance().openedLinks,
              ElementsAre("https://quillory.example/en/help", StartsWith("mailto:support@quillory.example?"),
                          "https://quillory.example/en/privacy"));

  Press("adConsentButton");
  ASSERT_TRUE(game.Find<ConsentFormExposer>());
  game.PressBack();
  game.Advance(1s);
  EXPECT_FALSE(game.Find<ConsentFormExposer>());
  EXPECT_TRUE(game.Find<ProfileMenu>()) << "the key was the form's";
}

TEST_F(Profile, ConsentIsNotOfferedWhereItDoesNotApply) {
  // Set before Launch, which starts advertising and so needs the region in place.
  Mediation().script.geography = ConsentGeography::Other;
  Launch();
  EXPECT_FALSE(game.Find("adConsentButton"));
}

}  // namespace
}  // namespace quillory
