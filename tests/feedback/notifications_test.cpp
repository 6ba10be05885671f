/*
 * Drives the notification services with a fake desktop and a clock that the tests move. The
 * fixture switches the setting on before the window opens. A notification needs the player's
 * permission and is moved out of the quiet hours; it then waits in the notification center's map
 * until it is due and shown. Both desktop and scheduled refer to live objects, so a check sees the
 * state of that moment. Changes of focus and pause stand for the player leaving and coming back.
 */
#include <QTest>

#include "common/preference_service.h"
#include "feedback/notifications/gameplay_reminder_notification_service.h"
#include "feedback/notifications/notification_service.h"
#include "platform/desktop/notification_center.h"
#include "play/model/grid_provider.h"
#include "support/driver.h"
#include "support/fake_desktop.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

class Notifications : public testing::Test {
 protected:
  Notifications() {
    PreferenceService::SetNotificationActive(true);
    game.OpenEmptyWindow();
  }

  static NotificationService& Service() { return NotificationService::Instance(); }

  Driver game;
  FakeDesktop& desktop = FakeDesktop::Instance();
  const std::map<int, LocalNotification>& scheduled = NotificationCenter::Instance().Scheduled();
};

TEST_F(Notifications, QuietHoursPushDeliveryToEightOnTheWallClock) {
  // The clocks go back in the night of the last row.
  for (auto [due, delivered] : {std::pair{"06-12T23:59", "06-12T23:59"},
                                {"06-13T00:00", "06-13T08:00"},
                                {"06-13T08:00", "06-13T08:00"},
                                {"06-13T08:01", "06-13T08:01"},
                                {"10-26T01:00", "10-26T08:00"}}) {
    const auto at = [](const char* time) { return Calendar::Parse(fmt::format("2025-{}:00", time)); };
    Service().ScheduleNotification("Title", "Text", at(due), 1);
    EXPECT_EQ(scheduled.at(1).fireTime, at(delivered)) << due;
  }
  // The five calls share id 1, so each replaces the one before it, and the permission is asked for
  // just once.
  EXPECT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(desktop.permissionRequests, 1);
}

TEST_F(Notifications, ADenialTurnsTheSettingOffAndNothingIsAskedOrScheduledAfterIt) {
  desktop.permission = PermissionStatus::Denied;
  Service().ScheduleNotification("Title", "Text", 1h);
  EXPECT_EQ(game.log.Take("Os permission denied"), 1);
  EXPECT_FALSE(PreferenceService::NotificationActive());

  // A second service object stands for the next start of the game. It has no memory of the denial
  // except the stored setting, which must be enough to prevent another question.
  NotificationService nextRun;
  nextRun.ScheduleNotification("Title", "Text", 1h);
  EXPECT_THAT(scheduled, IsEmpty());
  EXPECT_EQ(desktop.permissionRequests, 1);
}

TEST_F(Notifications, OneRequestServesEveryCallerAndWhatIsCancelledMeanwhileStaysCancelled) {
  // Without a preset answer the request stays open until playerAnswers is invoked.
  desktop.permission.reset();
  std::ignore = Service().UpdatePermission();
  const Task<> waiting = Service().UpdatePermission();
  for (const int id : {1, 2}) Service().ScheduleNotification("Title", "Text", 1h, id);
  // Id 1 is withdrawn while the question is still open. The answer must not bring it back, so only
  // id 2 is scheduled afterwards.
  Service().CancelNotification(1);
  EXPECT_THAT(scheduled, IsEmpty());
  EXPECT_FALSE(waiting.IsCompleted());

  desktop.playerAnswers.Invoke(PermissionStatus::Granted);
  EXPECT_THAT(scheduled, ElementsAre(Key(2)));
  EXPECT_TRUE(waiting.IsCompleted());
  EXPECT_EQ(desktop.permissionRequests, 1);
}

TEST_F(Notifications, TheyArriveWhenDueEvenWhileMinimisedAndAreClearedOnReturn) {
  Service().ScheduleNotification("Soon", "Text", 1s);
  Service().ScheduleNotification("Later", "Text", 1h);
  Service().ScheduleNotification("Tomorrow", "Text", 24h);
  game.Advance(1.1s);
  EXPECT_THAT(desktop.shownTitles, ElementsAre("Soon"));

  Process::Current().SetPaused(true);
  // Only the clock moves here and no frames are stepped, as in a minimised game. The wait below
  // therefore runs Qt's event loop in real time, for up to thirty seconds.
  game.Clock().Advance(1h);
  EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.shownTitles.size() == 2; }, 30'000));
  Process::Current().SetPaused(false);
  // Coming back clears what has been shown but keeps what is still to come, here the one for
  // tomorrow.
  EXPECT_THAT(desktop.shownTitles, IsEmpty());
  EXPECT_EQ(scheduled.size(), 1u);
}

TEST_F(Notifications, TheSettingsPageIsAwaitedUntilThePlayerIsBack) {
  const Task<> visit = Service().OpenNotificationSettingsAsync({});
  game.Step();
  Process::Current().SetFocus(false);
  game.Advance(1s);
  // Time alone does not end the visit; the window has to lose focus and gain it again.
  EXPECT_FALSE(visit.IsCompleted());
  Process::Current().SetFocus(true);
  game.Step();
  EXPECT_TRUE(visit.IsCompleted());
  EXPECT_EQ(desktop.settingsOpened, 1);
}

TEST_F(Notifications, LeavingAnUnfinishedGridSchedulesItsRemindersUntilThePlayerReturns) {
  // Called only to create the service, which has to exist before the focus changes below.
  GameplayReminderNotificationService::Instance();
  GridProvider::Instance().LoadGridFromLevelDesign(5);
  GridData& grid = GridProvider::Instance().Grid();
  // One letter on an otherwise empty grid makes it started but unfinished, which is the state that
  // earns reminders.
  grid.RemoveAllLetter();
  grid.SetLetter(grid.Words().front().firstLetterPosition, u'X');
  game.Clock().SetNow(Calendar::Parse("2025-06-11T18:00:00"));

  Process::Current().SetFocus(false);
  ASSERT_THAT(scheduled, ElementsAre(Key(2), Key(3)));
  const std::string answer = grid.Words().front().word;
  // The first reminder comes a day later and gives away the second letter of the word; the other
  // one gives the whole word at the end of a night's quiet hours.
  EXPECT_THAT(scheduled.at(2).text, HasSubstr(fmt::format("letter {} ", answer.at(1))));
  EXPECT_EQ(scheduled.at(2).fireTime, Calendar::Parse("2025-06-12T18:00:00"));
  EXPECT_THAT(scheduled.at(3).text, HasSubstr("is " + answer));
  EXPECT_EQ(scheduled.at(3).fireTime, Calendar::Parse("2025-06-13T08:00:00"));
  Process::Current().SetFocus(true);
  EXPECT_THAT(scheduled, IsEmpty());

  grid.SetForceCompleted();
  Process::Current().SetFocus(false);
  EXPECT_THAT(scheduled, IsEmpty());
  EXPECT_EQ(game.log.Take("with grid completed"), 1);
}

}  // namespace
}  // namespace quillory
