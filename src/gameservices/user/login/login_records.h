#pragma once

#include <string>

#include "gameservices/cache/cache_item.h"

namespace quillory {

enum class LoginType { Guest = 1, Google = 2, Apple = 3, Facebook = 4 };
// Flags that combine.
enum class LinkTypes { None = 0, Google = 1, Apple = 2, Facebook = 4 };
enum class LoginStatus { Ok = 1, InvalidToken = 2, UserNotFound = 3 };
enum class QuickLoginStatus { Ok = 1, Ko = 2, Error = 99 };

template <>
inline constexpr int EnumLimit<QuickLoginStatus> = 100;

// No text form below shows a token.

struct LoginResponse {
  static LoginResponse FromJson(const JsonReader& json);
  std::string ToString() const;

  std::string userId;
  std::string userToken;
};

struct QuickLoginResponse {
  static QuickLoginResponse FromJson(const JsonReader& json);
  std::string ToString() const;

  QuickLoginStatus status{};
  std::string userId;
};

// The reply to a login through any of the sign-in providers.
struct ProviderLoginResponse : LoginResponse {
  static ProviderLoginResponse FromJson(const JsonReader& json);
  std::string ToString() const;

  LoginStatus status{};
  LinkTypes linkTypes{};
};

struct UserTokenInfo {
  static UserTokenInfo FromJson(const JsonReader& json);
  JsonWriter ToJson() const;
  std::string ToString() const;

  std::string userToken;
  // The epoch itself for a token without a lifetime.
  CacheTimestamp expirationTimestamp;
};

struct UserAuthenticationStatus {
  std::string ToString() const;
  bool operator==(const UserAuthenticationStatus&) const = default;

  bool isLoggedIn = false;
  std::optional<std::string> userId;
  LinkTypes linkTypes = LinkTypes::None;
  LoginType lastLoginType = LoginType::Guest;
};

}  // namespace quillory
