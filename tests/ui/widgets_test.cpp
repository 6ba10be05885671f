/*
 * Each test gets its own driver and empty window, creates what it needs there, and compares the
 * visible result after taps or a set stretch of time. Tests of timed assets go through Sequence,
 * which builds a root item and hands back the sequence inside it, while the root stays in `item`
 * for checks on position, depth and children. Expected values are exact points on the timelines
 * written in the QML, so a change to a start or duration there changes the numbers below it.
 */
#include "platform/animation/playable_asset_data.h"
#include "platform/widgets/button.h"
#include "support/driver.h"
#include "ui/clips/color_clip.h"
#include "ui/clips/count_up_clip.h"
#include "ui/when_any_channel.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/time_span_text.h"

namespace quillory {
namespace {

struct Widgets : testing::Test {
  Widgets() { game.OpenEmptyWindow(); }

  // An item with the given content, which must hold a sequence.
  PlayableAssetData& Sequence(const std::string& content) {
    item = &game.Create("Item { id: root; width: 100; height: 100; " + content + "}");
    return *item->findChild<PlayableAssetData*>();
  }

  Driver game;
  // Root made by the latest Sequence call; it stays null in tests that only use game.Create.
  QQuickItem* item = nullptr;
};

TEST_F(Widgets, AChannelReportsEveryClickInOrderUnlessFlushed) {
  auto& left = game.Create<Button>("Button { width: 50; height: 50 }");
  auto& right = game.Create<Button>("Button { x: 50; width: 50; height: 50 }");
  WhenAnyChannel<int> channel({});
  channel.RegisterClicks(&left, 1);
  channel.RegisterClicks(&right, 2);
  channel.Register(
      [](CancellationToken) -> Task<> {
        // The co_return below is never reached, but it makes the lambda a coroutine, so the
        // exception lands in its task rather than escaping from the call.
        throw std::runtime_error("broken");
        co_return;
      },
      3);
  EXPECT_EQ(game.log.Take("broken"), 1);

  for (const Button* button : {&left, &left, &right, &left}) game.Tap(button);
  // Three of the four clicks are taken here, so one click on `left` is still queued.
  for (const int expected : {1, 1, 2}) EXPECT_EQ(channel.WaitForChannel(false, {}).TakeResult(), expected);

  // With true the queued click is dropped: otherwise this wait would yield 1 instead of ending
  // empty on Cancel.
  Task<std::optional<int>> wait = channel.WaitForChannel(true, {});
  channel.Cancel();
  EXPECT_EQ(wait.TakeResult(), std::nullopt);
  channel.RegisterClicks(&left, 1);
  EXPECT_EQ(game.log.Take("Try to register a task in a canceled WhenAnyChannel"), 1);
}

TEST_F(Widgets, ASequenceShowsAnyTimeInAnyOrder) {
  auto& sequence = Sequence(R"(PlayableAssetData {
    Tween { target: root; property: "x"; values: [10, 20]; start: 100; duration: 100; easing.type: Easing.Linear }
    Tween { target: root; property: "x"; values: [50, 90, 70]; start: 300; duration: 200; easing.type: Easing.Linear }
    Cue { start: 150; onReached: root.y += 1 } })");
  // Times jump back and forth, so x must depend on the time alone. At 400ms the second tween is
  // halfway through its three values, at 90; at 250ms, between the tweens, the first one's end
  // value of 20 holds.
  for (const auto [time, x] : {std::pair{500ms, 70}, {0ms, 10}, {400ms, 90}, {150ms, 15}, {250ms, 20}}) {
    sequence.EvaluateFrame(time);
    EXPECT_NEAR(item->x(), x, 1e-6) << time.count();
  }
  game.Await(sequence.PlayThenWhenPausedAsync({}));
  // The cue adds 1 to y each time it fires, so y = 1 means it fired once over the five evaluations
  // and the playback together.
  EXPECT_EQ(item->position(), QPointF(70, 1));
}

TEST_F(Widgets, FlyingItemsArriveOneByOneAndThenVanish) {
  auto& sequence = Sequence(R"(Item { id: goal; x: 200 }
    PlayableAssetData { PopulateAndTranslateAsset { duration: 1000; config: PopulateAndTranslateConfig {
      nbElems: 3; delta: 0.5; container: root; startPoint: root; endPoint: goal; prefab: Item { objectName: "copy" }
      onSingleTranslateComplete: root.z += 1 } } })");
  sequence.Play();
  // The checks fall at 256, 512, 768 and 1024 ms, with 0, 1, 2 and 3 arrivals; the last is just
  // past the 1000 ms duration.
  for (const int arrived : {0, 1, 2, 3}) {
    EXPECT_EQ(game.Find("copy") != nullptr, arrived > 0);
    game.Advance(256ms);
    EXPECT_EQ(item->z(), arrived);
  }
  EXPECT_FALSE(item->findChild<QQuickItem*>("copy"));
}

TEST_F(Widgets, CountAndColourClipsEndOnTheirExactValues) {
  auto& sequence = Sequence(R"(
    ElementLerpConfig { id: count; text: TextWidget {} }
    ColorControlConfig { id: held; startColor: "red"; endColor: "blue" }
    PlayableAssetData {
      ElemLerpAsset { config: count; duration: 100 }
      ColorControlAsset { config: held; duration: 50; colorControlType: ColorControlAsset.End } })");
  auto* count = item->findChild<ElementLerpConfig*>();
  // Both ends lie halfway between whole numbers and show as the even neighbour: 2.5 as 2 and 13.5
  // as 14.
  count->SetConfig(2.5, 13.5);
  EXPECT_EQ(count->GetAsset()->Text(), "2");
  game.Await(sequence.PlayThenWhenPausedAsync({}));
  EXPECT_EQ(count->GetAsset()->Text(), "14");
  EXPECT_EQ(item->findChild<ColorControlConfig*>()->Color(), QColor(Qt::blue));
}

TEST_F(Widgets, ACancelledProgressBarDoesAsItWasTold) {
  using enum ProgressBar::ProgressBarCancelBehaviour;
  auto& bar = game.Create<ProgressBar>("ProgressTrack { minAnchorX: 0.05 }");
  // After 4 of 10 seconds the fill is at 0.4 of the track, which begins at 0.05: 0.05 + 0.4 * 0.95
  // = 0.43.
  for (const auto [behaviour, progress] :
       {std::pair{StopAndCancel, 0.43}, {SetEndAndCancel, 1}, {ResetAndCancel, 0.05}}) {
    const CancellationSource source;
    Task<bool> filling = bar.ProgressTask(0, 1, 10s, behaviour, source.Token());
    game.Advance(4s);
    source.Cancel();
    EXPECT_TRUE(filling.TakeResult());
    EXPECT_NEAR(bar.CurrentProgress(), progress, 0.01);
  }
}

TEST_F(Widgets, DurationsShowTheirLargestPartsAndCountDownToNothing) {
  // Only two parts are shown, so 27h 20min loses its minutes; a part that is zero is skipped and
  // does not count, as in 3h 12s.
  for (const auto [span, text] :
       {std::pair<TimeSpan, const char*>{27h + 20min, "1d 3h"}, {3h + 12s, "3h 12s"}, {1s, "0s"}, {-5min, "0s"}})
    EXPECT_EQ(TimeSpanHelper::TimeSpanToString(span, 2), text);

  TextWidget text;
  Task<> countdown = TimeSpanLocalisationHelper::Instance().UpdateTimeSpanTextAsync(62s, 2, &text, {});
  // The first text is written by the call itself, before any time passes.
  EXPECT_EQ(text.Text(), "1m 2s");
  game.Await(std::move(countdown), 64s);
  EXPECT_EQ(text.Text(), "");
}

}  // namespace
}  // namespace quillory
