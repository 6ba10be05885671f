/*
 * Reads and renames user profiles over HTTP with a cache in front. A read looks in the cache
 * first, posts a request for what is lacking, and stores the profiles from the reply before
 * returning. A rename goes straight to the service and, on success, drops the user's cached
 * profile, so that the next read fetches the new one.
 */
#include "gameservices/user/profile/user_network_service.h"

#include <set>

#include "gameservices/http/request_tags.h"
#include "gameservices/http/response_base.h"
#include "gameservices/user/user_config.h"

namespace quillory {
namespace {

// In both reads a user without an id is no user, and in a list anything but a record is none either.
struct GetUserInfoResponse {
  static GetUserInfoResponse FromJson(const JsonReader& json) {
    const auto user = json.GetOrDefault<UserInfo>("u");
    // The empty optional lets the caller tell "no such user" from a profile whose other fields are
    // merely empty.
    return {user.userId.empty() ? std::nullopt : std::optional(user)};
  }

  std::optional<UserInfo> user;
};

struct GetUsersInfoResponse {
  static GetUsersInfoResponse FromJson(const JsonReader& json) {
    std::vector<UserInfo> users;
    // Entries are read as raw JSON first, so that one malformed entry is skipped by the object
    // check instead of being converted to a profile.
    for (const JsonReader& entry : json.GetOrDefault<std::vector<JsonReader>>("u"))
      if (entry.IsObject())
        if (UserInfo user = entry.As<UserInfo>(); !user.userId.empty()) users.push_back(std::move(user));
    return {std::move(users)};
  }

  std::vector<UserInfo> users;
};

struct SetUserInfoResponse {
  static SetUserInfoResponse FromJson(const JsonReader& json) { return {json.GetOrDefault<ProfileUpdateStatus>("s")}; }

  ProfileUpdateStatus status;
};

// Each id once, in the order of its first occurrence.
std::vector<std::string> MissingIds(const std::vector<std::string>& userIds, const std::vector<UserInfo>& known) {
  // Starting the set with the known ids makes the insert below fail for them as it does for
  // repeats: ids a, b, a, c with b known leave a, c.
  std::set<std::string> seen;
  for (const UserInfo& user : known) seen.insert(user.userId);
  std::vector<std::string> missing;
  for (const std::string& id : userIds)
    if (seen.insert(id).second) missing.push_back(id);
  return missing;
}

// Cached profiles come first, each user once. The fetched ones follow as they are, which relies on
// the request having named only ids outside the cached list.
std::vector<UserInfo> Merge(const std::vector<UserInfo>& cached, const std::vector<UserInfo>& fetched) {
  std::set<std::string> seen;
  std::vector<UserInfo> users;
  for (const UserInfo& user : cached)
    if (seen.insert(user.userId).second) users.push_back(user);
  users.insert(users.end(), fetched.begin(), fetched.end());
  return users;
}

}  // namespace

Task<std::optional<UserInfo>> UserNetworkService::GetUserInfoAsync(std::string gameId, std::string userId,
                                                                   CancellationToken token) {
  if (auto cached = cache.Get(userId)) co_return cached;
  const auto request = MakeUserRequest(config, "/UserProfile/GetUserInfo", gameId, JsonWriter().Add("uid", userId));
  const auto reply = co_await CallServiceAsync<GetUserInfoResponse>(httpService, request, token);
  // Nothing is stored for an unknown user, so a later call for that id asks the service again.
  if (reply.user) cache.Set(*reply.user);
  co_return reply.user;
}

Task<std::vector<UserInfo>> UserNetworkService::GetUsersInfoAsync(std::string gameId, std::vector<std::string> userIds,
                                                                  CancellationToken token) {
  const std::vector<UserInfo> cached = cache.GetRange(userIds);
  // With three ids and one of them cached, the counts differ and the request names only the other
  // two.
  if (cached.size() == userIds.size()) co_return cached;
  const auto request = MakeUserRequest(config, "/UserProfile/GetUsersInfo", gameId,
                                       JsonWriter().Add("uids", MissingIds(userIds, cached)));
  const auto reply = co_await CallServiceAsync<GetUsersInfoResponse>(httpService, request, token);
  cache.SetRange(reply.users);
  co_return reply.users.empty() ? cached : Merge(cached, reply.users);
}

Task<ProfileUpdateStatus> UserNetworkService::SetUserNameAsync(std::string gameId, std::string name,
                                                               CancellationToken token) {
  // The body holds the new name alone; the token header is what tells the service whose name to
  // change.
  const auto request = MakeUserRequest(config, "/UserProfile/SetUserName", gameId, JsonWriter().Add("n", name),
                                       AuthenticationHelper::GetUserTokenHeader(authentication.GetUserToken()));
  const auto reply = co_await CallServiceAsync<SetUserInfoResponse>(httpService, request, token);
  // A refused rename keeps the cached entry, because the old name still stands.
  if (HasFlags(reply.status, ProfileUpdateStatus::Success)) cache.Remove(authentication.GetUserId());
  co_return reply.status;
}

}  // namespace quillory
