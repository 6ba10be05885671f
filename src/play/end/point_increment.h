#pragma once

#include <optional>

#include "leagues/rank/rank.h"

namespace quillory {

// The rung that the rank bar starts from and the one that it fills towards.
struct RankPair {
  PointRankConfig CurrentRank;
  PointRankConfig NextRank;

  static RankPair At(int points);
  int Span() const { return NextRank.point - CurrentRank.point; }
  // The points earned since the current rung.
  int Earned(int points) const { return points - CurrentRank.point; }
};

// One stretch of the rank bar, within one rung.
struct PointIncrement {
  int beforePoint = 0;
  int afterPoint = 0;
  RankPair rankPair;
};

struct PointAndRankIncrement {
  PointIncrement first;
  // Present when `first` fills its bar: that bar's next rung is then rewarded, and the rest of the gain goes here.
  std::optional<PointIncrement> afterRankUp;
};

// How the rank bar shows a gain from `before` points.
PointAndRankIncrement PointAndRankIncrementOf(int before, int gain);

}  // namespace quillory
