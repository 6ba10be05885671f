#include <QTextLayout>

#include "economy/entitlements/stop_ads_service.h"
#include "platform/widgets/text_widget.h"
#include "support/player.h"
#include "ui/popups/message_popups.h"
#include "ui/widgets/pinchable_scroll_rect.h"

namespace quillory {
namespace {

// How far popups and messages stand from the window's sides on a phone, in logical pixels.
constexpr double CardMargin = 20;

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

// Header, grid, clue bar and keyboard line up in one column, with one margin on both sides, in a phone's window, a
// tablet's and a wide one.
TEST(GameplayLayout, EveryPartKeepsToOneColumnInEveryWindow) {
  for (const QSize size : {Stage::MinimumSize, Stage::ReferenceSize, QSize(768, 1024), QSize(1600, 900)}) {
    Driver game;
    GameplayMenu& screen = Player::LaunchAtLevel(game, 30, size);
    game.Advance(1s);
    const auto isDisc = [](const QQuickItem& item) { return item.property("radius").toDouble() == 19; };
    const auto isCap = [](const QQuickItem& item) { return item.property("elevation").isValid(); };
    const auto isTitle = [](QQuickItem& item) { return item.property("text").toString().startsWith("Level "); };
    const std::pair<const char*, std::pair<double, double>> parts[] = {
        {"title", {EdgesOf(*game.FindItem(isTitle)).first, 0}},
        {"settings", {0, EdgesOf(Child(game.Find("settingsButton"), isDisc)).second}},
        {"clue bar", EdgesOf(*game.Find("clueBar"))},
        {"Q and P", {EdgesOf(Child(game.Find("keyQ"), isCap)).first, EdgesOf(Child(game.Find("keyP"), isCap)).second}},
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
  }
}

// Going from the grid to any other screen, the column does not move on a tablet or in a wide window; on a phone each
// screen keeps its own margin, and every card, a popup's or a message's, stands as far from the window's sides.
TEST(GameplayLayout, EveryScreenKeepsToTheGridsColumnAndEveryCardToOneMargin) {
  for (const QSize size : {Stage::MinimumSize, Stage::ReferenceSize, QSize(768, 1024), QSize(1600, 900)}) {
    Driver game;
    // No advertisement or offer comes between the grid and its end screen.
    InfiniteStopAdsService::SetStopAdsPurchased(true);
    for (const char* offer : {"FirstBuyOfferNextAvailableLevel", "SeasonPackNextPresentationLevel"})
      game.Preferences().SetInt(offer, 1000);
    Player::LaunchAtLevel(game, 30, size);
    game.Advance(1s);
    const std::string window = fmt::format("{}×{}", size.width(), size.height());
    const double ratio = Stage::Instance().PixelRatio();
    const bool phone = size.width() < 400;
    const auto [left, right] = EdgesOf(*game.Find("clueBar"));
    const auto expectInColumn = [&](const char* what, const QString& name) {
      const bool shown = game.RunUntil([&] { return game.Find(name) != nullptr; });
      game.Advance(1s);
      game.Screenshot(fmt::format("column-{}-{}x{}", what, size.width(), size.height()));
      ASSERT_TRUE(shown) << what << " at " << window;
      const auto [from, to] = EdgesOf(*game.Find(name));
      SCOPED_TRACE(fmt::format("{} at {}", what, window));
      if (name.endsWith("Card") && phone) {
        EXPECT_NEAR(from, CardMargin * ratio, 1.5);
        EXPECT_NEAR(to, size.width() - CardMargin * ratio, 1.5);
      } else if (!phone) {
        EXPECT_NEAR(from, left, 1.5);
        EXPECT_NEAR(to, right, 1.5);
      }
    };
    // Whatever comes on the way back goes: the gift is collected by the first tap on its close button and closed by
    // the next, and the offer of a reminder and the league's welcome follow it.
    const auto leave = [&] {
      const auto back = [&] { return game.Find<GameplayMenu>() && game.Find<GameplayMenu>()->IsWaitingForAction(); };
      for (int tap = 0; tap < 8 && !back(); ++tap) {
        QQuickItem* button = nullptr;
        for (const char* name : {"rejectButton", "continueButton", "closeButton"})
          if (!button) button = game.Find(name);
        if (button)
          game.Tap(button);
        else
          game.PressBack();
        game.Advance(2s);
      }
      Player::WaitForGrid(game);
    };

    const Task<> message = PopupWithOneButton::ShowPopupFromText("A message over the grid", true, nullptr, {});
    expectInColumn("a message", "messageCard");
    game.Tap("okButton");
    game.Advance(1s);
    game.Tap("dailyRewardButton");
    expectInColumn("the daily gift", "popupCard");
    leave();
    game.Tap("leagueButton");
    expectInColumn("the league's welcome", "popupCard");
    leave();
    game.Tap("shopButton");
    expectInColumn("the shop", "screenColumn");
    leave();
    game.Tap("settingsButton");
    expectInColumn("the settings", "screenColumn");
    leave();
    Player::SolveGrid(game);
    expectInColumn("the end screen", "screenColumn");
    game.Tap("nextLevelButton");
    Player::WaitForGrid(game);
    game.Advance(1s);
    game.Tap("leagueButton");
    expectInColumn("the league", "pageColumn");
  }
}

// A clue of two lines breaks where both are of even length, rather than leave its last word alone on the second.
TEST(GameplayLayout, TheClueBarLeavesNoWordAloneOnItsSecondLine) {
  Driver game;
  game.OpenEmptyWindow(Stage::MinimumSize);
  QQuickItem& bar = game.Create("ClueBar { width: 367 }");
  bar.property("definition").value<TextWidget*>()->SetText("Steht beim Spielen auf dem Stachel");
  game.Step(2);
  const QQuickItem* label = game.FindItem([](const QQuickItem& item) {
    return item.inherits("QQuickText") && item.property("text").toString().startsWith("Steht");
  });
  ASSERT_TRUE(label);
  QTextLayout layout(label->property("text").toString(), label->property("font").value<QFont>());
  layout.beginLayout();
  QStringList lines;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(label->width() - label->property("leftPadding").toDouble() -
                      label->property("rightPadding").toDouble());
    lines << layout.text().mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  ASSERT_EQ(lines.size(), 2) << lines.join(" / ").toStdString();
  EXPECT_TRUE(lines.back().contains(' ')) << lines.join(" / ").toStdString();
}

}  // namespace
}  // namespace quillory
