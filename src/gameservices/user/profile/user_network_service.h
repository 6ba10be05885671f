/*
 * Declares how profiles are read and renamed, and the implementation that works through a cache
 * and an HTTP service. A refused rename is an answer rather than an exception: it comes back as
 * combined status flags, which callers test with HasFlags.
 */
#pragma once

#include <optional>
#include <vector>

#include "gameservices/cache/cache.h"
#include "gameservices/http/http_service.h"
#include "gameservices/service_config.h"
#include "gameservices/user/login/authentication_network_service.h"
#include "gameservices/user/profile/user_info.h"

namespace quillory {

// Flags that combine.
enum class ProfileUpdateStatus {
  Success = 1,
  Error = 2,
  ShortnameIsBadBehaviour = 4,
  ShortnameIsTooLong = 8,
  PictureIsTooLong = 16,
  ShortnameIsTooShort = 32,
};

// True when all bits of flags are set in source. Status 6 is Error (2) with
// ShortnameIsBadBehaviour (4): testing for 4 gives true, testing for 12 gives false because 8 is
// not set.
inline bool HasFlags(ProfileUpdateStatus source, ProfileUpdateStatus flags) {
  return (std::to_underlying(source) & std::to_underlying(flags)) == std::to_underlying(flags);
}

// The profiles of the user web service. Every failure is thrown.
class IUserNetworkService {
 public:
  virtual ~IUserNetworkService() = default;

  // Strings are passed by value because a coroutine may still need them after the caller's own are
  // gone. An empty optional means that no such user was found.
  virtual Task<std::optional<UserInfo>> GetUserInfoAsync(std::string gameId, std::string userId,
                                                         CancellationToken token) = 0;
  // The profiles that exist among the ids, in no particular order.
  virtual Task<std::vector<UserInfo>> GetUsersInfoAsync(std::string gameId, std::vector<std::string> userIds,
                                                        CancellationToken token) = 0;
  virtual Task<ProfileUpdateStatus> SetUserNameAsync(std::string gameId, std::string name, CancellationToken token) = 0;
};

// Asks the service only for the profiles that its cache lacks.
class UserNetworkService final : public IUserNetworkService {
 public:
  UserNetworkService(ServiceConfig config, IHttpService& httpService, Cache<UserInfo>& cache,
                     IAuthenticationNetworkService& authentication)
      : config(std::move(config)), httpService(httpService), cache(cache), authentication(authentication) {}

  Task<std::optional<UserInfo>> GetUserInfoAsync(std::string gameId, std::string userId,
                                                 CancellationToken token) override;
  Task<std::vector<UserInfo>> GetUsersInfoAsync(std::string gameId, std::vector<std::string> userIds,
                                                CancellationToken token) override;
  Task<ProfileUpdateStatus> SetUserNameAsync(std::string gameId, std::string name, CancellationToken token) override;

 private:
  ServiceConfig config;
  // These references are not owned: the objects behind them must outlive this service and the
  // tasks it has started.
  IHttpService& httpService;
  Cache<UserInfo>& cache;
  IAuthenticationNetworkService& authentication;
};

}  // namespace quillory
