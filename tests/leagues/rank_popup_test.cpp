/*
 * Drives the rank-up popup by taps and the back key, and checks the hint balance, the sounds and
 * the popup's task. A second test draws a badge for each Rank value and then gives one badge a
 * value outside the enum.
 */
#include "economy/wallet/currency_service.h"
#include "leagues/rank/point_rank_popup.h"
#include "platform/core/enum_name.h"
#include "support/driver.h"
#include "support/sound_recorder.h"

namespace quillory {
namespace {

class RankUp : public testing::Test {
 protected:
  RankUp() {
    game.Preferences().SetInt("HintTokenAmount", 40);
    game.OpenEmptyWindow();
  }

  Driver game;
};

TEST_F(RankUp, OnlyTheCollectButtonPaysAndItPaysOnce) {
  SoundRecorder sounds;
  const Task<> shown = PointRankPopup::ShowPointRankPopup({Rank::Ruby, 1, 900, 7}, {});
  game.WaitFor<PointRankPopup>();
  game.Screenshot("rank_up");
  EXPECT_TRUE(game.Shows("You have reached Ruby 1."));
  EXPECT_TRUE(game.Shows("7 hints"));
  // Back must neither pay nor close: the balance still reads 40 two seconds later.
  game.PressBack();
  game.Advance(2s);
  EXPECT_TRUE(game.FindText("40"));

  game.Tap("collectButton");
  game.Advance(0.5s);
  game.Screenshot("rank_up_collect");
  // This tap comes half a second after the first, while the reward is still being paid out. A
  // second payment would end at 54, not 47.
  game.Tap("collectButton");
  EXPECT_TRUE(game.RunUntil([&] { return game.FindText("47"); }));
  EXPECT_TRUE(game.RunUntil([&] { return shown.IsCompleted(); }));
  EXPECT_EQ(HintCurrencyService::Instance().TokenAmount(), 47);
  EXPECT_THAT(sounds.Take(), testing::ElementsAre("new_rank", "hint_reward"));
}

TEST_F(RankUp, EveryRankHasABadgeAndAnUnknownOneIsHidden) {
  auto& sheet = game.Create("Flow { width: 375; Repeater { model: 10; RankBadge { size: 120 } } }");
  const QList<QQuickItem*> badges = sheet.childItems();
  for (const Rank rank : EnumValues<Rank>()) {
    // The rank's numeric value picks the badge, so a rank numbered above 9 would need a larger
    // Repeater model.
    qobject_cast<BadgeExposer*>(badges.at(std::to_underlying(rank)))
        ->SetVisualState(rank, rank == Rank::Legend ? 12 : 2);
    game.Step();
    EXPECT_TRUE(game.Shows(EnumName(rank)));
  }
  game.Screenshot("badges");

  game.Find<BadgeExposer>()->SetVisualState(Rank{10}, 1);
  EXPECT_EQ(game.log.Take("Failed to find the rank in the badge color config. 10"), 1);
  EXPECT_FALSE(game.Shows("Legend"));
}

}  // namespace
}  // namespace quillory
