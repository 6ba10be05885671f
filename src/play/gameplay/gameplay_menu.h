#pragma once

#include <optional>

#include "navigation/view/view_exposer.h"
#include "play/gameplay/gameplay_buttons.h"
#include "play/gameplay/gameplay_debug_hooks.h"
#include "play/grid/grid_scroll_view_exposer.h"
#include "play/keyboard/keyboard.h"
#include "ui/widgets/localization_reference.h"

namespace quillory {

// The screen on which a grid is solved. Its life is a loop: wait for the first input, handle it, wait again.
// Each group of private steps below is in the file that its heading names.
class GameplayMenu : public quillory::ViewExposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::LocalizationReference* title MEMBER title REQUIRED)
  Q_PROPERTY(quillory::TextWidget* subTitle MEMBER subTitle REQUIRED)
  Q_PROPERTY(quillory::TextWidget* definition MEMBER definition REQUIRED)
  Q_PROPERTY(quillory::Button* backButton MEMBER backButton REQUIRED)
  Q_PROPERTY(quillory::Button* settingsButton MEMBER settingsButton REQUIRED)
  Q_PROPERTY(quillory::Button* shopButton MEMBER shopButton REQUIRED)
  Q_PROPERTY(quillory::Button* leagueButton MEMBER leagueButton REQUIRED)
  Q_PROPERTY(quillory::Button* leftArrowButton MEMBER leftArrowButton REQUIRED)
  Q_PROPERTY(quillory::Button* rightArrowButton MEMBER rightArrowButton REQUIRED)
  Q_PROPERTY(quillory::DailyRewardButton* dailyRewardButton MEMBER dailyRewardButton REQUIRED)
  Q_PROPERTY(quillory::ZoomButton* zoomButton MEMBER zoomButton REQUIRED)
  Q_PROPERTY(quillory::GridExposer* gridExposer MEMBER gridExposer REQUIRED)
  Q_PROPERTY(quillory::GridScrollViewExposer* gridScrollView MEMBER gridScrollView REQUIRED)
  Q_PROPERTY(QQuickItem* keyboardParent MEMBER keyboardParent REQUIRED)
  Q_PROPERTY(QQuickItem* pinchTutorialParent MEMBER pinchTutorialParent REQUIRED)
  Q_PROPERTY(QQuickItem* firstDashWordTutorialTransform MEMBER firstDashWordTutorialTransform REQUIRED)

 public:
  enum class Actions {
    KeyboardLetterPressed,
    GridSquareClicked,
    LeftArrowPressed,
    RightArrowPressed,
    CompleteGameplay,
    HintPressed,
    DeletePressed,
    OpenProfile,
    DailyReward,
    Zoom,
    Shop,
    Back,
    ShowHintTuto,
    ShowDashWordTuto,
    LeagueButton,
  };

  // Raised each time the screen starts to open.
  static Event<>& OnGameplayOpen();
  // Loads the grid of the current level and opens the screen on it, which may arrive by itself rather than at a tap.
  static void OpenLevelDesignCurrentGameplay(bool byItself = false);
  static void OpenMenu();

  Task<> PrepareOpen(ViewEntityId from, CancellationToken cancellationToken) override;
  Task<> Open(ViewEntityId from, CancellationToken cancellationToken) override;
  Task<> Close(ViewEntityId to, CancellationToken cancellationToken) override;

  bool IsWaitingForAction() const { return isWaitingForAction; }
  GridPosition CurrentLetterPosition() const { return currentLetterPosition; }
  GridWordDefinition CurrentWordDefinition() const;
  GridExposer& GridView() const { return *gridExposer; }
  Keyboard& KeyboardView() const { return *keyboard; }
  GameplayDebugHooks& DebugHooks() { return debugHooks; }

 private:
  using Word = GridWordDefinition;
  using NextView = std::optional<ViewEntityId>;

  static constexpr GridPosition NoSelection{-1, -1};

  // The screen keeps no copy of the grid.
  static GridData& Grid();
  SquareExposer& Square(GridPosition position) const { return gridExposer->GetSquareExposer(position); }

  // gameplay_menu.cpp: opening and closing
  void PrepareKeyboard();
  void Init(const CancellationToken& token);
  void SetTitle();
  void Reset();
  Task<> OpenTask(ViewEntityId from, CancellationToken token);
  Task<> CloseTask(ViewEntityId to, CancellationToken token);

  // gameplay_menu_loop.cpp: the action loop
  void SetupChanel(const CancellationToken& token);
  Task<> WaitForKeyboardLetterPressed(CancellationToken token);
  Task<> WaitForGridSquareClicked(CancellationToken token);
  Task<> LifeTask(CancellationToken token);
  Task<Actions> WaitForAction(CancellationToken token);
  Task<NextView> HandleAction(Actions action, CancellationToken token);
  void HandleParallelTasks(const CancellationToken& token);

  // gameplay_menu_selection.cpp: one square is selected, and one word through it
  void AutoSelectFirstLetter();
  void HandleGridSquareClicked(GridPosition position);
  void HandleLetterSquareClicked(GridPosition position);
  void HandleDefinitionSquareClicked(GridPosition position);
  void HandleWordNavigation(bool forward);
  void HandleNavigationOnLetterPlaced();
  void SelectNextLetterInCurrentWord(bool forward);
  void SelectLetterFromWord(const Word& word);
  void ChangeSelectedLetter(GridPosition position, const Word& newWord);
  void SelectLetter(GridPosition position, const Word& newWord);
  void DeselectWord(const Word& word);
  void ShowWord(const Word& word, LetterExposer::VisualState state, bool animated);
  void ShowClue(const Word& word, DefinitionExposer::VisuaState state);

  // gameplay_menu_typing.cpp: letters and the checking of words
  void HandleKeyboardLetterPressed();
  void HandleDeletePressed();
  void SetCurrentLetter(char16_t letter, bool hinted);
  void HandleWordCompleted();
  Task<> ValidWordAnimation(Word word, CancellationToken token);
  void InvalidWordAnimation(const Word& word, bool withFeedback);

  // gameplay_menu_hints.cpp: hints, and what follows a finished grid
  Task<> HandleHintPressed(CancellationToken token);
  enum class HintPayment { None, Token, Video };
  Task<HintPayment> ChooseHintPayment(CancellationToken token);
  void PayForHint(HintPayment payment);
  Task<> HandleHintIncrementTask(CancellationToken token);
  Task<> WiggleHintButtonWhenIdle(CancellationToken token);
  static Task<> ShowInterstitial(CancellationToken token);

  // gameplay_menu_side_actions.cpp: the buttons around the grid
  Task<> HandleZoomButtonVisualState(CancellationToken token);
  void UpdateLeagueButtonTask();
  Task<> HandleShop(CancellationToken token);
  Task<> HandleLeagueButtonClicked(CancellationToken token);

  // gameplay_menu_tutorials.cpp
  Task<> HandleFirstAction(CancellationToken token);
  bool ShouldShowFirstLevelTuto() const;
  Task<> HandleFirstLevelTuto(CancellationToken token);
  Task<> FirstWordTutorial(CancellationToken token);
  Task<> FirstLevelTutorialLoop(CancellationToken token);
  Task<bool> HandleDailyRewardTutorial(CancellationToken token);
  Task<> ShowDarkModeTutorial(CancellationToken token);
  bool ShouldShowLeagueTutorial() const;
  Task<bool> ShowLeagueTutorial(CancellationToken token);
  static bool ShouldShowHintTutorial();
  static Task<> DelayedShouldShowTutorialTask(CancellationToken token);
  // What the player did that closed the tip, if anything but its own button.
  Task<std::optional<Actions>> ShowHintTutorial(CancellationToken token);
  Task<> WaitForActionUnderTip(CancellationToken token);
  bool ShouldShowFirstDashWordTutorial() const;
  Task<> WaitForFirstDashWordTutorial(CancellationToken token);
  Task<> ShowFirstDashWordTutorial(CancellationToken token);
  Task<> HandlePinchTutorial(CancellationToken token);

  LocalizationReference* title = nullptr;
  TextWidget* subTitle = nullptr;
  TextWidget* definition = nullptr;
  Button* backButton = nullptr;
  Button* settingsButton = nullptr;
  Button* shopButton = nullptr;
  Button* leagueButton = nullptr;
  Button* leftArrowButton = nullptr;
  Button* rightArrowButton = nullptr;
  DailyRewardButton* dailyRewardButton = nullptr;
  ZoomButton* zoomButton = nullptr;
  GridExposer* gridExposer = nullptr;
  GridScrollViewExposer* gridScrollView = nullptr;
  QQuickItem* keyboardParent = nullptr;
  QQuickItem* pinchTutorialParent = nullptr;
  QQuickItem* firstDashWordTutorialTransform = nullptr;

  Keyboard* keyboard = nullptr;
  GameplayDebugHooks debugHooks{*this};
  // One opening's.
  CancellationSource lifeTimeTokenSource;
  std::optional<WhenAnyChannel<Actions>> menuActionChannel;
  char16_t lastKeyboardLetterClicked = 0;
  std::optional<Actions> actionUnderTip;
  GridPosition lastGridSquareClicked;
  GridPosition currentLetterPosition = NoSelection;
  int currentWordIndex = 0;
  // A letter may solve two words, and a quick player a third before those have turned green.
  int validWordAnimationsRunning = 0;
  bool isWaitingForAction = false;
  bool leagueButtonActive = false;
  bool firstWordTutoActive = false;
  bool firstLeterTutorialAlreadyPlayed = false;
};

}  // namespace quillory
