#pragma once

#include <string>

#include "leagues/leaderboard_info.h"
#include "platform/tasks/task.h"

namespace quillory {

// Asks the leaderboard client where the player stands. An error of the service comes back as a status.
//
// Of several results that wait, it brings the newest season's and has the others marked as seen.
Task<LeaderboardInfo> ReadLeagueState(std::string userId, CancellationToken token);

}  // namespace quillory
