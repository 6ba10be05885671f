#pragma once

// The stars that the player has earned so far, which decide the rank.
namespace quillory::RankingPointService {

int RankingPoint();
void SetRankingPoint(int value);
void AddRankingPoint(int value);

}  // namespace quillory::RankingPointService
