/*
 * Plays the game through its own services and screens and checks which analytics the collector
 * receives. The tests cover the player's properties at launch and after changes, the state of the
 * ad removal across purchases, and a whole grid played during an outage. The properties need some
 * running time between two changes to be noticed one by one, which is why short advances separate
 * the steps. Expected events are built as JSON and compared whole, so an additional field fails a
 * test as well.
 */
#include "analytics/analytics_manager.h"
#include "common/preference_service.h"
#include "common/user_info_service.h"
#include "economy/shop/shop_service.h"
#include "leagues/rank/ranking_point_service.h"
#include "play/model/grid_labels.h"
#include "standins/analytics_stand_ins.h"
#include "support/collector.h"
#include "support/player.h"

namespace quillory {
namespace {

using namespace testing;

TEST(AnalyticsInPlay, ThePlayerIsDescribedAtTheStartAndAtEachChange) {
  Driver game;
  game.Web().Record();
  // The stored value ended is reported as an empty experiment, not under its own name.
  game.Preferences().SetString("experiment_string", "ended");
  game.Launch();
  PreferenceService::SetDarkModeEnabled(true);
  // Lets the dark mode be reported before the rank changes, which fixes the order of the last two
  // entries below.
  game.Advance(1.1s);
  RankingPointService::AddRankingPoint(1'000'000);
  Collected::AwaitDelivery(game);

  EXPECT_THAT(Collected::PropertyChanges(game),
              ElementsAre("game_language=en", StartsWith("adid"), "rank=Bronze_1", "mode_view=light",
                          StartsWith("stop_pub"), "experiment=", "mode_view=dark", StartsWith("rank=Legend_")));
  EXPECT_EQ(Collected::Batches(game).at(0)["user_properties"][0]["user_id_user_property"]["value"],
            UserInfoService::GetUid());
}

TEST(AnalyticsInPlay, TheRemovalOfAdsIsFollowedThroughPurchasesThatCountAsNoRevenue) {
  Driver game;
  game.Web().Record();
  Player::LaunchAtLevel(game, 1);
  ASSERT_TRUE(ShopService::Instance().BuyProduct("seasonal_pack").IsOk());
  // The temporary removal must be noticed before the clock jumps 30 days, and its end before the
  // permanent one is bought. Without these pauses a state could pass unreported.
  game.Advance(1.1s);
  game.Clock().Advance(std::chrono::days(30));
  game.Advance(1.1s);
  ASSERT_TRUE(ShopService::Instance().BuyProduct("stop_ads").IsOk());
  Collected::AwaitDelivery(game);

  std::vector<std::string> removals = Collected::PropertyChanges(game);
  // Keeps the order of the ad removal states and leaves out the other properties, such as the
  // rank, that may change in between.
  std::erase_if(removals, [](const std::string& change) { return !change.starts_with("stop_pub"); });
  EXPECT_THAT(removals,
              ElementsAre("stop_pub=(default)", "stop_pub=Temporary", "stop_pub=(default)", "stop_pub=Permanent"));
  // The purchases send no in_apps event to the collector, yet the attribution SDK receives one
  // token for each of the two.
  EXPECT_THAT(Collected::List(game, "in_apps"), IsEmpty());
  EXPECT_THAT(Process::Current().Get<AttributionSdkStandIn>().eventTokens, SizeIs(2));
}

TEST(AnalyticsInPlay, AGridPlayedWhileTheCollectorIsDownIsReportedAfterARestart) {
  using Collected::Json;
  Driver game;
  game.Web().Fail("/v1/event", 503);
  const GameplayMenu& screen = Player::LaunchAtLevel(game, 1);
  const GridData& grid = Player::Grid();
  // A word of the right length made of Q counts as one error, which the parameters of game_endeds
  // show below.
  Player::Type(game, std::string(screen.CurrentWordDefinition().word.size(), 'Q'));
  game.Advance(5s);
  game.Tap("hintButton");
  Player::SolveGrid(game);
  ASSERT_TRUE(game.RunUntil([&] { return !game.Find<GameplayMenu>(); }));

  // Read before the restart, since the grid belongs to the process that is about to end.
  const std::string id = grid.GridId();
  const std::string type = GridTypeExtension::ToTagsString(grid.GridType());
  const Json force{{"name", "lattice_force"},
                   {"value_string", GridDifficultyTypeExtension::ToTagString(grid.DifficultyType())}};
  // Gives the last events time to reach the disk; the restart loses what is still in memory.
  game.Advance(1s);
  game.RestartProcess();
  EXPECT_GE(game.log.Take("Upload failed 503"), 1);
  game.Web().Record();
  // Analytics starts in an empty window without a launch of the game, so no new play adds events
  // to the stored ones.
  game.OpenEmptyWindow();
  AnalyticsManager::Instance().Initialize();
  Collected::AwaitDelivery(game);

  const Json started{
      {"level_id", id}, {"level_index", 1}, {"lattice_type", type}, {"parameters", Json::array({force})}};
  EXPECT_THAT(Collected::List(game, "game_starteds"), ElementsAre(started));

  const Json welcome{{"reason", "WelcomePack"},
                     {"currency", "hint"},
                     {"amount", 6},
                     {"total_amount", 6},
                     {"lattice_type", type},
                     {"level_index", 1},
                     {"parameters", Json::array({force})}};
  // The hint event repeats the fields of the welcome pack and overrides those that differ: 6 hints
  // less 1 leave 5. Being an act of the player, it also has real_activity, which the gift lacks.
  Json hint = welcome;
  hint.update(
      {{"reason", "GameplayUsed"}, {"object_id", id}, {"amount", -1}, {"total_amount", 5}, {"real_activity", true}});
  EXPECT_THAT(Collected::List(game, "virtual_currencies"), ElementsAre(welcome, hint));

  const Json endings = Collected::List(game, "game_endeds");
  // The duration depends on how long the solving takes, so it is checked as a range, at least the
  // 5 s waited above, and then copied into the expected event. It is the third parameter, after
  // lattice_force and error.
  const int duration = endings.at(0).at("parameters").at(2).at("value_long");
  EXPECT_THAT(duration, AllOf(Ge(5), Le(15)));
  Json ended = started;
  ended["score"] = 1;
  ended["parameters"].push_back({{"name", "error"}, {"type", "LongType"}, {"value_long", 1}});
  ended["parameters"].push_back({{"name", "duration"}, {"type", "LongType"}, {"value_long", duration}});
  EXPECT_THAT(endings, ElementsAre(ended));

  std::vector<std::int64_t> times;
  // The lists are joined in the order of play, so sorted times mean that the start precedes both
  // currency events and these precede the end. The times are those of the events, not of their
  // late upload.
  for (const char* list : {"game_starteds", "virtual_currencies", "game_endeds"})
    for (const Json& batch : Collected::Batches(game))
      for (const Json& event : batch.value(list, Json())) times.push_back(event.at("ts"));
  EXPECT_TRUE(std::ranges::is_sorted(times));
}

}  // namespace
}  // namespace quillory
