/*
 * Tests how the popup manager orders, pauses, resumes and closes popups. Add hands back a token at
 * once, and the command loop then opens the popup over later frames, so tests step the game before
 * they look. The fake popup records the depth it was given, which tells its state: above 100 it is
 * in front, at 80 it is paused behind another, and 0 means it has no living opening.
 */
#include "navigation/popup/popup_manager.h"

#include <random>
#include <set>

#include "support/driver.h"

namespace quillory {
namespace {

using enum PopupPriority;

// Remembers the depth of each of its living openings.
class FakePopup : public IPopupEntity {
 public:
  FakePopup(int id, PopupPriority priority, PopupDuplicationType duplication = PopupDuplicationType::Additive)
      : id(static_cast<PopupEntityId>(id)), priority(priority), duplication(duplication) {}

  PopupEntityId Id() const override { return id; }
  PopupPriority Priority() const override { return priority; }
  PopupDuplicationType DuplicationType() const override { return duplication; }
  Task<> Load(PopupToken, CancellationToken) override {
    if (broken) throw std::runtime_error("broken");
    co_return;
  }
  Task<> Open(PopupToken token, int depth, Arrival, CancellationToken) override {
    // The opening counts as alive only after this frame, which leaves a gap in which other
    // commands can arrive.
    co_await NextFrame();
    depths[token] = depth;
  }
  // at() throws for a token that isn't open, so pausing or resuming a closed or unopened popup
  // fails the test.
  void Pause(PopupToken token, int depth) override { depths.at(token) = depth; }
  void Resume(PopupToken token, int depth) override { depths.at(token) = depth; }
  bool IsAlive(PopupToken token) const override { return depths.contains(token); }
  bool CanOpen(PopupToken) const override { return !refusing; }
  bool LeavesInputOpen(PopupToken) const override { return false; }

  int Depth() const { return depths.empty() ? 0 : depths.begin()->second; }

  std::map<PopupToken, int> depths;
  bool refusing = false;
  bool broken = false;

 private:
  PopupEntityId id;
  PopupPriority priority;
  PopupDuplicationType duplication;
};

struct PopupQueue : testing::Test {
  // Needs a living opening. The token leaves depths before Remove runs, so the popup already
  // reports itself as closed when the manager hears of it.
  void Finish(FakePopup& popup) {
    const PopupToken token = popup.depths.begin()->first;
    popup.depths.erase(token);
    manager.Remove(token);
  }

  Driver game;
  PopupManager manager{{.standardDepth = 100, .backDepth = 80, .depthStep = 10}};
  // Declared after the manager because its initializer starts the loop on it; it is also destroyed
  // before it.
  Task<> loop = manager.HandleCommands({});
};

TEST_F(PopupQueue, OnlyAMoreUrgentOrExtremePopupPreempts) {
  for (const auto [front, newcomer, preempts] : {std::tuple{Normal, Normal, false},
                                                 {Normal, High, true},
                                                 {High, High, false},
                                                 {High, Extreme, true},
                                                 {Extreme, High, false},
                                                 {Extreme, Extreme, true}}) {
    FakePopup first(1, front), second(2, newcomer);
    manager.Add(first);
    manager.Add(second);
    game.Step(10);
    EXPECT_EQ(std::pair(first.Depth(), second.Depth()), preempts ? std::pair(80, 110) : std::pair(110, 0));
    Finish(preempts ? second : first);
    game.Step(10);
    // A resumed popup returns at 101, in front but below the 110 of a fresh opening.
    EXPECT_EQ(preempts ? first.Depth() : second.Depth(), preempts ? 101 : 110);
    Finish(preempts ? first : second);
  }
}

TEST_F(PopupQueue, AWaitingPopupPassesAPausedOneOnlyWhenItIsMoreUrgent) {
  FakePopup paused(1, Normal), front(2, High), equal(3, Normal), urgent(4, High);
  for (FakePopup* popup : {&paused, &front, &equal, &urgent}) manager.Add(*popup);
  // When front closes, urgent outranks the paused popup and goes first. The paused one then
  // resumes before equal, which has the same priority but was never shown.
  for (FakePopup* next : {&front, &urgent, &paused, &equal}) {
    game.Step(20);
    ASSERT_GT(next->Depth(), 100);
    Finish(*next);
  }
  EXPECT_TRUE(manager.IsIdle());
}

TEST_F(PopupQueue, AMergeJoinsALivingOpeningButNeverAClosedOne) {
  FakePopup popup(1, Normal, PopupDuplicationType::Merge);
  const PopupToken first = manager.Add(popup);
  EXPECT_EQ(manager.Add(popup), first);
  game.Step(5);
  EXPECT_EQ(manager.Add(popup), first);

  PopupToken again;
  // Adds the same Merge popup from inside the closing notice, where joining the token that is just
  // closing would lose the new request.
  const Subscription reopen = manager.onClosed.Subscribe([&](const auto&) { again = manager.Add(popup); });
  Finish(popup);
  EXPECT_NE(again, first);
  manager.Remove(first);
  EXPECT_EQ(game.log.Take("[PopupManager] - Remove inactive 0 failed"), 1);
}

TEST_F(PopupQueue, WhateverTheOrderOfEventsEveryTokenClosesExactlyOnce) {
  game.log.Allow("broken");
  std::vector<FakePopup> popups;
  for (int id = 0; id < 8; ++id)
    popups.emplace_back(id, static_cast<PopupPriority>(id % 3), static_cast<PopupDuplicationType>(id % 2));
  // One popup refuses to open and one throws while loading. Their tokens must still be reported
  // closed, or the set would never empty.
  popups[5].refusing = popups[7].broken = true;
  std::set<PopupToken> open;
  const Subscription watch = manager.onClosed.Subscribe(
      [&](const PopupClosedData& closed) { EXPECT_EQ(open.erase(closed.token), 1U) << closed.token.ToString(); });

  // The fixed seed repeats the same sequence of events on every run.
  std::mt19937 random(1);
  for (int round = 0; round < 300; ++round) {
    for (int event = 0; event < 30; ++event) {
      FakePopup& popup = popups[random() % popups.size()];
      // A merged Add returns a token the set already holds, so it is still expected to close once.
      if (random() % 3 == 0) open.insert(manager.Add(popup));
      if (random() % 2 == 0 && !popup.depths.empty()) Finish(popup);
      game.Step(static_cast<int>(random() % 2));
    }
    // A player can only answer the popup in front.
    ASSERT_TRUE(game.RunUntil([&] {
      // Walks a copy, since erasing from depths would invalidate the loop's iterator.
      for (FakePopup& popup : popups)
        for (const auto [token, depth] : std::map(popup.depths))
          if (depth > 100 && popup.depths.erase(token) > 0) manager.Remove(token);
      return open.empty() && manager.IsIdle();
    })) << "round "
        << round;
  }
}

}  // namespace
}  // namespace quillory
