/*
 * Defines the error codes that the leaderboard operations return and the exception for a reply
 * number that has no meaning here. The low numbers belong to each operation, while 997 to 999 mean
 * the same in all four enumerations.
 */
#pragma once

#include "gameservices/client_error.h"

namespace quillory {

enum class GetCurrentSeasonInfoError {
  GameIdNotFound = 2,
  NoActiveSeason = 3,
  NoActivePeriod = 4,
  UserNotEligible = 997,
  ServiceUnavailable = 998,
  InnerException = 999,
};

enum class GetNextSeasonInfoError {
  NoNextSeason = 2,
  UserNotEligible = 997,
  ServiceUnavailable = 998,
  InnerException = 999,
};

// MarkDisplayed casts the service's mark status straight to this type, so 2, 3 and 99 must stay
// equal to the numbers that AlreadyMarked, NoResultToMark and Error have there.
enum class SetResultDisplayedError {
  AlreadyMarked = 2,
  NoResultToMark = 3,
  NotInTeam = 4,
  Error = 99,
  UserNotEligible = 997,
  ServiceUnavailable = 998,
  InnerException = 999,
};

// From 2 to 8 these are the refusals of `GetGroupScoreStatus`.
enum class GetCurrentGroupUserInfoError {
  GameIdNotFound = 1,
  SeasonNotFound = 2,
  GroupNotFound = 3,
  PeriodFinished = 4,
  SeasonFinished = 5,
  InvalidConfiguration = 6,
  UserHasNotPlayedThisPeriod = 7,
  NoActivePeriod = 8,
  UserNotEligible = 997,
  ServiceUnavailable = 998,
  InnerException = 999,
};

template <>
inline constexpr int EnumLimit<GetCurrentSeasonInfoError> = ClientErrorLimit;
template <>
inline constexpr int EnumLimit<GetNextSeasonInfoError> = ClientErrorLimit;
template <>
inline constexpr int EnumLimit<SetResultDisplayedError> = ClientErrorLimit;
template <>
inline constexpr int EnumLimit<GetCurrentGroupUserInfoError> = ClientErrorLimit;

// For a number in a reply that its enumeration does not have.
template <class Enum>
[[noreturn]] void ThrowUnknown(std::string_view enumeration, Enum value) {
  // The number is printed because such a value has no enumerator to name it.
  throw std::invalid_argument(fmt::format("Unknown {}: {}", enumeration, std::to_underlying(value)));
}

}  // namespace quillory
