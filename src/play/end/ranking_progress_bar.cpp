/*
 * Shows a gain as a filling bar with a running count. SetUp places the bar at the old points; Play
 * then fills the first stretch and, when a rung is reached, plays the badges and the popup before
 * it fills the second. Bar and text both measure from the current rung, not from zero points.
 */
#include "play/end/ranking_progress_bar.h"

#include "common/monitoring_helper.h"
#include "feedback/vibration_service.h"
#include "leagues/rank/point_rank_popup.h"
#include "platform/tasks/frame_loop.h"
#include "ui/widgets/animation_helpers.h"

namespace quillory {
namespace {

constexpr Seconds FillTime = 0.5s;
// Long enough for the popup to cover the change.
constexpr Seconds BadgeChangeDelay = 0.5s;

// With rungs at 100 and 300, 150 points give 50 / 200 = 0.25. The span is the divisor, so callers
// turn away a span of zero or less first.
double Fraction(const RankPair& ranks, int points) { return static_cast<double>(ranks.Earned(points)) / ranks.Span(); }

}  // namespace

void RankingProgressBar::SetUp(int points, int gain) {
  SetRankBar(RankPair::At(points), points);
  incrementText->SetValue(gain);
}

Task<> RankingProgressBar::Play(PointAndRankIncrement increment, CancellationToken token) {
  co_await UpdateRanking(increment.first, token);
  if (!increment.afterRankUp) co_return;
  co_await RankUp(increment.first.rankPair.NextRank, increment.afterRankUp->rankPair, token);
  co_await UpdateRanking(*increment.afterRankUp, token);
}

void RankingProgressBar::SetRankBar(const RankPair& ranks, int points) {
  if (ranks.Span() <= 0) return MonitoringHelper::LogError("Start Rank Point should be less than End Rank Point");
  currentRankingBadge->SetVisualState(ranks.CurrentRank);
  nextRankingBadge->SetVisualState(ranks.NextRank);
  rankingPointText->SetText(fmt::format("{} / {}", ranks.Earned(points), ranks.Span()));
  progressBar->SetProgress(Fraction(ranks, points));
}

Task<> RankingProgressBar::UpdateRanking(PointIncrement increment, CancellationToken token) {
  const auto& [before, after, ranks] = increment;
  if (ranks.Span() <= 0) co_return;
  progressBar->SetProgress(Fraction(ranks, before));
  co_await WhenAll(
      progressBar->ProgressTaskFromCurrent(Fraction(ranks, after), FillTime,
                                           ProgressBar::ProgressBarCancelBehaviour::SetEndAndCancel, token),
      LerpingTextHelper::LerpingText(rankingPointText, ranks.Earned(before), ranks.Earned(after), FillTime,
                                     "{0} / " + std::to_string(ranks.Span()), token));
}

Task<> RankingProgressBar::RankUp(PointRankConfig reached, RankPair following, CancellationToken token) {
  co_await endBadgeCollectAnimation->PlayAsync(token);
  VibrationService::Vibrate();
  // The popup and the change of badges run side by side, and both must end before the new start
  // badge plays.
  co_await WhenAll(PointRankPopup::ShowPointRankPopup(reached, token), ChangeForNextRank(following, token));
  co_await startBadgeCollectAnimation->PlayAsync(token);
}

Task<> RankingProgressBar::ChangeForNextRank(RankPair following, CancellationToken token) {
  co_await Delay(BadgeChangeDelay, token);
  // Passing the new rung's own points leaves the bar at 0, which is where the second stretch
  // begins.
  SetRankBar(following, following.CurrentRank.point);
}

}  // namespace quillory
