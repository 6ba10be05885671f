#pragma once

#include <optional>
#include <string>

#include "gameservices/cache/cache.h"
#include "gameservices/client_error.h"
#include "gameservices/service_config.h"
#include "gameservices/user/login/login_service.h"

namespace quillory {

struct TeamMinimalInfo {
  static TeamMinimalInfo FromJson(const JsonReader& json) { return {json.Get<std::string>("id")}; }
  JsonWriter ToJson() const { return JsonWriter().Add("id", id); }
  const std::string& GetCacheKey() const { return id; }

  std::string id;
};

CacheConfig TeamMinimalInfoCacheConfig(ServiceEnvironment environment);

struct TeamDelegateManager {
  static const TeamDelegateManager& Instance();

  GetUserEligibilityFunc getTeamUserEligibilityFunc = UserEligibilityHelper::AlwaysEligible;
};

// The frame of the team features. The game has none, so it offers no operation: it keeps the team cache and forgets
// the player's team at each change of the login.
class TeamService {
 public:
  TeamService(CacheConfig cacheConfig, const IoService& ioService, ILoginService& loginService);

 private:
  Cache<TeamMinimalInfo> cache;
  std::optional<std::string> currentTeamId;
  Subscription onLoginChanged;
};

namespace TeamServiceBuilder {

// Needs the user client. A later call gives the first service, whatever its arguments.
TeamService& Build(ServiceEnvironment environment, const IoService& ioService);

}  // namespace TeamServiceBuilder

namespace TeamWrapper {

// Throws `std::logic_error` before the build.
quillory::TeamService& TeamService();

}  // namespace TeamWrapper
}  // namespace quillory
