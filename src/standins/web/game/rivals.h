#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/clock.h"

// The computer players who fill a group. Nothing of them is stored: the group's seed tells their whole story.
namespace quillory::local {

struct Standing {
  std::string userId;
  double score = 0;
  DateTime lastPlayed;
};

// The rivals set out when the player joins, so a late joiner has as good a chance as any.
std::vector<Standing> RivalStandings(std::uint32_t seed, DateTime joined, DateTime now);

// Nothing for an id that is no rival's.
std::optional<std::string> RivalName(const std::string& userId);

}  // namespace quillory::local
