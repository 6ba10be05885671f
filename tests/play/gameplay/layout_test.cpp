#include "support/player.h"
#include "ui/popups/message_popups.h"
#include "ui/widgets/pinchable_scroll_rect.h"

namespace quillory {
namespace {

// The left and right edges of what an item draws, in window pixels.
std::pair<double, double> EdgesOf(const QQuickItem& item) {
  const QRectF box = item.mapRectToScene(item.boundingRect());
  return {box.left(), box.right()};
}

const QQuickItem& Child(const QQuickItem* parent, const std::function<bool(const QQuickItem&)>& matches) {
  for (const QQuickItem* child : parent->childItems())
    if (matches(*child)) return *child;
  throw std::runtime_error("No such child");
}

// Header, grid, clue bar, keyboard and messages line up in one column, with one margin on both sides, in a phone's
// window, a tablet's and a wide one.
TEST(GameplayLayout, EveryPartKeepsToOneColumnInEveryWindow) {
  for (const QSize size : {Stage::MinimumSize, Stage::ReferenceSize, QSize(768, 1024), QSize(1600, 900)}) {
    Driver game;
    GameplayMenu& screen = Player::LaunchAtLevel(game, 30, size);
    const Task<> message = PopupWithOneButton::ShowPopupFromText("A message over the grid", true, nullptr, {});
    game.Advance(1s);
    const auto isDisc = [](const QQuickItem& item) { return item.property("radius").toDouble() == 19; };
    const auto isCap = [](const QQuickItem& item) { return item.property("elevation").isValid(); };
    const auto isTitle = [](QQuickItem& item) { return item.property("text").toString().startsWith("Level "); };
    const std::pair<const char*, std::pair<double, double>> parts[] = {
        {"title", {EdgesOf(*game.FindItem(isTitle)).first, 0}},
        {"settings", {0, EdgesOf(Child(game.Find("settingsButton"), isDisc)).second}},
        {"clue bar", EdgesOf(*game.Find("clueBar"))},
        {"Q and P", {EdgesOf(Child(game.Find("keyQ"), isCap)).first, EdgesOf(Child(game.Find("keyP"), isCap)).second}},
        {"message", EdgesOf(*game.Find("messageCard"))},
    };
    const std::string window = fmt::format("{}×{}", size.width(), size.height());
    const double ratio = Stage::Instance().PixelRatio();
    const auto [left, right] = EdgesOf(*game.Find("clueBar"));
    EXPECT_NEAR(left, screen.width() * ratio - right, ratio + 0.5) << window << ": centred, to a whole pixel";
    EXPECT_GE(left, 4 * ratio - 1) << window;
    for (const auto& [part, edges] : parts) {
      SCOPED_TRACE(fmt::format("{} at {}", part, window));
      if (edges.first) EXPECT_NEAR(edges.first, left, 1.5);
      if (edges.second) EXPECT_NEAR(edges.second, right, 1.5);
    }
    // A grid too tall for the room that the column gives it is as high as the room, and centred in the column.
    const QQuickItem& border = *screen.GridView().childItems().front();
    const auto [gridLeft, gridRight] = EdgesOf(border);
    const QRectF room =
        game.Find<VantorPinchableScrollRect>()->mapRectToScene(game.Find<VantorPinchableScrollRect>()->boundingRect());
    if (border.mapRectToScene(border.boundingRect()).height() < room.height() - 3 * ratio) {
      EXPECT_NEAR(gridLeft, left, 1.5) << window;
      EXPECT_NEAR(gridRight, right, 1.5) << window;
    } else {
      EXPECT_GE(gridLeft, left - 1) << window;
      EXPECT_NEAR(gridLeft - left, right - gridRight, 1.5) << window;
    }
    game.Tap("okButton");
    game.Advance(1s);
  }
}

}  // namespace
}  // namespace quillory
