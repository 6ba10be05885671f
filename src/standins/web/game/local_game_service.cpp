/*
 * Serves the local user, season and score endpoints over HTTP. A request passes from `Serve`,
 * which checks its HTTP form, to `Answer`, which parses the body, opens the database, compares the
 * tags, resolves the token where one is demanded and then calls the endpoint. A `Refusal` thrown
 * on the way becomes an error envelope. The database object is shared by all endpoints and kept
 * between requests until damage is found.
 */
#include "standins/web/game/local_game_service.h"

#include <nlohmann/json.hpp>

#include <QSysInfo>
#include <QUrlQuery>

#include "platform/core/device.h"
#include "platform/storage/files.h"
#include "platform/storage/json_parse.h"

namespace quillory {
namespace {

using local::EnvelopeStatus;
using local::Refusal;

// Instants are Unix milliseconds.
constexpr const char* Schema = R"(
  BEGIN;
  CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY, device TEXT NOT NULL UNIQUE, token TEXT NOT NULL UNIQUE, name TEXT NOT NULL DEFAULT '');
  CREATE TABLE IF NOT EXISTS groups (
    id INTEGER PRIMARY KEY, user TEXT NOT NULL, season INTEGER NOT NULL, period INTEGER NOT NULL,
    seed INTEGER NOT NULL, joined INTEGER NOT NULL, played INTEGER NOT NULL, score REAL NOT NULL,
    shown INTEGER NOT NULL DEFAULT 0, UNIQUE (user, period, season));
  COMMIT;)";

// The status is written as its number, so a success reads {"s":1,"r":...}. Refusals also travel
// with HTTP status 200 and carry a null record.
HttpResponse Envelope(EnvelopeStatus status, const local::Json& record) {
  return {200, local::Json{{"s", status}, {"r", record}}.dump(), {{"Content-Type", "application/json"}}};
}

// What earlier versions took for the device's id, which anyone on the machine can compute.
std::string MachineDerivedDeviceId(const std::string& gameId) {
  QByteArray machine = QSysInfo::machineUniqueId();
  if (machine.isEmpty()) machine = QSysInfo::machineHostName().toUtf8();
  return Device::IdentifierFrom(gameId, machine.toStdString());
}

// An absent item gives an empty text, which `CheckTags` counts as no tag.
std::string QueryValue(const ServedRequest& request, const char* name) {
  return QUrlQuery(QString::fromStdString(request.query)).queryItemValue(name, QUrl::FullyDecoded).toStdString();
}

}  // namespace

LocalGameService::LocalGameService(LocalWebServer& server)
    : clock(Process::Current().Clock()),
      gameId(Device::Instance().applicationIdentifier),
      deviceId(Device::Instance().UniqueIdentifier()),
      file(Process::Current().DataFolder() / DatabaseName) {
  // Each endpoint is bound together with the version header its group demands; `Serve` only asks
  // that the header is not empty.
  const auto mount = [&](std::span<const local::Endpoint> endpoints, std::string_view versionHeader) {
    for (const local::Endpoint& endpoint : endpoints)
      server.Mount(std::string(endpoint.path),
                   std::bind_front(&LocalGameService::Serve, this, endpoint, versionHeader));
  };
  mount(local::UserEndpoints(), "gameservices-user-version");
  mount(local::SeasonEndpoints(), "gameservices-leaderboard-version");
  mount(local::ScoreEndpoints(), "gameservices-leaderboard-version");
}

HttpResponse LocalGameService::Serve(const local::Endpoint& endpoint, std::string_view versionHeader,
                                     const ServedRequest& request) {
  if (request.path != endpoint.path) return {404};
  if (request.method != "POST" || request.Header("Content-Type") != "application/json" ||
      request.Header(versionHeader).empty())
    return {400};
  try {
    return Envelope(EnvelopeStatus::Ok, Answer(endpoint, request));
  } catch (const Refusal& refusal) {
    return Envelope(refusal.status, nullptr);
  } catch (const local::DamagedDatabase&) {
    // The next request opens it afresh and sets it aside.
    database.reset();
    // Rethrown after the reset, so this request still fails and gets no envelope.
    throw;
  }
}

local::Json LocalGameService::Answer(const local::Endpoint& endpoint, const ServedRequest& request) {
  nlohmann::json body;
  try {
    // The game's bodies are flat records; a deep one would be copied and freed by recursion.
    body = JsonParse::Parse(request.body, 8);
  } catch (const std::exception&) {
    throw Refusal{EnvelopeStatus::InvalidParameter};
  }
  if (!body.is_object()) throw Refusal{EnvelopeStatus::InvalidParameter};
  // The call only refers to `body` and the database, so both have to outlive the endpoint's
  // answer.
  local::Call call{body, OpenDatabase(), Now(), {}};
  // Comes before the token, so a request for another game is answered with `GameIdNotFound` even
  // if its token is unknown.
  CheckTags(call, request);
  if (endpoint.access == local::Endpoint::WithToken) {
    call.userId = UserOfToken(call.database, request.Header("Vantor-UserToken"));
    if (call.userId.empty()) throw Refusal{EnvelopeStatus::UserNotFound};
  }
  return endpoint.answer(call);
}

// The query repeats the game and the season of the body.
void LocalGameService::CheckTags(const local::Call& call, const ServedRequest& request) const {
  // The tag is required, whereas the body may leave out its game id.
  if (QueryValue(request, "tag_game_id") != gameId || (call.Has("gid") && call.Text("gid") != gameId))
    throw Refusal{EnvelopeStatus::GameIdNotFound};
  // A body with season 3 needs the tag "3"; a body without a season needs the tag empty or absent.
  if (QueryValue(request, "tag_season_id") != (call.Has("sid") ? std::to_string(call.Integer("sid")) : ""))
    throw Refusal{EnvelopeStatus::InvalidParameter};
}

local::Database& LocalGameService::OpenDatabase() {
  try {
    // `Upgrade` runs only when the file has just been opened. If the constructor throws, the
    // optional stays empty.
    return database ? *database : Upgrade(database.emplace(file, Schema));
  } catch (const local::DamagedDatabase& damage) {
    Files::SetAside(file, damage.what());
    // Damage found in this second attempt is not caught here but goes on to `Serve`.
    return Upgrade(database.emplace(file, Schema));
  }
}

// An account that an earlier version made under the machine's id passes to the device's own, once: one made under it
// later is somebody else's.
local::Database& LocalGameService::Upgrade(local::Database& opened) const {
  // SQLite gives a new file version 0, so a new file goes through the move once as well.
  if (opened.Run("PRAGMA user_version").at(0).Integer(0) > 0) return opened;
  local::MoveDevice(opened, MachineDerivedDeviceId(gameId), deviceId);
  // Written after the move, so that a move that throws leaves the file unmarked.
  opened.Run("PRAGMA user_version = 1");
  return opened;
}

}  // namespace quillory
