#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/clock.h"
#include "standins/web/game/endpoint.h"
#include "standins/web/local_web_server.h"

namespace quillory {

// The user and leaderboard web services, for a game whose settings name no others. It works on the server's threads
// and opens its database at the first request.
class LocalGameService {
 public:
  static constexpr const char* DatabaseName = "local-leagues.db";

  explicit LocalGameService(LocalWebServer& server);

  // Puts the service's clock ahead of the device's, until the process ends.
  void AdvanceClock(TimeSpan span) { clockLead = clockLead.load() + span; }
  DateTime Now() const { return clock.Now() + clockLead.load(); }

 private:
  HttpResponse Serve(const local::Endpoint& endpoint, std::string_view versionHeader, const ServedRequest& request);
  local::Json Answer(const local::Endpoint& endpoint, const ServedRequest& request);
  void CheckTags(const local::Call& call, const ServedRequest& request) const;
  local::Database& OpenDatabase();
  local::Database& Upgrade(local::Database& opened) const;

  const IClock& clock;
  const std::string gameId;
  const std::string deviceId;
  const std::filesystem::path file;
  std::atomic<TimeSpan> clockLead{};
  std::optional<local::Database> database;
};

}  // namespace quillory
