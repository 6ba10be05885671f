// Opening and closing the screen, and what it shows.

#include "play/end/end_game_menu.h"

#include "ads/ads_service.h"
#include "economy/entitlements/time_double_star_service.h"
#include "economy/entitlements/time_limited_star_booster_service.h"
#include "leagues/league_manager.h"
#include "leagues/rank/ranking_point_service.h"
#include "platform/storage/preference_store.h"
#include "platform/tasks/carry_on.h"
#include "platform/tasks/frame_loop.h"
#include "play/grid_difficulty_localisation.h"
#include "play/model/grid_labels.h"
#include "play/model/grid_provider.h"
#include "play/model/progress/level_progression.h"
#include "ui/widgets/time_span_text.h"

namespace quillory {
namespace {

// Asked afresh at each call, unlike starBoosterActiveAtOpening, which holds the answer from the
// opening.
bool IsStarBoosterActive() { return TimeLimitedStarBoosterService::Instance().IsActive(); }

}  // namespace

Task<> EndGameMenu::PrepareOpen(ViewEntityId from, CancellationToken cancellationToken) {
  // Must come before Open, which takes its token from here. The token is used here before the next
  // line moves it away.
  lifeTimeTokenSource = CancellationSource(cancellationToken, tasks.Token());
  return ViewExposer::PrepareOpen(from, std::move(cancellationToken));
}

Task<> EndGameMenu::Open(ViewEntityId from, CancellationToken cancellationToken) {
  const CancellationToken life = lifeTimeTokenSource.Token();
  // Fills in the screen before the base class opens it.
  Init(life);
  co_await ViewExposer::Open(from, cancellationToken);
  // Not awaited, so the stars need not wait for the league's answer.
  tasks.Spawn(leagueBlock->UpdateLeagueScore(life));
  co_await CarryOnAfter(HandlePointAndRankIncrement(life), life);
  // Goes by the booster's state at opening, as the stored stars did, so a booster that runs out
  // meanwhile still shows its gain.
  if (starBoosterActiveAtOpening) co_await CarryOnAfter(GainStarsAgain(life), life);
  tasks.Spawn(LifeTask(life));
}

Task<> EndGameMenu::Close(ViewEntityId to, CancellationToken cancellationToken) {
  co_await ViewExposer::Close(to, cancellationToken);
  // Cancelled only after the base class has closed the screen, so the tasks of this opening may
  // run until then.
  lifeTimeTokenSource.Cancel();
  setVisible(false);
}

void EndGameMenu::Init(CancellationToken token) {
  const GridData& grid = GridProvider::Instance().Grid();
  currentStarsCount = GridDifficultyTypeExtension::GetStarsFromDifficulty(grid.DifficultyType());
  doubleStarActiveAtOpening = TimeDoubleStarService::DoubleStarActive();
  starBoosterActiveAtOpening = IsStarBoosterActive();
  // First, because the next level's number and the league's minimum level both count from it.
  StoreWhatTheGridEarned();
  alreadyRewarded = false;
  emit opened();

  ShowResult(grid);
  nextLevelButton->SetInteractable(false);
  nextLevelProgressBar->SetProgress(0);
  tasks.Spawn(SetupAdsButton(token));
  rankingProgressBar->SetUp(shownPoints, Gain());
  leagueBlock->SetupLeague(token);
  if (doubleStarActiveAtOpening) tasks.Spawn(DoubleStarTimer(token));
}

// The level, the stars and the league's score, the star booster's too, go in one write: after a kill either all of
// them count or none.
void EndGameMenu::StoreWhatTheGridEarned() {
  // Lives to the end of the method, so every write below falls within the batch.
  const PreferenceStore::Batch together(PreferenceStore::Instance());
  LevelProgressionService::IncrementCurrentLevelIndex();
  // Read before the stars are added, so that the progress bar starts from the old total: with 100
  // points and a gain of 3, it is set up with 100 and 3 while 103 is stored, or 106 with the
  // booster.
  shownPoints = RankingPointService::RankingPoint();
  EarnStars();
  if (starBoosterActiveAtOpening) EarnStars();
}

void EndGameMenu::EarnStars() {
  RankingPointService::AddRankingPoint(Gain());
  LeagueManager::Instance().RecordScore(Gain());
}

void EndGameMenu::ShowResult(const GridData& grid) {
  const auto [minutes, seconds] = grid.Timer().GetMinuteAndSecond();
  starsText->SetValue(currentStarsCount);
  errorCount->SetValue(grid.GetFailedWordCount());
  chrono->SetValue(minutes, seconds);
  levelDifficulty->SetText(GridDifficultyLocalisationService::GetLocalisation(grid.DifficultyType()));
  // The index has already moved on: finishing index 4 stores 5 and shows 6. The sum is made in 64
  // bits, so the largest index cannot overflow.
  nextLevel->SetValue(std::int64_t{LevelProgressionService::GetCurrentLevelIndex()} + 1);
}

Task<> EndGameMenu::SetupAdsButton(CancellationToken token) {
  // With the booster active or an ad ready there is nothing to wait for, and the offer shows at
  // once.
  if (!IsStarBoosterActive() && !AdsService::Instance().IsRewardedAdReady()) {
    adsButton->SetNoAdsAvailable();
    co_await AdsService::Instance().WaitForAdsAvailable(1s, token);
  }
  // Checked after the wait, since a reward granted meanwhile must keep its look and not be offered
  // again.
  if (!alreadyRewarded) adsButton->SetStarAds(Gain());
}

Task<> EndGameMenu::DoubleStarTimer(CancellationToken token) {
  while (true) {
    const TimeSpan remaining = TimeDoubleStarService::GetRemainingTime();
    // Written before the check for the end, so the text also shows that the time has run out, and
    // does not stop at the last second before.
    doubleStarText->SetText(TimeSpanHelper::TimeSpanToString(remaining, 2));
    if (remaining <= TimeSpan::zero()) co_return;
    co_await Delay(1s, token);
  }
}

}  // namespace quillory
