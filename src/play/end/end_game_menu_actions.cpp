// Granting the stars, and the player's choice between a video and the next grid.

#include "ads/ads_service.h"
#include "common/config_value_service.h"
#include "common/saturating.h"
#include "feedback/sfx_manager.h"
#include "leagues/rank/ranking_point_service.h"
#include "platform/storage/preference_store.h"
#include "platform/tasks/carry_on.h"
#include "platform/widgets/arrivals.h"
#include "play/end/end_game_menu.h"
#include "play/gameplay/gameplay_menu.h"

namespace quillory {

Task<> EndGameMenu::HandlePointAndRankIncrement(CancellationToken token) {
  rankingProgressBar->SetUp(shownPoints, Gain());
  const PointAndRankIncrement increment = PointAndRankIncrementOf(shownPoints, Gain());
  shownPoints = SaturatingAdd(shownPoints, Gain());
  SFXManager::Instance().Play(Sound::ProgressBarIncrease);
  co_await rankingProgressBar->Play(increment, token);
}

Task<> EndGameMenu::GainStarsAgain(CancellationToken token) {
  alreadyRewarded = true;
  SFXManager::Instance().Play(Sound::EndGameStarReward);
  co_await adsButton->GainStarAnimation(Gain(), token);
  co_await HandlePointAndRankIncrement(token);
}

Task<> EndGameMenu::LifeTask(CancellationToken token) {
  // The screen follows the grid's last letter by itself, and has wholly appeared once its bars have filled: a quick
  // tap meant for the keys would land on its buttons.
  Arrivals::Arrived(Arrival::ByItself);
  Actions action = co_await WaitForAction(token);
  for (; action == Actions::Ads; action = co_await WaitForAction(token))
    co_await CarryOnAfter(HandleAdsButtonClicked(token), token);
  SFXManager::Instance().Play(Sound::BasicButtonClick);
  GameplayMenu::OpenLevelDesignCurrentGameplay(action == Actions::WaitEnded);
}

// The button for the video takes no more taps once the stars have been granted again.
Task<EndGameMenu::Actions> EndGameMenu::WaitForAction(CancellationToken token) {
  nextLevelButton->SetInteractable(true);
  const Actions action = co_await FirstOf(
      On(nextLevelButton->OnClickAsync(token), Actions::NextLevel),
      On(nextLevelProgressBar->ProgressTaskFromZero(1, Seconds(ConfigValueService::EndGameNextLevelTimeSeconds),
                                                    ProgressBar::ProgressBarCancelBehaviour::StopAndCancel, token),
         Actions::WaitEnded),
      On(adsButton->OnClickAsync(token), Actions::Ads));
  // A cancelled bar completes instead of throwing.
  token.ThrowIfCancellationRequested();
  co_return action;
}

Task<> EndGameMenu::HandleAdsButtonClicked(CancellationToken token) {
  nextLevelButton->SetInteractable(false);
  nextLevelProgressBar->SetProgress(0);
  SFXManager::Instance().Play(Sound::BasicButtonClick);
  if (!co_await AdsService::Instance().ShowRewarded(RewardedAdReason::EndGame_DoubleStar, token)) co_return;
  {
    // Stored before it is shown, so that a kill during the animation cannot lose it; the video's count goes with it.
    const PreferenceStore::Batch together(PreferenceStore::Instance());
    EarnStars();
  }
  tasks.Spawn(leagueBlock->UpdateLeagueScore(token));
  co_await GainStarsAgain(token);
}

}  // namespace quillory
