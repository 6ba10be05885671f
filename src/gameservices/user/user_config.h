#pragma once

#include "gameservices/cache/cache_config.h"
#include "gameservices/http/http_context.h"
#include "gameservices/json/json_writer.h"
#include "gameservices/service_config.h"

namespace quillory {

CacheConfig UserCacheConfig(ServiceEnvironment environment);
SingleItemCacheConfig UserTokenCacheConfig(ServiceEnvironment environment);

namespace UserPackageVersion {

inline constexpr const char* Version = "3.0.0-preview1";
inline constexpr const char* PackageVersionHeaderName = "gameservices-user-version";

}  // namespace UserPackageVersion

// A request as the user web service wants it: tagged with the game, the client's version after the given headers.
HttpRequestContext MakeUserRequest(const ServiceConfig& config, std::string_view path, const std::string& gameId,
                                   const JsonWriter& body, HttpPairs headers = {});

}  // namespace quillory
