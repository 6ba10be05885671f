#pragma once

namespace quillory {

enum class LeagueMedalsType { None = 0, FirstPlace = 1, SecondPlace = 2, ThirdPlace = 3 };

// Counts the player's places on the podium. Positions start at 0.
namespace LeagueMedalsService {

inline constexpr int PodiumSize = 3;

// For `None`, both log the mistake and touch no counter.
int GetUserLeaderboardMedals(LeagueMedalsType type);
void SetUserLeaderboardMedals(LeagueMedalsType type, int medals);

void GiveMedalsForRank(int position);
LeagueMedalsType GetLeaderboardMedalsTypeForPosition(int position);

}  // namespace LeagueMedalsService
}  // namespace quillory
