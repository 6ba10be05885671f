#pragma once

#include "gameservices/user_client_fixture.h"
#include "leaderboard/leaderboard_service_builder.h"

namespace quillory {

// The leaderboard client against the local service, for a player of the English season.
class LeaderboardFixture : public UserClientFixture {
 protected:
  static constexpr LeaderboardType Individual = LeaderboardType::Individual;
  static constexpr const char* AddScorePath = "/Leaderboard/AddScore";
  static constexpr const char* ActiveSeasonsPath = "/Config/GetActiveSeasons";

  LeaderboardFixture() { game.log.Allow("[COMMON_NET_HTTP]"); }

  LeaderboardService& BuildClient() {
    Build();
    LeaderboardDelegateManager::Instance().getFiltersFunc = [this] { return std::vector<Filter>{{"lg", language}}; };
    return LeaderboardServiceBuilder::Build(ServiceEnvironment::Production, IoServiceProvider::ForCaches());
  }

  // A season of a day with a running period of `periodSeconds`, or without one for 0.
  static std::string Season(int id, int periodSeconds = 3600, const std::string& nextPeriods = "") {
    return fmt::format(R"({{"sid":{},"f":"lg=en","srs":86400,"sst":0,"set":0,"lcid":1,"lt":1,"slk":"",)"
                       R"("cp":{{"id":{},"lk":"","rs":{},"pst":0,"pet":0,"rid":0}},"np":[{}]}})",
                       id, periodSeconds > 0 ? 9 : 0, periodSeconds, nextPeriods);
  }
  void ReplySeasons(const std::string& seasons) { Reply(ActiveSeasonsPath, R"({"s":1,"cs":[)" + seasons + "]}"); }

  // Time that passes between two frames.
  void Pass(TimeSpan span) {
    game.Clock().Advance(span);
    game.Step(10);
  }

  // The scores sent so far, each as "season:score".
  Texts ScoresSent() const {
    Texts scores;
    for (const ServedRequest& request : game.Web().Requests(AddScorePath)) {
      const JsonReader body = JsonReader::Parse(request.body);
      scores.push_back(fmt::format("{}:{}", body.Get<int>("sid"), body.Get<double>("s")));
    }
    return scores;
  }
  std::size_t Count(const std::string& path) const { return game.Web().Requests(path).size(); }

  // The code of the call's error, or 0 for a success.
  template <class T>
  int CodeOf(Task<T> call) {
    const T result = game.Await(std::move(call));
    return result.IsOk() ? 0 : std::to_underlying(result.Error().error);
  }

  std::string language = "en";
};

}  // namespace quillory
