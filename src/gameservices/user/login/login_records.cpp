#include "gameservices/user/login/login_records.h"

namespace quillory {
namespace {

// Combined flags read "Google, Apple".
std::string LinkTypesText(LinkTypes types) {
  std::vector<std::string> names;
  int rest = std::to_underlying(types);
  for (const LinkTypes flag : EnumValues<LinkTypes>()) {
    if (rest & std::to_underlying(flag)) names.push_back(EnumName(flag));
    rest &= ~std::to_underlying(flag);
  }
  return names.empty() || rest != 0 ? EnumName(types) : fmt::to_string(fmt::join(names, ", "));
}

}  // namespace

LoginResponse LoginResponse::FromJson(const JsonReader& json) {
  return {json.GetOrDefault<std::string>("uid"), json.GetOrDefault<std::string>("ut")};
}

std::string LoginResponse::ToString() const { return LogHelper::Fields("UserId", userId); }

QuickLoginResponse QuickLoginResponse::FromJson(const JsonReader& json) {
  return {json.GetOrDefault<QuickLoginStatus>("s"), json.GetOrDefault<std::string>("uid")};
}

std::string QuickLoginResponse::ToString() const { return LogHelper::Fields("Status", status, "UserId", userId); }

ProviderLoginResponse ProviderLoginResponse::FromJson(const JsonReader& json) {
  return {LoginResponse::FromJson(json), json.GetOrDefault<LoginStatus>("s"), json.GetOrDefault<LinkTypes>("lt")};
}

std::string ProviderLoginResponse::ToString() const {
  return LogHelper::Fields("UserId", userId, "Status", status, "LinkTypes", LinkTypesText(linkTypes));
}

UserTokenInfo UserTokenInfo::FromJson(const JsonReader& json) {
  return {json.Get<std::string>("ut"), CacheHelper::ReadTimestamp(json.Member("ets"))};
}

JsonWriter UserTokenInfo::ToJson() const {
  return JsonWriter().Add("ut", userToken).Add("ets", expirationTimestamp.time_since_epoch().count());
}

std::string UserTokenInfo::ToString() const {
  return LogHelper::Fields("ExpirationTimestamp", expirationTimestamp.time_since_epoch().count());
}

std::string UserAuthenticationStatus::ToString() const {
  return LogHelper::Fields("IsLoggedIn", isLoggedIn, "UserId", userId, "LinkTypes", LinkTypesText(linkTypes),
                           "LastLoginType", lastLoginType);
}

}  // namespace quillory
