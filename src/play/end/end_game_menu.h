#pragma once

#include "navigation/view/view_exposer.h"
#include "play/end/end_game_ads_button.h"
#include "play/end/end_game_league_block.h"
#include "play/end/ranking_progress_bar.h"

namespace quillory {

class GridData;

// The screen after a finished grid. Opening it is the moment at which the grid counts: the level advances and its
// stars are added to the rank and the league. It then leads to the next grid.
class EndGameMenu : public quillory::ViewExposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int starsCount MEMBER currentStarsCount NOTIFY opened)
  Q_PROPERTY(bool doubleStarActive MEMBER doubleStarActiveAtOpening NOTIFY opened)
  Q_PROPERTY(quillory::TextWidget* doubleStarText MEMBER doubleStarText REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* starsText MEMBER starsText REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* errorCount MEMBER errorCount REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* chrono MEMBER chrono REQUIRED)
  Q_PROPERTY(quillory::TextWidget* levelDifficulty MEMBER levelDifficulty REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* nextLevel MEMBER nextLevel REQUIRED)
  Q_PROPERTY(quillory::RankingProgressBar* rankingProgressBar MEMBER rankingProgressBar REQUIRED)
  Q_PROPERTY(quillory::EndGameLeagueBlock* leagueBlock MEMBER leagueBlock REQUIRED)
  Q_PROPERTY(quillory::EndGameAdsButton* adsButton MEMBER adsButton REQUIRED)
  Q_PROPERTY(quillory::Button* nextLevelButton MEMBER nextLevelButton REQUIRED)
  Q_PROPERTY(quillory::ProgressBar* nextLevelProgressBar MEMBER nextLevelProgressBar REQUIRED)

 public:
  Task<> PrepareOpen(ViewEntityId from, CancellationToken cancellationToken) override;
  // Completes only after the stars have been counted, rank-up popups included.
  Task<> Open(ViewEntityId from, CancellationToken cancellationToken) override;
  Task<> Close(ViewEntityId to, CancellationToken cancellationToken) override;

 signals:
  void opened();

 private:
  enum class Actions { NextLevel, WaitEnded, Ads };

  // Opening, in end_game_menu.cpp
  void Init(CancellationToken token);
  void StoreWhatTheGridEarned();
  // The stars of one gain and their score in the league, in the caller's write.
  void EarnStars();
  void ShowResult(const GridData& grid);
  Task<> SetupAdsButton(CancellationToken token);
  Task<> DoubleStarTimer(CancellationToken token);

  // Stars and the player's choices, in end_game_menu_actions.cpp
  int Gain() const { return currentStarsCount * (doubleStarActiveAtOpening ? 2 : 1); }
  Task<> HandlePointAndRankIncrement(CancellationToken token);
  Task<> GainStarsAgain(CancellationToken token);
  Task<> LifeTask(CancellationToken token);
  Task<Actions> WaitForAction(CancellationToken token);
  Task<> HandleAdsButtonClicked(CancellationToken token);

  TextWidget* doubleStarText = nullptr;
  LocalizationReference* starsText = nullptr;
  LocalizationReference* errorCount = nullptr;
  LocalizationReference* chrono = nullptr;
  TextWidget* levelDifficulty = nullptr;
  LocalizationReference* nextLevel = nullptr;
  RankingProgressBar* rankingProgressBar = nullptr;
  EndGameLeagueBlock* leagueBlock = nullptr;
  EndGameAdsButton* adsButton = nullptr;
  Button* nextLevelButton = nullptr;
  ProgressBar* nextLevelProgressBar = nullptr;

  // These hold for one opening.
  CancellationSource lifeTimeTokenSource;
  int currentStarsCount = 0;
  bool doubleStarActiveAtOpening = false;
  bool starBoosterActiveAtOpening = false;
  bool alreadyRewarded = false;
  // The points that the rank bar has reached, which trail the stored ones while it fills.
  int shownPoints = 0;
};

}  // namespace quillory
