/*
 * Exercises coroutine tasks, scopes, cancellation, events and the background worker, with a Driver
 * moving the frame loop wherever a test needs frames or time to pass. Most tests collect traces in
 * a Notes vector and compare the whole sequence, so a missing or extra resumption shows as clearly
 * as a wrong order. The vectors are declared before the scopes and tasks that write to them,
 * because a task torn down late still writes its last note.
 */
#include "platform/tasks/combinators.h"
#include "platform/tasks/waits.h"
#include "platform/tasks/worker.h"
#include "support/driver.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

Task<int> Ready(int value) { co_return value; }

Task<> Fail(Seconds after) {
  co_await Delay(after);
  throw std::runtime_error("broken");
}

// Notes how it ended.
Task<> Watched(Task<> task, Notes* notes) {
  // Stands before the await so that it also runs when the suspended coroutine is destroyed. "left"
  // alone therefore means the task was dropped without being resumed, while "cancelled" or
  // "completed" before it means it was resumed first.
  const ScopeGuard guard([notes] { notes->push_back("left"); });
  notes->push_back(co_await SuppressCancellation(std::move(task)) ? "cancelled" : "completed");
}

TEST(Tasks, AMillionAwaitsThatCompleteAtOnceUseNoStack) {
  Task<int> sum = []() -> Task<int> {
    int total = 0;
    for (int i = 0; i < 1'000'000; ++i) total += co_await Ready(1);
    co_return total;
  }();
  // No Driver runs here, so the result must be ready as soon as the call returns. Awaits that
  // nested one resumption inside another would overflow the stack long before a million.
  EXPECT_EQ(sum.TakeResult(), 1'000'000);
}

TEST(Tasks, ClosingAScopeCancelsWhatListensAndDropsTheRestUnresumed) {
  Driver game;
  Notes listening, deaf;
  TaskScope parent;
  TaskScope scope(&parent);
  // This delay listens to the scope's token, so closing wakes it to note its cancellation. The
  // next one has no token and can only be destroyed where it waits.
  scope.Spawn(Watched(Delay(1s, scope.Token()), &listening));
  scope.Spawn(Watched(Delay(1s), &deaf));

  parent.Close();
  // Goes past the one-second delays, so a timer that still held the dropped task would show up as
  // an extra note.
  game.Advance(2s);

  EXPECT_THAT(listening, ElementsAre("cancelled", "left"));
  EXPECT_THAT(deaf, ElementsAre("left"));
}

TEST(Tasks, ATaskThatClosesItsOwnScopeEndsAtItsNextWait) {
  Driver game;
  Notes notes;
  TaskScope scope;
  // The string lives in the closure, not in the coroutine's own locals, and 40 characters exceed
  // the usual small-string buffers. Reading it after Close checks that the closure outlives the
  // closing of its scope.
  scope.Spawn([&, name = std::string(40, 'x')]() -> Task<> {
    co_await NextFrame();
    scope.Close();
    notes.push_back(name);
    // Even an await whose task is already complete ends a task of a closed scope.
    co_await Ready(1);
    notes.push_back("went on");
  });
  game.Step(3);
  EXPECT_THAT(notes, ElementsAre(std::string(40, 'x')));
}

TEST(Tasks, AForgottenTaskLogsItsFailure) {
  Driver game;
  TaskScope scope;
  scope.Spawn(Fail(1s));
  game.Advance(2s);
  EXPECT_EQ(game.log.Take("broken"), 1);
}

TEST(Tasks, ARaceDropsItsLosersEvenOneThatCausedTheWin) {
  Driver game;
  Notes notes;
  Event<> bell;
  const auto ringer = [&]() -> Task<> {
    co_await Delay(1s);
    bell.Invoke();
    co_await NextFrame();
  };
  // After a second the ringer's own Invoke completes Next(bell, {}), so the race is won with 2
  // while the ringer is still running. The ringer then waits for a frame and must be dropped
  // there, not resumed.
  EXPECT_EQ(game.Await(FirstOf(On(Watched(ringer(), &notes), 1), On(Next(bell, {}), 2))), 2);
  game.Step(2);
  EXPECT_THAT(notes, ElementsAre("left"));
}

TEST(Tasks, ADroppedRaceIsNotResumedByARacerThatEndsAsTheOthersGo) {
  Notes notes;
  Event<> bell;
  const auto ringer = [&]() -> Task<> {
    // Destroying the ringer rings the bell that the other racer awaits, in the middle of the
    // teardown. A "completed" note would mean the dying race had been resumed.
    const ScopeGuard ring([&] { bell.Invoke(); });
    co_await Never({});
  };
  std::optional race = Watched(FirstOf(ringer(), Next(bell, {})), &notes);
  race.reset();
  EXPECT_THAT(notes, ElementsAre("left"));
}

TEST(Tasks, WhenAllWaitsForEveryTaskBeforeItFails) {
  Driver game;
  Notes notes;
  // The failure comes after one second and the other task needs two, so "completed" shows that the
  // exception was held back until both had ended.
  EXPECT_THROW(game.Await(WhenAll(Fail(1s), Watched(Delay(2s), &notes))), std::runtime_error);
  EXPECT_THAT(notes, ElementsAre("completed", "left"));
}

TEST(Tasks, OnlyGameTimeFollowsTheTimeScale) {
  Driver game;
  FrameLoop::Instance().timeScale = 0;
  const Task<> scaled = Delay(1s), fixed = DelayFrames(5, {}, FramePoint::FixedUpdate);
  const Task<> real = DelayRealTime(1s), frames = DelayFrames(5);
  game.Advance(2s);
  EXPECT_TRUE(real.IsCompleted() && frames.IsCompleted());
  EXPECT_FALSE(scaled.IsCompleted() || fixed.IsCompleted());

  FrameLoop::Instance().timeScale = 1;
  // The extra tenth of a second carries the scaled delay clearly past its end.
  game.Advance(1.1s);
  EXPECT_TRUE(scaled.IsCompleted() && fixed.IsCompleted());
}

TEST(Tasks, TheWorkerRunsJobsInOrderAndBringsBackResultsAndFailures) {
  Driver game;
  const auto order = std::make_shared<std::vector<int>>();
  // The returned task is thrown away, yet its job must still run. The jobs share ownership of the
  // vector because they run on another thread.
  std::ignore = RunOnWorker([order] { order->push_back(1); });
  Worker::Instance().Submit([order] { order->push_back(2); });

  // Jobs run in order, so awaiting this third one also guarantees that both earlier pushes are
  // done before the vector is read here.
  EXPECT_NE(game.Await(RunOnWorker([] { return std::this_thread::get_id(); })), std::this_thread::get_id());
  EXPECT_THAT(*order, ElementsAre(1, 2));
  EXPECT_THROW(game.Await(RunOnWorker([] { throw std::range_error("far"); })), std::range_error);
}

TEST(Cancellation, ALinkFollowsItsParentOnlyWhileItsSourceLives) {
  const CancellationSource parent;
  const CancellationSource kept(parent.Token());
  // The temporary source dies at the end of this statement, which cuts its link to the parent. A
  // LinkedSource, by contrast, cancels its token when it is destroyed.
  const CancellationToken orphan = CancellationSource(parent.Token()).Token();
  const CancellationToken ofABlock = LinkedSource(parent.Token()).Token();
  EXPECT_TRUE(ofABlock.IsCancellationRequested());

  parent.Cancel();
  EXPECT_TRUE(kept.IsCancellationRequested());
  EXPECT_FALSE(orphan.IsCancellationRequested());
}

TEST(Cancellation, SiblingsReadAsCancelledBeforeAnyWaitEnds) {
  const CancellationSource parent;
  const CancellationSource first(parent.Token()), second(parent.Token());
  bool seen = false;
  // Runs inside parent.Cancel(), so it sees whether the second source was marked before the first
  // one's callbacks began.
  const Subscription watch = first.Token().Register([&] { seen = second.IsCancellationRequested(); });
  parent.Cancel();
  EXPECT_TRUE(seen);
}

TEST(Events, ListenersMayComeAndGoDuringARaising) {
  Event<> event;
  Notes notes;
  Subscription second, late;
  const Subscription first = event.Subscribe([&] {
    // Removing a listener whose turn has not yet come keeps it from being called, and one added
    // here has to wait for the next raising.
    second.Reset();
    late = event.Subscribe([&] { notes.push_back("late"); });
    notes.push_back("first");
  });
  second = event.Subscribe([&] { notes.push_back("second"); });
  event.Invoke();
  EXPECT_THAT(notes, ElementsAre("first"));
}

}  // namespace
}  // namespace quillory
