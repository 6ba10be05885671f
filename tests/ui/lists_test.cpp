/*
 * Drives a StickyItemAsyncListAdapter over a RecyclingList in a test window and checks where its
 * rows stand. Fill names each view after its number, which is how Top finds a row, and keeps the
 * views and cancellation tokens for the tests to look at. A test fills the list with
 * RepopulateList before it scrolls or changes a model.
 */
#include "support/driver.h"
#include "ui/lists/item_async_list_adapter.h"

namespace quillory {
namespace {

// Thirty numbered rows of 50 pixels in a list that has room for four.
class Lists : public testing::Test {
 protected:
  Lists() {
    game.OpenEmptyWindow();
    list = &game.Create<RecyclingList>(R"(ScrollList {
      width: 200; height: 200
      property Component row: Item { width: 200; height: 50 }
    })");
    adapter.emplace(
        *list, [this](int) -> QQmlComponent& { return *list->property("row").value<QQmlComponent*>(); },
        std::bind_front(&Lists::Fill, this));
    std::iota(numbers.begin(), numbers.end(), 0);
  }

  Task<> Fill(QQuickItem* view, int number, CancellationToken token) {
    view->setObjectName(QString::number(number));
    views.insert(view);
    fills[number] = token;
    co_return;
  }

  void ScrollTo(int y) {
    QObject* scroller = list->property("scroller").value<QObject*>();
    // Moves at most half a row between frames, so that rows pass through the list as in a real
    // scroll: from 0 to 60 by way of 25 and 50.
    for (int at = scroller->property("contentY").toInt(); at != y; game.Step())
      scroller->setProperty("contentY", at += std::clamp(y - at, -25, 25));
  }

  // Where the visible view of a number is, or -1.
  double Top(int number) const {
    const QQuickItem* view = game.Find(QString::number(number));
    return view ? view->mapToItem(list, {}).y() : -1;
  }

  Driver game;
  RecyclingList* list = nullptr;
  std::optional<StickyItemAsyncListAdapter<QQuickItem, int>> adapter;
  std::vector<int> numbers = std::vector<int>(30);
  std::set<QQuickItem*> views;
  std::map<int, CancellationToken> fills;
};

TEST_F(Lists, TheStickyRowKeepsToTheNearEdgeAndEveryRecycledRowShows) {
  adapter->RepopulateList(numbers, 10);
  // Row 10 belongs at 500 - scroll, kept within 0 and 150: 340 gives 160, so 150; 420 gives 80;
  // 510 gives -10, so 0.
  for (const auto [scroll, top] : {std::pair{0, 150}, {340, 150}, {420, 80}, {510, 0}, {1300, 0}, {0, 150}}) {
    ScrollTo(scroll);
    game.Step();
    EXPECT_EQ(Top(10), top) << scroll;
    for (int number = scroll / 50; number < scroll / 50 + 4; ++number)
      if (number != 10) EXPECT_EQ(Top(number), number * 50 - scroll) << number;
  }
  EXPECT_LT(views.size(), 10u);
}

TEST_F(Lists, AFillEndsWhenItsViewIsRecycledOrTheListIsRepopulated) {
  adapter->RepopulateList(numbers, 20);
  game.Step();
  // Rows 10 to 13 now fill the list, so row 0 has lost its view and row 11 has one.
  ScrollTo(500);
  EXPECT_TRUE(fills.at(0).IsCancellationRequested());
  EXPECT_FALSE(fills.at(11).IsCancellationRequested());

  for (int& number : numbers) number += 100;
  adapter->RepopulateList(numbers, std::nullopt);
  game.Step(2);
  EXPECT_TRUE(fills.at(11).IsCancellationRequested());
  EXPECT_TRUE(fills.at(20).IsCancellationRequested());
  EXPECT_EQ(Top(20), -1);
  EXPECT_EQ(Top(100), 0);
}

TEST_F(Lists, AChangedModelShowsOnlyOnceTheListIsRefreshed) {
  adapter->RepopulateList(numbers, 20);
  game.Step();
  adapter->UpdateItemModel(77, 1, false);
  EXPECT_EQ(Top(77), -1);
  adapter->UpdateItemModel(88, 20, true);
  // The refresh also brings out the earlier change to row 1, at 1 * 50, without a frame in
  // between.
  EXPECT_EQ(Top(77), 50);
  EXPECT_EQ(Top(88), 150);
}

}  // namespace
}  // namespace quillory
