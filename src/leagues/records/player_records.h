#pragma once

#include <cstdint>

namespace quillory {

struct PlayerRankInfo {
  bool hasValue = false;
  double score = 0;
  // From 1.
  int rank = 0;
  std::int64_t periodId = 0;

  static PlayerRankInfo Of(std::int64_t periodId, int rank, double score) { return {true, score, rank, periodId}; }
  bool operator==(const PlayerRankInfo&) const = default;
};

// The place that the end of the last grid showed, so that the next can tell whether the player has climbed.
namespace PlayerLastSeenRankInfoService {

// A damaged record is logged and reads as none.
PlayerRankInfo GetLastSeenRankInfo();
void SaveLastSeenRankInfo(const PlayerRankInfo& info);

}  // namespace PlayerLastSeenRankInfoService

// Whether the player has chosen a league name.
namespace ProfileInfoService {

bool IsProfileInfoAlreadySet();
// Either value counts as set.
void SetProfileInfoAlreadySet(bool value);

}  // namespace ProfileInfoService
}  // namespace quillory
