/*
 * Runs the screen as a loop that waits for an action, handles it and repeats until the handling
 * yields a view to open. Buttons, keyboard, grid and debug hooks feed a single action channel, so
 * SetupChanel must have run before LifeTask waits on it. An action carries no data: the letter or
 * square that goes with it is left in a field for the handler. Background tasks are tied to a wait
 * and are cancelled as soon as an action arrives.
 */
#include "economy/gift/daily_reward_popup.h"
#include "economy/wallet/currency_service.h"
#include "feedback/sfx_manager.h"
#include "navigation/navigation_manager.h"
#include "platform/tasks/carry_on.h"
#include "play/gameplay/gameplay_menu.h"
#include "play/model/progress/in_game_save.h"
#include "ui/native_back_button_helper.h"

namespace quillory {
namespace {

using enum GameplayMenu::Actions;

bool ClicksBeforeItIsHandled(GameplayMenu::Actions action) {
  // The actions left out play their own sound or none; a shop tap, for example, clicks once the
  // shop is known to be initialised.
  for (const auto clicking : {LeftArrowPressed, RightArrowPressed, OpenProfile, DailyReward, Zoom, LeagueButton})
    if (action == clicking) return true;
  return false;
}

}  // namespace

void GameplayMenu::SetupChanel(const CancellationToken& token) {
  // Emplacing replaces any earlier channel, so calling this again starts with fresh registrations
  // bound to the new token.
  auto& channel = menuActionChannel.emplace(token);
  channel.RegisterClicks(settingsButton, OpenProfile);
  channel.RegisterClicks(dailyRewardButton, DailyReward);
  channel.Register(std::bind_front(&GameplayMenu::WaitForGridSquareClicked, this), GridSquareClicked);
  channel.RegisterClicks(leftArrowButton, LeftArrowPressed);
  channel.RegisterClicks(rightArrowButton, RightArrowPressed);
  channel.Register(std::bind_front(&GameplayMenu::WaitForKeyboardLetterPressed, this), KeyboardLetterPressed);
  channel.Register(std::bind_front(&Keyboard::WaitForDelete, keyboard), DeletePressed);
  channel.Register(std::bind_front(&Keyboard::WaitForHint, keyboard), HintPressed);
  channel.RegisterClicks(shopButton, Shop);
  channel.RegisterClicks(backButton, Back);
  channel.Register(std::bind_front(NativeBackButtonHelper::OnClickAsync, this), Back);
  channel.RegisterClicks(zoomButton, Zoom);
  channel.RegisterClicks(leagueButton, LeagueButton);
  channel.Register(GameplaySkip::WaitForSkipGameplay, CompleteGameplay);
  channel.Register(std::bind_front(&GameplayDebugHooks::DebugWaitForFakeNavigateRight, &debugHooks), RightArrowPressed);
}

Task<> GameplayMenu::WaitForKeyboardLetterPressed(CancellationToken token) {
  // Stored before this task ends, and thus before the channel can report KeyboardLetterPressed, so
  // HandleAction finds the letter in place.
  lastKeyboardLetterClicked = co_await keyboard->WaitForLetters(token);
}

Task<> GameplayMenu::WaitForGridSquareClicked(CancellationToken token) {
  lastGridSquareClicked = co_await gridExposer->WaitForGridSquareClick(token);
}

Task<> GameplayMenu::LifeTask(CancellationToken token) {
  InGameSaveService::Save(Grid());
  CurrencyService::Instance().HandleHintWelcomePack();
  CancellationSource whileWaiting(token);
  tasks.Spawn(HandlePinchTutorial(whileWaiting.Token()));

  NextView next;
  while (!next) {
    HandleParallelTasks(whileWaiting.Token());
    const Actions action = co_await WaitForAction(token);
    // The new source is in place before the old one is cancelled, so the tasks of this wait stop
    // while the next wait gets a live token. Both are built on the outer token, so cancelling that
    // stops either.
    std::exchange(whileWaiting, CancellationSource(token)).Cancel();
    next = co_await CarryOnAfter(HandleAction(action, token), token);
  }
  NavigationManager::Instance().Open(*next);
}

// Whatever was tapped while the screen was busy is dropped, and the idle delay starts again.
Task<GameplayMenu::Actions> GameplayMenu::WaitForAction(CancellationToken token) {
  // A completed grid finishes without input, which is also how a grid already completed on entry
  // gets out.
  if (Grid().IsCompleted()) co_return CompleteGameplay;
  const auto waiting = RaiseFlag(isWaitingForAction);
  // The first word's own messages teach it; the hint waits for the words after.
  Task<> idle = firstWordTutoActive ? Never(token) : DelayedShouldShowTutorialTask(token);
  co_return co_await FirstOf(menuActionChannel.value().WaitForFreshValue(token), On(std::move(idle), ShowHintTuto),
                             On(WaitForFirstDashWordTutorial(token), ShowDashWordTuto));
}

Task<GameplayMenu::NextView> GameplayMenu::HandleAction(Actions action, CancellationToken token) {
  if (ClicksBeforeItIsHandled(action)) SFXManager::Instance().Play(Sound::BasicButtonClick);
  switch (action) {
    case KeyboardLetterPressed:
      HandleKeyboardLetterPressed();
      break;
    case GridSquareClicked:
      HandleGridSquareClicked(lastGridSquareClicked);
      break;
    case LeftArrowPressed:
    case RightArrowPressed:
      HandleWordNavigation(action == RightArrowPressed);
      break;
    case CompleteGameplay:
      // Leaving waits for the solved-word animations, counted by ValidWordAnimation, to end. A
      // skip can land here with words still unsolved, hence the forced completion below.
      co_await WaitUntil([this] { return validWordAnimationsRunning == 0; }, token);
      Grid().SetForceCompleted();
      co_return ViewEntityId::EndGame;
    case HintPressed:
      co_await HandleHintPressed(token);
      break;
    case DeletePressed:
      HandleDeletePressed();
      break;
    case OpenProfile:
      co_return ViewEntityId::Profile;
    case DailyReward:
      co_await DailyRewardPopup::ShowDailyRewardPopup(token);
      break;
    case Zoom:
      gridScrollView->ZommMax(!gridScrollView->IsGridZoomed(), Square(currentLetterPosition));
      break;
    case Shop:
      co_await HandleShop(token);
      break;
    case Back:
      break;
    case ShowHintTuto:
      // What the player did under the tip is handled in this same pass, so a profile tap made
      // there still yields the profile view.
      if (const std::optional<Actions> done = co_await ShowHintTutorial(token))
        co_return co_await HandleAction(*done, token);
      break;
    case ShowDashWordTuto:
      co_await ShowFirstDashWordTutorial(token);
      break;
    case LeagueButton:
      co_await HandleLeagueButtonClicked(token);
      break;
  }
  co_return std::nullopt;
}

// These run only while the screen waits for an action.
void GameplayMenu::HandleParallelTasks(const CancellationToken& token) {
  // LifeTask calls this before each wait, so the idle countdown to the wiggle restarts after an
  // action.
  tasks.Spawn(HandleHintIncrementTask(token));
  tasks.Spawn(HandleZoomButtonVisualState(token));
  tasks.Spawn(WiggleHintButtonWhenIdle(token));
}

}  // namespace quillory
