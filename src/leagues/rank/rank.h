#pragma once

#include <string>

namespace quillory {

// The ladder asset stores these by value.
enum class Rank { Bronze, Silver, Gold, Platinum, Amethyst, Emerald, Sapphire, Diamond, Ruby, Legend };

// One rung of the ladder, such as Gold 2.
struct PointRankConfig {
  Rank rank = Rank::Bronze;
  int RankIndex = 0;
  int point = 0;  // Reached with this many ranking points.
  int hintReward = 0;

  std::string ToString() const;
  bool operator==(const PointRankConfig&) const = default;
};

// The names that analytics and the debug panel use; the player sees translated ones.
namespace RankHelper {
// Empty, with an error in the log, for a value that is no rank.
std::string GetRankName(Rank rank);
// As in "Gold_2".
std::string GetRankName(Rank rank, int index);
}  // namespace RankHelper

}  // namespace quillory
