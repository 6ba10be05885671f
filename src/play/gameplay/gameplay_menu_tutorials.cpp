/*
 * Shows the tutorials and the popups due when the screen opens. HandleFirstAction runs its checks
 * one after another, so its popups don't compete, and it needs a word already selected. The hint
 * and dash-word tips come later, as actions that WaitForAction yields in place of player input.
 * Several tips store a key once their popup has ended; the first-level tutorial relies on the
 * level index and the state of the first word instead.
 */
#include "common/config_value_service.h"
#include "common/user_info_service.h"
#include "economy/gift/daily_reward_service.h"
#include "leagues/league_manager.h"
#include "leagues/popups/league_reward_popup.h"
#include "platform/core/device.h"
#include "platform/core/enum_name.h"
#include "platform/storage/preference_store.h"
#include "play/gameplay/gameplay_menu.h"
#include "play/model/progress/level_progression.h"
#include "play/tutorials/pinch_exposer.h"
#include "settings/rating/popup_rating.h"
#include "settings/rating/rate_the_game_popup_service.h"
#include "ui/dark_mode_manager.h"
#include "ui/popups/message_popups.h"

namespace quillory {
namespace {

using LevelProgressionService::GetCurrentLevelIndex;

// Each is written only after its popup has ended, so an interrupted tutorial comes back.
constexpr auto DailyRewardTutorialKey = "DailyRewardTutorial_AlreadyShown";
constexpr auto DarkModeTutorialKey = "DarkModeTutorial";
constexpr auto FirstDashWordTutorialKey = "FirstDashWordTutorial";
constexpr auto HintTutorialKey = "HintTutorial_AlreadyShown";
constexpr auto LeagueButtonTutorialKey = "LeagueButtonTutorial";

bool WasShown(const char* key) { return PreferenceStore::Instance().GetBool(key); }

void MarkShown(const char* key) {
  PreferenceStore::Instance().SetBool(key, true);
  PreferenceStore::Instance().Save();
}

bool ShouldShowDailyRewardTutorial() {
  return DailyRewardService::Instance().IsAvailable() && !WasShown(DailyRewardTutorialKey);
}

bool ShouldShowDarkModeTutorial() {
  // Any stored value counts as shown, since the test is for the key's presence. The level may lie
  // past the threshold, so a player already beyond it still gets the tip.
  return !PreferenceStore::Instance().HasKey(DarkModeTutorialKey) &&
         GetCurrentLevelIndex() >= ConfigValueService::DarkModeTutorialLevelIndex;
}

bool ShouldShowReachMaxGridTutorial(const GridData& grid) { return !grid.IsLoadedFromSave() && grid.IsCyclingOnLast(); }

Task<> ShowReachMaxGridTutorial(CancellationToken token) {
  return PopupWithOneButton::ShowPopupFromText(Localize("Tutorial_ReachMaxGrid", Device::Instance().applicationVersion),
                                               true, nullptr, std::move(token));
}

// A message that points at a button. True when the player pressed that button rather than the message's own.
Task<bool> PointAt(Button* button, std::string text, CancellationToken token) {
  const auto pressed = std::bind_front(&Button::OnClickAsync, button);
  co_return !co_await PopupWithOneButton::ShowPopupFromText(text, pressed, true, button, token);
}

}  // namespace

Task<> GameplayMenu::HandleFirstAction(CancellationToken token) {
  if (ShouldShowFirstLevelTuto()) co_await HandleFirstLevelTuto(token);
  // The press served to close the tip, so the action it stands for is run by hand. The result can
  // be dropped, since neither DailyReward nor LeagueButton yields another view.
  if (ShouldShowDailyRewardTutorial() && co_await HandleDailyRewardTutorial(token))
    co_await HandleAction(Actions::DailyReward, token);
  if (ShouldShowDarkModeTutorial()) co_await ShowDarkModeTutorial(token);
  if (ShouldShowReachMaxGridTutorial(Grid())) co_await ShowReachMaxGridTutorial(token);
  if (RateTheGamePopupService::ShouldShowRateTheGamePopup()) co_await PopupRating::ShowRateTheGamePopup(token);
  if (ShouldShowLeagueTutorial() && co_await ShowLeagueTutorial(token))
    co_await HandleAction(Actions::LeagueButton, token);
  // Read afresh, because the league action above may already have shown the reward.
  if (LeagueManager::Instance().Info().resultPeriodData) co_await LeagueRewardPopup::ShowRewardPopup(token);
}

bool GameplayMenu::ShouldShowFirstLevelTuto() const {
  // The selection must be made before this is asked. A first word that is already filled, as after
  // a resume, skips the tutorial.
  return GetCurrentLevelIndex() == 0 && currentWordIndex == 0 && !Grid().IsWordCompleted(CurrentWordDefinition());
}

// The messages and a restricted action loop run side by side until the first word is solved.
Task<> GameplayMenu::HandleFirstLevelTuto(CancellationToken token) {
  {
    // Raised before the spawn because FirstWordTutorial tests the flag, and lowered at the end of
    // the block, which is what closes its second message.
    const auto active = RaiseFlag(firstWordTutoActive);
    tasks.Spawn(FirstWordTutorial(token));
    co_await FirstLevelTutorialLoop(token);
  }
  gridScrollView->SetZoomAndScrollEnable(true);
}

Task<> GameplayMenu::FirstWordTutorial(CancellationToken token) {
  const Word word = CurrentWordDefinition();
  Spotlight::Items letters;
  for (const GridPosition position : GridData::GetWordSquarePose(word)) letters.emplace_back(&Square(position));
  const QPointer overlay = GameplayTuto::HighlightWord(
      letters, Square(word.definitionSquarePosition).GetDefinitionRectTransform(word.isFirstDefinition));
  const ScopeGuard release([&] { GameplayTuto::ReleaseInstance(overlay); });

  // Cleared before the first message waits on it, since a leftover true would close that message
  // at once.
  firstLeterTutorialAlreadyPlayed = false;
  const auto letterClicked = std::bind_front(WaitUntil, [this] { return firstLeterTutorialAlreadyPlayed; });
  const auto wordCompleted = std::bind_front(WaitWhile, [this] { return firstWordTutoActive; });
  // With a letter already in the word the first message is skipped. Otherwise it closes at the
  // first key typed, and the second stays until firstWordTutoActive is lowered.
  if (!Grid().AnyLetterFilledInWord(word))
    co_await PopupWithOneButton::ShowPopupFromText(Localize("FirstLevelTuto_0", definition->Text()), letterClicked,
                                                   false, nullptr, token);
  if (firstWordTutoActive)
    co_await PopupWithoutButton::ShowPopupFromText(wordCompleted, Localize("FirstLevelTuto_1", word.word), false,
                                                   nullptr, token);
}

Task<> GameplayMenu::FirstLevelTutorialLoop(CancellationToken token) {
  // Solving word 0 moves the selection on and so ends the loop. When that completes the grid the
  // index stays 0 and the second test is needed: WaitForAction would return CompleteGameplay at
  // once, time after time.
  while (currentWordIndex == 0 && !Grid().IsCompleted()) {
    // Repeated on each pass because SelectLetter turns the hint key on again for an editable
    // square.
    keyboard->SetHintButtonVisualStateFromInteractable(false);
    const Actions action = co_await WaitForAction(token);
    if (action == Actions::KeyboardLetterPressed) {
      firstLeterTutorialAlreadyPlayed = true;
      HandleKeyboardLetterPressed();
    } else if (action == Actions::GridSquareClicked) {
      if (GridData::IsLetterPartOfWord(CurrentWordDefinition(), lastGridSquareClicked))
        HandleGridSquareClicked(lastGridSquareClicked);
    } else if (action == Actions::DeletePressed) {
      HandleDeletePressed();
    } else {
      Log::Info("[First level tutorial] Don't Handle Action: {}, ignore action", EnumName(action));
    }
  }
}

Task<bool> GameplayMenu::HandleDailyRewardTutorial(CancellationToken token) {
  const bool pressed = co_await PointAt(dailyRewardButton, Localize("Tutorial_DailyMission_Description"), token);
  MarkShown(DailyRewardTutorialKey);
  co_return pressed;
}

Task<> GameplayMenu::ShowDarkModeTutorial(CancellationToken token) {
  DarkModeManager& darkMode = DarkModeManager::Instance();
  // With dark mode already on there is nothing to offer: the popup is skipped, but the tip still
  // counts as shown.
  if (!darkMode.IsDarkModeEnabled() &&
      co_await PopupWithTwoButton::ShowPopupFromText(Localize("Tutorial_DarkMode"), true, settingsButton, token))
    darkMode.ToggleDarkMode(true);
  MarkShown(DarkModeTutorialKey);
}

bool GameplayMenu::ShouldShowLeagueTutorial() const {
  // This key holds the integer 1 and not a flag, so it is read with GetInt instead of WasShown.
  return leagueButtonActive && PreferenceStore::Instance().GetInt(LeagueButtonTutorialKey) != 1 &&
         LeagueManager::Instance().Info().status == Status::InGroup;
}

Task<bool> GameplayMenu::ShowLeagueTutorial(CancellationToken token) {
  const bool pressed = co_await PointAt(leagueButton, Localize("Tutorial_League"), token);
  PreferenceStore::Instance().SetInt(LeagueButtonTutorialKey, 1);
  co_return pressed;
}

bool GameplayMenu::ShouldShowHintTutorial() { return !WasShown(HintTutorialKey); }

Task<> GameplayMenu::DelayedShouldShowTutorialTask(CancellationToken token) {
  // Never leaves the race in WaitForAction to its other branches; without it a tip already shown
  // would come back after each pause.
  if (!ShouldShowHintTutorial()) return Never(std::move(token));
  return Delay(Seconds(ConfigValueService::InactivityDelayBeforeTutorialHint), std::move(token));
}

// The tip comes after a pause, while the player may be about to type. It leaves the keys to them, and whatever they do
// first closes it and is done as well: a tap on the hint key takes the hint.
Task<std::optional<GameplayMenu::Actions>> GameplayMenu::ShowHintTutorial(CancellationToken token) {
  const Task<> wiggle = keyboard->Hint().Wiggle(token);
  // Emptied first, so that closing the tip by its own button returns no action instead of a
  // leftover one.
  actionUnderTip.reset();
  co_await PopupWithOneButton::ShowPopupFromText(Localize("HintTutorial"),
                                                 std::bind_front(&GameplayMenu::WaitForActionUnderTip, this), false,
                                                 &keyboard->Hint(), token);
  MarkShown(HintTutorialKey);
  co_return std::exchange(actionUnderTip, std::nullopt);
}

Task<> GameplayMenu::WaitForActionUnderTip(CancellationToken token) {
  // The popup learns just that this task has ended; what the player did travels to
  // ShowHintTutorial in the field.
  actionUnderTip = co_await menuActionChannel.value().WaitForFreshValue(token);
}

bool GameplayMenu::ShouldShowFirstDashWordTutorial() const {
  if (firstWordTutoActive || WasShown(FirstDashWordTutorialKey)) return false;
  const auto word = Grid().GetFirstDashDefinition();
  return word && word->wordIndex == currentWordIndex;
}

Task<> GameplayMenu::WaitForFirstDashWordTutorial(CancellationToken token) {
  // Tested once per wait. That is enough in the main loop, where the selection changes through
  // actions and a handled action brings a new wait.
  if (!ShouldShowFirstDashWordTutorial()) co_await Never(token);
}

Task<> GameplayMenu::ShowFirstDashWordTutorial(CancellationToken token) {
  co_await PopupWithOneButton::ShowPopupFromText(Localize("Tutorial_FirstDashWord"), true,
                                                 firstDashWordTutorialTransform, token);
  MarkShown(FirstDashWordTutorialKey);
}

Task<> GameplayMenu::HandlePinchTutorial(CancellationToken token) {
  // The minimum itself is included: with a minimum of 3, index 2 is refused and index 3 passes.
  // LifeTask hands in a token that the first action cancels, so the tip doesn't outlast it.
  if (GetCurrentLevelIndex() < ConfigValueService::PinchTutorialMinLevelIndex || UserInfoService::PlayerAlreadyZoomed())
    co_return;
  co_await PinchExposer::ShowPinchTutorial(pinchTutorialParent, Seconds(ConfigValueService::PinchTutorialDuration),
                                           token);
}

}  // namespace quillory
