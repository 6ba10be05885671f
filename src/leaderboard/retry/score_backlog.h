#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/result.h"
#include "gameservices/cache/cache.h"
#include "gameservices/http/response_base.h"
#include "gameservices/user/login/authentication_network_service.h"

namespace quillory {

// The score increases that wait on disk for another try.
template <class Info>
class ScoreBacklog {
 public:
  using Send = std::function<Task<>(const Info& total)>;

  ScoreBacklog(CacheConfig config, const IoService& ioService, IAuthenticationNetworkService& authentication)
      : cache(std::move(config), ioService), authentication(authentication) {}

  void Store(const Info& info) { StoreAll({info}); }

  // In one write.
  void StoreAll(const std::vector<Info>& infos) {
    for (const Info& info : infos) cache.Set(info);
    cache.Save();
  }

  bool HasOwn() const { return !OwnGroups().empty(); }

  // The score of an increase whose key begins so, if one waits.
  std::optional<double> ScoreUnder(const std::string& keyPrefix) const {
    for (const Info& info : cache.GetRawItemsDeepCopy())
      if (info.id.starts_with(keyPrefix)) return info.score;
    return std::nullopt;
  }

  // Sends the logged-in user's increases, one sum per destination. A cancellation stops it and keeps what it has not
  // sent.
  Task<> Drain(Send send, CancellationToken token) {
    for (const Group& group : OwnGroups()) {
      if (token.IsCancellationRequested()) co_return;
      if (!co_await IsSettledBy(send(group.total))) continue;
      for (const std::string& key : group.keys) cache.Remove(key);
      cache.Save();
    }
  }

 private:
  struct Group {
    Info total;
    std::vector<std::string> keys;
  };

  // A request that was cancelled under way has probably arrived, and one that was refused would be refused again.
  static Task<bool> IsSettledBy(Task<> request) {
    try {
      co_await SuppressCancellation(std::move(request));
    } catch (const ResponseErrorException&) {
      co_return true;
    } catch (const std::exception&) {
      co_return false;
    }
    co_return true;
  }

  std::vector<Group> OwnGroups() const {
    const auto userId = Attempt([this] { return authentication.GetUserId(); });
    std::vector<Group> groups;
    for (const Info& info : cache.GetRawItemsDeepCopy())
      if (userId.IsOk() && info.userId == userId.Value()) AddTo(groups, info);
    return groups;
  }

  static void AddTo(std::vector<Group>& groups, const Info& info) {
    const auto group = std::ranges::find(groups, info.Destination(), [](auto& g) { return g.total.Destination(); });
    if (group == groups.end()) return groups.push_back({info, {info.id}});
    group->total.score += info.score;
    group->keys.push_back(info.id);
  }

  Cache<Info> cache;
  IAuthenticationNetworkService& authentication;
};

}  // namespace quillory
