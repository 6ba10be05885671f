/*
 * Answers the game's account calls from the `users` table: login by device, token check, profile
 * lookup and change of name. Login draws a random token, stores its digest and hands the plain
 * token to the client; later calls find the user by hashing what the client sends. The table at
 * the end ties each path to its handler, and SetUserName alone is marked as needing a token.
 */
#include <nlohmann/json.hpp>

#include <algorithm>

#include <QString>

#include "platform/crypto/digest.h"
#include "platform/crypto/random.h"
#include "platform/text/visible_text.h"
#include "standins/web/game/endpoint.h"
#include "standins/web/game/rivals.h"

namespace quillory::local {
namespace {

constexpr std::size_t TokenBytes = 32;
constexpr int ShortestName = 3;
constexpr int LongestName = 15;

// The database holds neither tokens nor device ids, as either would open the account.
std::string Digest(const std::string& secret) { return ToHex(Sha256(secret)); }

// One user per device. Each login ends the token of the one before.
Json Login(const Call& call) {
  call.Text("ugid");
  const std::string token = ToHex(RandomBytes(TokenBytes));
  // A new device gets a row with a fresh id. A known one conflicts on `device`, so its row keeps
  // id and name and takes the new token. RETURNING gives the id of the stored row in both cases,
  // not the unused new one.
  const auto users = call.database.Run(
      "INSERT INTO users (id, device, token) VALUES (?, ?, ?) "
      "ON CONFLICT (device) DO UPDATE SET token = excluded.token RETURNING id",
      {NewGuid(), Digest(call.Text("did")), Digest(token)});
  return {{"uid", users.at(0).Text(0)}, {"ut", token}};
}

Json QuickLogin(const Call& call) {
  enum Status { Ok = 1, Ko = 2 };
  call.Integer("lt");
  call.Text("did");
  // An empty id means that no row holds the token, and that alone decides the status.
  const std::string userId = UserOfToken(call.database, call.Text("ut"));
  return {{"s", userId.empty() ? Ko : Ok}, {"uid", userId}};
}

// No provider can vouch for a token here.
Json ProviderLogin(const Call&) {
  constexpr int InvalidToken = 2;
  return {{"uid", ""}, {"ut", ""}, {"s", InvalidToken}, {"lt", 0}};
}

// Null for an unknown user.
Json Profile(Database& database, const std::string& userId) {
  // The rival's name is just the starting value: a row in `users` with the same id replaces it.
  std::optional<std::string> name = RivalName(userId);
  for (const auto& user : database.Run("SELECT name FROM users WHERE id = ?", {userId})) name = user.Text(0);
  return name ? Json{{"uid", userId}, {"n", *name}, {"p", ""}, {"bb", false}} : Json();
}

Json GetUserInfo(const Call& call) { return {{"u", Profile(call.database, call.Text("uid"))}}; }

Json GetUsersInfo(const Call& call) {
  Json users = Json::array();
  // An unknown id is left out, so the reply can be shorter than the list asked for; GetUserInfo
  // gives null instead.
  for (const std::string& userId : call.Texts("uids"))
    if (Json profile = Profile(call.database, userId); !profile.is_null()) users.push_back(std::move(profile));
  return {{"u", users}};
}

// The flags of what is wrong with a name; none for a good one. Its length is what its readers count, as in the game.
int NameFaults(const std::string& name) {
  enum Fault { BadBehaviour = 4, TooLong = 8, TooShort = 32 };
  const QString text = QString::fromStdString(name);
  const bool hasControl = std::ranges::any_of(text, [](QChar c) { return c.category() == QChar::Other_Control; });
  const int length = VisibleText::Length(name);
  // The flags are separate bits, so faults add up: a control character in a name of length 2 gives
  // 4 | 32 = 36.
  return (hasControl ? BadBehaviour : 0) | (length > LongestName ? TooLong : 0) |
         (length < ShortestName ? TooShort : 0);
}

Json SetUserName(const Call& call) {
  enum Status { Success = 1, Error = 2 };
  const std::string name = call.Text("n", true);
  // Error is a bit that no fault uses, so a name of length 16 gives 2 | 8 = 10. Nothing is stored
  // then.
  if (const int faults = NameFaults(name)) return {{"s", Error | faults}};
  call.database.Run("UPDATE users SET name = ? WHERE id = ?", {name, call.userId});
  return {{"s", Success}};
}

constexpr Endpoint Endpoints[] = {
    {"/User/Login", Endpoint::Public, Login},
    {"/Login/QuickLogin", Endpoint::Public, QuickLogin},
    {"/Login/GoogleLogin", Endpoint::Public, ProviderLogin},
    {"/Login/AppleLogin", Endpoint::Public, ProviderLogin},
    {"/Login/FacebookLogin", Endpoint::Public, ProviderLogin},
    {"/UserProfile/GetUserInfo", Endpoint::Public, GetUserInfo},
    {"/UserProfile/GetUsersInfo", Endpoint::Public, GetUsersInfo},
    {"/UserProfile/SetUserName", Endpoint::WithToken, SetUserName},
};

}  // namespace

std::span<const Endpoint> UserEndpoints() { return Endpoints; }

void MoveDevice(Database& database, const std::string& from, const std::string& to) {
  // The new token is thrown away unseen, so the old login ends and the device must log in again
  // under its new id. If `to` already has a user, IGNORE leaves the row of `from` unchanged.
  database.Run("UPDATE OR IGNORE users SET device = ?, token = ? WHERE device = ?",
               {Digest(to), Digest(ToHex(RandomBytes(TokenBytes))), Digest(from)});
}

std::string UserOfToken(Database& database, const std::string& token) {
  const auto users = database.Run("SELECT id FROM users WHERE token = ?", {Digest(token)});
  return users.empty() ? "" : users.front().Text(0);
}

}  // namespace quillory::local
