/*
 * Posts any request record to the leaderboard web service and reads the reply as the type the
 * caller names, with the address, the timeout and the login kept in one small copyable object.
 */
#pragma once

#include <optional>
#include <string>

#include "gameservices/http/response_base.h"
#include "gameservices/json/json_writer.h"
#include "gameservices/service_config.h"
#include "gameservices/user/login/authentication_network_service.h"

namespace quillory {

// How any request reaches the leaderboard web service.
class LeaderboardEndpoint {
 public:
  // What the query of a request names.
  struct Tags {
    std::string gameId;
    std::optional<int> seasonId{};
  };

  LeaderboardEndpoint(ServiceConfig config, IHttpService& httpService, IAuthenticationNetworkService& authentication)
      : config(std::move(config)), httpService(httpService), authentication(authentication) {}

  // The parameters are values because a coroutine keeps them in its frame, where a reference to a
  // caller's temporary would dangle after a suspension.
  template <class Reply, class Request>
  Task<Reply> Post(std::string path, Tags tags, Request request, CancellationToken token) const {
    co_return co_await CallServiceAsync<Reply>(httpService, MakeRequest(path, tags, request.ToJson()), token);
  }

  IAuthenticationNetworkService& Authentication() const { return authentication; }

 private:
  HttpRequestContext MakeRequest(const std::string& path, const Tags& tags, const JsonWriter& body) const;

  ServiceConfig config;
  // Not owned: each copy of the endpoint refers to the same two services, which must outlive it.
  IHttpService& httpService;
  IAuthenticationNetworkService& authentication;
};

}  // namespace quillory
