#include "common/preference_service.h"
#include "common/user_info_service.h"
#include "leagues/rank/ranking_point_service.h"
#include "support/collector.h"

namespace quillory {
namespace {

using namespace testing;

TEST(AnalyticsInPlay, ThePlayerIsDescribedAtTheStartAndAtEachChange) {
  Driver game;
  game.Web().Record();
  game.Preferences().SetString("experiment_string", "ended");
  game.Launch();
  PreferenceService::SetDarkModeEnabled(true);
  game.Advance(1.1s);
  RankingPointService::AddRankingPoint(1'000'000);
  Collected::AwaitDelivery(game);

  std::vector<std::string> changes = Collected::PropertyChanges(game);
  std::erase_if(changes, [](const std::string& change) { return change.starts_with("stop_pub"); });
  EXPECT_THAT(changes, ElementsAre("game_language=en", StartsWith("adid"), "rank=Bronze_1", "mode_view=light",
                                   "experiment=", "mode_view=dark", StartsWith("rank=Legend_")));
  EXPECT_EQ(Collected::Batches(game).at(0)["user_properties"][0]["user_id_user_property"]["value"],
            UserInfoService::GetUid());
}

}  // namespace
}  // namespace quillory
