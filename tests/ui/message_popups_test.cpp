/*
 * Opens message popups through the navigation queue in a test window and follows them until their
 * tasks end: by a button, by an awaited click or completion, by a failure or by a restart. Popups
 * need time to come and go, so the tests advance the clock around their taps. What is left over
 * shows in PopupDataManager, which must hold no config afterwards, and in whether the queue is
 * idle. The last test works out the line breaks of the messages with LinesOf and compares them
 * with what the scene shows.
 */
#include "ui/popups/message_popups.h"

#include <fstream>

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include "navigation/navigation_manager.h"
#include "navigation/popup_ask_behaviour.h"
#include "navigation/restart_game_service.h"
#include "platform/tasks/waits.h"
#include "platform/text/localization.h"
#include "support/driver.h"
#include "support/source_folder.h"
#include "ui/dark_mode_manager.h"

namespace quillory {
namespace {

struct MessagePopups : testing::Test {
  MessagePopups() { game.OpenEmptyWindow(); }

  // The second before the tap lets the popup arrive; the one after it lets the popup leave and a
  // popup that had to give way return.
  void Answer(const QString& button) {
    game.Advance(1s);
    game.Tap(button);
    game.Advance(1s);
  }

  Driver game;
};

TEST_F(MessagePopups, AQuestionPreemptedByAMessageComesBackAndGivesItsAnswer) {
  for (const bool accept : {true, false}) {
    Task<bool> question = PopupWithTwoButton::ShowPopupFromText("Shall we?", true, nullptr, {});
    game.Advance(1s);
    game.Screenshot("message-question");
    // Opened while the question is unanswered, so the question must give way and its task must
    // stay pending until it is back in front.
    const Task<> message = PopupWithOneButton::ShowPopupFromText("One moment", true, nullptr, {});

    Answer("okButton");
    EXPECT_TRUE(message.IsCompleted());
    EXPECT_TRUE(game.Shows("Shall we?"));
    Answer(accept ? "acceptButton" : "rejectButton");
    EXPECT_EQ(question.TakeResult(), accept);
    // A config still here would belong to a popup that has already given its answer.
    EXPECT_TRUE(PopupDataManager<MessagePopup::PopupConfig>::Instance().data.empty());
  }
}

TEST_F(MessagePopups, TheGreyZoneLetsTapsThroughOnlyToTheHighlightedButton) {
  auto& target = game.Create<Button>(R"(IconButton { x: 300; y: 20; icon: "question-lg" })");
  auto& other = game.Create<Button>(R"(IconButton { x: 20; y: 700; icon: "x-lg" })");
  // Waits from before the popup opens, so it would complete if a tap got through to this button.
  const Task<> otherClick = other.OnClickAsync({});
  Task<bool> shown = PopupWithOneButton::ShowPopupWithKey(
      [&](CancellationToken token) { return target.OnClickAsync(token); }, "HintTutorial", {}, true, &target, {});
  game.Advance(1s);
  game.Screenshot("message-pointing");
  DarkModeManager::Instance().ToggleDarkMode(true);
  game.Screenshot("message-pointing-dark");

  // The order matters: the tap on the target ends the popup, and a later tap on the other button
  // would no longer meet the grey zone.
  game.Tap(&other);
  game.Tap(&target);
  EXPECT_FALSE(game.Await(std::move(shown)));
  EXPECT_FALSE(otherClick.IsCompleted());
}

TEST_F(MessagePopups, TwoOpeningsOfOnePopupEachHaveTheirOwnView) {
  const Completion<> first, second;
  // The wait keeps a copy of the completion, yet setting the original ends the popup, so copies
  // share one state. These popups have no button, which leaves the completion as their way to end.
  const auto show = [](const Completion<>& until, const char* text) {
    return PopupWithoutButton::ShowPopupFromText([until](auto token) { return until.Wait(token); }, text, false, {},
                                                 {});
  };
  const Task<> older = show(first, "Older"), newer = show(second, "Newer");
  game.Advance(1s);
  // Ends the one opened first, to show that a popup closes its own view and not the latest one.
  first.SetResult();
  game.Advance(1s);
  EXPECT_TRUE(older.IsCompleted() && !game.Shows("Older"));
  EXPECT_TRUE(!newer.IsCompleted() && game.Shows("Newer"));
}

TEST_F(MessagePopups, APopupThatFailsReleasesItsCallerAndTheQueueGoesOn) {
  NavigationManager& navigation = NavigationManager::Instance();
  // The first address leads to nothing; the second loads something that has no PopupExposer.
  AddressablePopupDefinition missing({PopupEntityId::Shop}, "Nothing"), wrong({PopupEntityId::Shop}, "Splash");
  game.Await(navigation.ShowAndWaitForPopupClosedAsync(missing, {}));
  EXPECT_EQ(game.log.Take("Addressable Instantiation failed for Shop with address: 'Nothing'"), 1);
  game.Await(navigation.ShowAndWaitForPopupClosedAsync(wrong, {}));
  EXPECT_EQ(game.log.Take("PopupExposer 'quillory::PopupExposer' is missing when loaded Shop"), 1);
  // Opened by its id alone, without the text that ShowPopupFromText takes, the popup loads but its
  // loop raises an exception. Await must return all the same.
  game.Await(navigation.ShowAndWaitForPopupClosedAsync(PopupEntityId::PopupWithOneButton, {}));
  EXPECT_EQ(game.log.Take("Living loop of Popup PopupWithOneButton raises an exception"), 1);

  auto& button = game.Create<Button>("PushButton {}");
  const PopupAskBehaviour ask(button, PopupEntityId::GameplayTutorial);
  // What the failed popups left in front came back by itself.
  game.Advance(1s);
  game.Tap(&button);
  game.Advance(1s);
  game.Screenshot("how-to-play");
  Answer("closeButton");
  // Idle only if none of the three failures left an entry in the queue.
  EXPECT_TRUE(navigation.Popups().IsIdle());
}

TEST_F(MessagePopups, ARestartAskedForByATaskEndsEveryWaitWithoutAnAnswer) {
  int answered = 0;
  for (int restart = 0; restart < 3; ++restart) {
    // Asked for in each round, so that the tasks belong to the scene that is current then.
    TaskScope& tasks = Scene::Current().Tasks();
    tasks.Spawn([&]() -> Task<> {
      co_await PopupWithOneButton::ShowPopupFromText("Pending", true, &Scene::Current().Root(), {});
      ++answered;
    });
    tasks.Spawn([&]() -> Task<> {
      // The restart comes after 1, 16 and 31 frames, to meet the popup at different moments of its
      // opening.
      co_await DelayFrames(1 + restart * 15);
      RestartGameService::RestartGame();
      // The task that asked for the restart must end here as well and never reach the count below.
      co_await NextFrame();
      ++answered;
    });
    game.Advance(2s);
    EXPECT_FALSE(game.Shows("Pending"));
  }
  EXPECT_EQ(answered, 0);
  EXPECT_TRUE(PopupDataManager<MessagePopup::PopupConfig>::Instance().data.empty());
}

// The lines of a text as a label of the scene breaks them, one text for each paragraph's lines.
std::vector<std::vector<QString>> LinesOf(const QQuickItem& label) {
  // 0 is plain text; other formats are read as markup, whose tags must not count towards the width
  // of a line.
  const bool styled = label.property("textFormat").toInt() != 0;
  const QString text = label.property("text").toString();
  const QString shown = styled ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
  const qreal width =
      label.width() - label.property("leftPadding").toDouble() - label.property("rightPadding").toDouble();
  std::vector<std::vector<QString>> paragraphs;
  // QTextLayout lays out one paragraph at a time, so the text is split at its forced breaks first.
  for (const QString& paragraph : shown.split(QRegularExpression("[\n\u2028\u2029]"))) {
    QTextLayout layout(paragraph, label.property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    auto& lines = paragraphs.emplace_back();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      // The width decides how much text the line takes, so it must be set before the start and
      // length are read and before the next line is created.
      line.setLineWidth(width);
      // Trimmed, because the space at a break stays with its line and would make a single word
      // look like two.
      lines.push_back(paragraph.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
  }
  return paragraphs;
}

// The first clue of a language's first grid, which the first message quotes.
QString FirstClue(const std::string& code) {
  std::ifstream grid(SourceFolder() / "levels" / code / "grids" / "000.txt");
  // Matches an arrow, an answer and then the clue: "right-down  BAT  Night flyer" yields "Night
  // flyer". The rows of squares do not begin with a lower-case direction and are passed over.
  const QRegularExpression word(R"(^(?:right|down|left|up)\S*\s+\S+\s+(.+)$)");
  for (std::string line; std::getline(grid, line);)
    if (const auto match = word.match(QString::fromStdString(line)); match.hasMatch())
      return match.captured(1).replace('~', QChar::SoftHyphen);
  // Reached when the file cannot be read or has no line with a clue.
  return {};
}

TEST_F(MessagePopups, NoMessageLeavesAWordAloneOnALineInAnyLanguageOrWindow) {
  for (const Locale& locale : Localization::AvailableLocales()) {
    Localization::Instance().SelectLocale(locale.code);
    // Built after the locale is selected, since Localize answers in the current language.
    const std::string texts[] = {
        Localize("FirstLevelTuto_0", FirstClue(locale.code).toStdString()),
        Localize("FirstLevelTuto_1", "MAUS"),
        Localize("HintTutorial"),
        Localize("Tutorial_DailyMission_Description"),
        Localize("Tutorial_DarkMode"),
        Localize("Tutorial_FirstDashWord"),
        Localize("Tutorial_League"),
        Localize("Tutorial_ReachMaxGrid", "1.0.0"),
        Localize("Popup_DailyRewardNotification_Description"),
        Localize("Profile_Language_Confirm"),
    };
    for (const QSize size : {Stage::MinimumSize, Stage::ReferenceSize, QSize(768, 1024)}) {
      game.Resize(size);
      for (const std::string& text : texts) {
        SCOPED_TRACE(fmt::format("{} at {} × {}: {}", locale.code, size.width(), size.height(), text));
        const Task<> message = PopupWithOneButton::ShowPopupFromText(text, true, nullptr, {});
        game.Advance(1s);
        const auto* card = game.Find("messageCard");
        ASSERT_TRUE(card);
        const auto* label = card->findChild<QQuickItem*>("messageText");
        ASSERT_TRUE(label);
        const auto paragraphs = LinesOf(*label);
        int count = 0;
        for (const auto& lines : paragraphs) {
          count += std::ssize(lines);
          // Only the last line of a paragraph is looked at, and only if the paragraph was broken:
          // a space in it means at least two words.
          if (lines.size() > 1) EXPECT_TRUE(lines.back().contains(' ')) << lines.back().toStdString();
        }
        // Guards the check above: if the scene broke the text into another number of lines,
        // LinesOf would have judged the wrong ones.
        EXPECT_EQ(count, label->property("lineCount").toInt()) << "as the scene breaks it";
        // Closed before the next text opens, so that Find cannot come upon the card of the message
        // before.
        game.Tap("okButton");
        game.Advance(1s);
        ASSERT_TRUE(message.IsCompleted());
      }
    }
  }
}

}  // namespace
}  // namespace quillory
