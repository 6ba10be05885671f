/*
 * Builds the small name and value lists that callers hand to `HttpRequestContext::Post` as query
 * or headers; values stay unescaped here because `Post` escapes the query.
 */
#pragma once

#include <string>

#include "gameservices/http/http_context.h"

namespace quillory {
namespace QueryStringTagHelper {

inline HttpPairs GetGameIdTag(const std::string& gameId) { return {{"tag_game_id", gameId}}; }

inline HttpPairs GetGameIdAndSeasonIdTags(const std::string& gameId, int seasonId) {
  return {{"tag_game_id", gameId}, {"tag_season_id", std::to_string(seasonId)}};
}

}  // namespace QueryStringTagHelper

namespace AuthenticationHelper {

// Uses the same name constant that the log masking checks, so the token is printed as ***.
inline HttpPairs GetUserTokenHeader(const std::string& userToken) { return {{UserTokenHeaderName, userToken}}; }

}  // namespace AuthenticationHelper
}  // namespace quillory
