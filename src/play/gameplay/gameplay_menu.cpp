/*
 * Opens and closes the screen on which a grid is solved. PrepareOpen renews the life token, clears
 * the previous state and sets up the widgets; Open plays the entrance and the first action, then
 * starts the action loop; Close stops the timer, plays the exit and cancels the token. The grid
 * itself stays in GridProvider, so one must be loaded before the screen opens.
 */
#include "play/gameplay/gameplay_menu.h"

#include "analytics/analytics_manager.h"
#include "common/monitoring_helper.h"
#include "feedback/sfx_manager.h"
#include "feedback/vibration_service.h"
#include "navigation/navigation_manager.h"
#include "platform/tasks/carry_on.h"
#include "platform/widgets/arrivals.h"
#include "play/grid_difficulty_localisation.h"
#include "play/model/grid_provider.h"
#include "play/model/progress/level_progression.h"

namespace quillory {
namespace {

// A moment to admire the finished grid.
constexpr int DelayEndLevelBeforeAnimationFrame = 36;

// Held by the process, since the static functions that use these have no screen at hand.
struct GameplayEvents {
  Event<> onGameplayOpen;
  bool nextOpensByItself = false;
};

}  // namespace

Event<>& GameplayMenu::OnGameplayOpen() { return Process::Current().Get<GameplayEvents>().onGameplayOpen; }

void GameplayMenu::OpenLevelDesignCurrentGameplay(bool byItself) {
  // The flag and the grid must both be in place before the navigation starts, as the opening reads
  // them.
  Process::Current().Get<GameplayEvents>().nextOpensByItself = byItself;
  GridProvider::Instance().LoadGridFromLevelDesign(LevelProgressionService::GetCurrentLevelIndex());
  OpenMenu();
}

void GameplayMenu::OpenMenu() { NavigationManager::Instance().Open(ViewEntityId::Game); }

GridData& GameplayMenu::Grid() { return GridProvider::Instance().Grid(); }

GridWordDefinition GameplayMenu::CurrentWordDefinition() const { return Grid().GetDefinition(currentWordIndex); }

Task<> GameplayMenu::PrepareOpen(ViewEntityId from, CancellationToken cancellationToken) {
  // Ends what an earlier opening left running before Reset and Init work on the same widgets.
  lifeTimeTokenSource.Cancel();
  lifeTimeTokenSource = CancellationSource(cancellationToken, tasks.Token());
  // The keyboard comes first: it is null until the first opening, and both Reset and Init use it.
  PrepareKeyboard();
  Reset();
  Init(lifeTimeTokenSource.Token());
  co_await ViewExposer::PrepareOpen(from, cancellationToken);
}

Task<> GameplayMenu::Open(ViewEntityId from, CancellationToken) {
  OnGameplayOpen().Invoke();
  AnalyticsManager::Instance().TagGameStarted(Grid().DisplayLevelIndex(), Grid().IsLoadedFromSave());
  MonitoringHelper::AddBreadcrumb(fmt::format("[Gameplay - Started : Loaded from save:{}- LevelIndex:{}- GridId:{}",
                                              Grid().IsLoadedFromSave() ? "True" : "False", Grid().DisplayLevelIndex(),
                                              Grid().GridId()));
  const CancellationToken life = lifeTimeTokenSource.Token();
  co_await OpenTask(from, life);
  // Spawned rather than awaited, so that Open completes while the loop runs on. It starts after
  // OpenTask, so the loop does not compete with the first action for input.
  tasks.Spawn(LifeTask(life));
}

Task<> GameplayMenu::Close(ViewEntityId to, CancellationToken cancellationToken) {
  // The grid's time is told once it has stopped.
  Grid().Timer().StopTimer();
  AnalyticsManager::Instance().TagGameEnded(Grid().DisplayLevelIndex());
  MonitoringHelper::AddBreadcrumb(
      fmt::format("[Gameplay - Ended : - LevelIndex:{}- GridId:{}", Grid().DisplayLevelIndex(), Grid().GridId()));
  co_await CloseTask(to, lifeTimeTokenSource.Token());
  // Not cancelled sooner, because CloseTask runs on this very token.
  lifeTimeTokenSource.Cancel();
  setVisible(false);
  // The life token is spent by now, so this runs on the navigation's token. Reset leaves the grid
  // in its provider, which is why its completion can still be read.
  if (Grid().IsCompleted()) co_await CarryOnAfter(ShowInterstitial(cancellationToken), cancellationToken);
}

// A layout changed in the settings takes effect here.
void GameplayMenu::PrepareKeyboard() {
  if (keyboard && keyboard->GetKeyboardType() == KeyboardTypeService::GetKeyboardType()) return;
  // The member is null while the old keyboard goes, so it never points at a destroyed one.
  Destroy(std::exchange(keyboard, nullptr));
  keyboard = Keyboard::InstantiateKeyBoard(*keyboardParent);
}

void GameplayMenu::Init(const CancellationToken& token) {
  SetTitle();
  backButton->setVisible(false);
  gridExposer->InitGrid(Grid(), token);
  gridScrollView->SetGridSize(Grid().GridWidth(), Grid().GridHeight());
  keyboard->InitKeyboard(token);
  tasks.Spawn(dailyRewardButton->UpdateButtonStateAsync(token));
  UpdateLeagueButtonTask();
  AutoSelectFirstLetter();
  SetupChanel(token);
}

void GameplayMenu::SetTitle() {
  if (!GridProvider::Instance().HasGrid())
    return Log::Exception("Trying to get the current level name but gridData is null");
  // Levels count from 0 and are shown from 1, so index 41 reads 42. Widening first keeps the
  // addition from overflowing an int.
  title->SetValue(std::int64_t{Grid().DisplayLevelIndex()} + 1);
  subTitle->SetText(GridDifficultyLocalisationService::GetLocalisation(Grid().DifficultyType()));
}

void GameplayMenu::Reset() {
  gridScrollView->SetZoomAndScrollEnable(false);
  zoomButton->SetZoom(true);
  currentLetterPosition = NoSelection;
  currentWordIndex = 0;
  menuActionChannel.reset();
  keyboard->Reset();
  gridExposer->Reset();
  if (GridProvider::Instance().HasGrid()) Grid().Timer().StopTimer();
  viewIn->EvaluateFirstFrame();
  debugHooks.ResetDebugChangedLetters();
}

Task<> GameplayMenu::OpenTask(ViewEntityId from, CancellationToken token) {
  {
    std::optional<ArrivalWithoutPresses> arrival;
    // Reading the flag also clears it, so a later opening by a tap does not inherit it. The guard
    // lives to the end of this block, through the entrance of both the view and the keyboard.
    if (std::exchange(Process::Current().Get<GameplayEvents>().nextOpensByItself, false)) arrival.emplace();
    co_await WhenAll(ViewExposer::Open(from, token), keyboard->AppearTask(token));
  }
  co_await NextFrame(token);
  co_await CarryOnAfter(HandleFirstAction(token), token);
  // The clock and the zoom start only here, so time spent in the first action is not counted as
  // solving time.
  Grid().Timer().RunTimer(token);
  gridScrollView->SetZoomAndScrollEnable(true);
}

Task<> GameplayMenu::CloseTask(ViewEntityId to, CancellationToken token) {
  gridScrollView->ZoomOut();
  // The loop that keeps the zoom button's icon has ended, and the grid is on its way to being whole.
  zoomButton->SetZoom(true);
  if (Grid().IsCompleted()) {
    VibrationService::Vibrate();
    SFXManager::Instance().Play(Sound::EndGameOpening);
  }
  // Other destinations close without this pause.
  if (to == ViewEntityId::EndGame) co_await DelayFrames(DelayEndLevelBeforeAnimationFrame, token);
  co_await ViewExposer::Close(to, token);
  // Comes after the view has closed, so that the player does not watch the grid being cleared.
  Reset();
}

}  // namespace quillory
