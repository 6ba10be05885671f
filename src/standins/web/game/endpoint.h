#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "standins/web/game/database.h"

// The service's side of the protocol. It shares no record and no constant with the client, so that it notices when
// the client gets one wrong.
namespace quillory::local {

using Json = nlohmann::ordered_json;

enum class EnvelopeStatus { Ok = 1, GameIdNotFound = 2, UserNotFound = 3, ResourceNotFound = 5, InvalidParameter = 6 };

// Thrown to answer with an error in the envelope. That is for faulty requests: a client drops what is refused so.
struct Refusal {
  EnvelopeStatus status;
};

// One request, as its endpoint sees it. A member of the body that is absent or mistyped is refused.
struct Call {
  bool Has(const char* key) const;
  // Never empty, unless it may be.
  std::string Text(const char* key, bool mayBeEmpty = false) const;
  std::vector<std::string> Texts(const char* key) const;
  std::int64_t Integer(const char* key) const;
  double Number(const char* key) const;

  const nlohmann::json& body;
  Database& database;
  DateTime now;
  // The owner of the token, where the endpoint demands one.
  std::string userId;
};

struct Endpoint {
  enum Access { Public, WithToken };

  std::string_view path;
  Access access;
  // Gives the record of the reply.
  Json (*answer)(const Call&);
};

std::span<const Endpoint> UserEndpoints();
std::span<const Endpoint> SeasonEndpoints();
std::span<const Endpoint> ScoreEndpoints();

// Hands the account of one device to another, which must have none, and ends its token.
void MoveDevice(Database& database, const std::string& from, const std::string& to);
// The user whose token this is, or an empty text.
std::string UserOfToken(Database& database, const std::string& token);
// As in {"c":5}.
std::string RewardText(int rank);

}  // namespace quillory::local
