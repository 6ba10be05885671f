/*
 * Turns a path, its tags and a JSON body into the POST request for the leaderboard web service,
 * adding the package version header and the query.
 */
#include "leaderboard/network/leaderboard_endpoint.h"

#include "gameservices/http/request_tags.h"
#include "leaderboard/leaderboard_config.h"

namespace quillory {

HttpRequestContext LeaderboardEndpoint::MakeRequest(const std::string& path, const Tags& tags,
                                                    const JsonWriter& body) const {
  // The configuration is the same for everyone, so the token has no business there.
  HttpPairs headers;
  // The token is read anew for each request: /Leaderboard/AddScore carries it, /Config/GetSeason
  // does not.
  if (!path.starts_with("/Config/")) headers = AuthenticationHelper::GetUserTokenHeader(authentication.GetUserToken());
  headers.emplace_back(LeaderboardPackageVersion::PackageVersionHeaderName, LeaderboardPackageVersion::Version);

  // Presence decides, not the value, so a season id of 0 still goes into the query.
  const HttpPairs query = tags.seasonId ? QueryStringTagHelper::GetGameIdAndSeasonIdTags(tags.gameId, *tags.seasonId)
                                        : QueryStringTagHelper::GetGameIdTag(tags.gameId);
  return HttpRequestContext::PostJson(config.endpointBaseUrl + path, body.ToString(), config.responseTimeout,
                                      std::move(headers), query);
}

}  // namespace quillory
