/*
 * Sets how the user client caches profiles and its login token, and builds its requests to the
 * user web service.
 */
#include "gameservices/user/user_config.h"

#include "gameservices/http/request_tags.h"

namespace quillory {

CacheConfig UserCacheConfig(ServiceEnvironment environment) {
  // Production keeps a profile for three hours, any other environment for five minutes.
  return {.size = 200,
          .itemLifetime = environment == ServiceEnvironment::Production ? 3h : 5min,
          .persistentFilePath = ServiceCachePath(environment, "user-info.json"),
          .persistenceEnabled = true,
          .saveInterval = 30s};
}

SingleItemCacheConfig UserTokenCacheConfig(ServiceEnvironment environment) {
  return {.persistentFilePath = ServiceCachePath(environment, "user-token-info.json"),
          .persistenceEnabled = true,
          .encryptionEnabled = true};
}

HttpRequestContext MakeUserRequest(const ServiceConfig& config, std::string_view path, const std::string& gameId,
                                   const JsonWriter& body, HttpPairs headers) {
  // The list is this function's own copy, so the caller's headers do not change.
  headers.emplace_back(UserPackageVersion::PackageVersionHeaderName, UserPackageVersion::Version);
  // Nothing is put between the base URL and the path, so the path must bring its leading slash.
  return HttpRequestContext::PostJson(config.endpointBaseUrl + std::string(path), body.ToString(),
                                      config.responseTimeout, std::move(headers),
                                      QueryStringTagHelper::GetGameIdTag(gameId));
}

}  // namespace quillory
