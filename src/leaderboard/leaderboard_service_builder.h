#pragma once

#include "leaderboard/service/leaderboard_service.h"

// The leaderboard client is built once and lives as long as the process.
namespace quillory::LeaderboardServiceBuilder {

// Needs the user client, and sends nothing. A later call gives the first service, whatever its arguments.
LeaderboardService& Build(ServiceEnvironment environment, const IoService& ioService);

// Throws `std::logic_error` before the build.
quillory::LeaderboardNetworkService& LeaderboardNetworkService();

}  // namespace quillory::LeaderboardServiceBuilder
