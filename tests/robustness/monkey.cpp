#include "robustness/monkey.h"

#include <QTest>

#include "support/player.h"

namespace quillory {
namespace {

// Two minutes or so of game time, which outlasts every time-out.
constexpr int Patience = 300;

constexpr std::array WaysOut{"closeAd",        "closeButton",   "okButton",        "rejectButton",
                             "continueButton", "collectButton", "nextLevelButton", "playButton",
                             "shopBackButton", "backButton",    "debugClose",      "validateButton"};

template <class T>
T* Around(QQuickItem* item) {
  while (item && !qobject_cast<T*>(item)) item = item->parentItem();
  return static_cast<T*>(item);
}

// The layout that an item belongs to.
std::string LayoutOf(QQuickItem* item) {
  QString name;
  for (; item; item = item->parentItem())
    if (const QString type = item->metaObject()->className(); qobject_cast<Component*>(item)) name = type;
  return name.section("_QML", 0, 0).section("::", -1).toStdString();
}

std::optional<GridPosition> FirstWrongSquare(const GridWordDefinition& word) {
  for (std::size_t index = 0; const GridPosition square : GridData::GetWordSquarePose(word))
    if (Player::Grid().GetSquare(square).letter != word.letters[index++]) return square;
  return std::nullopt;
}

}  // namespace

void Monkey::Play(int inputs) {
  reach.reset();
  for (int input = 0; input < inputs; ++input) {
    Act();
    // While the grid is out of reach, it is mostly time that moves things on.
    if (dice.OneIn(InReach().squares.empty() ? 6 : 25)) Wait(dice.Between(1, 3));
  }
}

void Monkey::Act() {
  const int roll = dice.Below(100);
  const Reach& now = InReach();
  if (roll < 2) return Gesture();
  if (roll < 8) return PressKey();
  if (roll < 18) return game.TapAt(AnyPoint()), reach.reset();
  if (roll < 20 || now.squares.empty()) return TapAnyOf(now.buttons);
  if (roll < 58) return TapAnyOf(now.squares);
  if (roll < 62) return TapAnyOf(now.letterKeys);
  WorkOnGrid();
}

const Reach& Monkey::InReach() {
  if (reach) return *reach;
  reach = Reach::Now();
  if (!reach->buttons.empty()) met.insert(LayoutOf(reach->buttons.front()));
  return *reach;
}

// The finger lands somewhere else when the item is not to be had.
void Monkey::Tap(const QQuickItem* item) {
  const bool inWindow = item && QRect({}, Stage::Instance().Window().size()).contains(Reach::CentreOf(*item));
  const bool mayChangeTheScreen = !inWindow || std::ranges::count(InReach().buttons, item) > 0;
  game.TapAt(inWindow ? Reach::CentreOf(*item) : AnyPoint());
  if (mayChangeTheScreen) reach.reset();
}

void Monkey::TapAnyOf(const std::vector<QQuickItem*>& items) { Tap(items.empty() ? nullptr : dice.Pick(items)); }

QPoint Monkey::AnyPoint() {
  const QSize size = Stage::Instance().Window().size();
  return {dice.Between(1, size.width() - 1), dice.Between(1, size.height() - 1)};
}

void Monkey::Gesture() {
  QWindow* window = &Stage::Instance().Window();
  const QPoint from = AnyPoint();
  const QPoint to = AnyPoint();
  if (dice.OneIn(2)) {
    QWheelEvent wheel(from, window->mapToGlobal(from), {}, {0, dice.Between(-6, 4) * 120}, {}, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(window, &wheel);
  } else {
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, (from + to) / 2);
    // What is under the finger may go away meanwhile.
    Wait(1);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
  }
  reach.reset();
}

void Monkey::PressKey() {
  if (dice.OneIn(2))
    game.PressBack();
  else if (dice.OneIn(2))
    game.TypeText(dice.Pick({"a", "Zoé", "7", " ", "<b>", "ß", "%1{}"}));
  else
    game.PressKey(
        dice.Pick({Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Left, Qt::Key_Right, Qt::Key_F12}));
  reach.reset();
}

// Painting costs more than all the rest, so it is done only when layouts may have to settle, and now and then.
void Monkey::Wait(int frames) {
  const std::size_t controls = InReach().buttons.size();
  for (int frame = 0; frame < frames; ++frame) game.StepUnpainted(dice.Pick({16ms, 100ms, 300ms}));
  reach.reset();
  if (InReach().buttons.size() == controls && !dice.OneIn(50)) return;
  game.Step();
  reach.reset();
}

// One tap towards the solution. True when it put a right letter on the grid.
bool Monkey::WorkOnGrid() {
  const Reach& now = InReach();
  const auto* screen = now.squares.empty() ? nullptr : Around<GameplayMenu>(now.squares.front());
  if (!screen || !screen->IsWaitingForAction()) return TapWayOut(), false;
  const auto square = FirstWrongSquare(screen->CurrentWordDefinition());
  if (!square) return Tap(now.Named("nextWordButton")), false;
  if (*square != screen->CurrentLetterPosition()) {
    // The square may be zoomed out of sight.
    Tap(dice.OneIn(8) ? now.Named("zoomButton") : &screen->GridView().GetSquareExposer(*square));
    return false;
  }
  const char16_t letter = Player::Grid().GetValidCharAttPos(*square).value();
  Tap(now.Named(QString("key") + QChar(letter)));
  return Player::Grid().GetSquare(*square).letter == letter;
}

void Monkey::TapWayOut() {
  const Reach& now = InReach();
  // The league insists on a name.
  if (const auto* save = qobject_cast<Button*>(now.Named("validateButton")); save && !save->IsInteractable()) {
    Tap(now.Named("nameField"));
    return game.TypeText("Ada");
  }
  for (QQuickItem* button : now.buttons)
    if (std::ranges::count(WaysOut, button->objectName()) > 0 && !dice.OneIn(8)) return Tap(button);
  TapAnyOf(now.squares.empty() ? now.buttons : now.squares);
}

bool Monkey::FindWayBack() {
  reach.reset();
  for (int attempt = 0; attempt < Patience; ++attempt) {
    if (WorkOnGrid()) return true;
    Wait(3);
  }
  game.Screenshot("no-way-back");
  return false;
}

bool Monkey::FinishGrid() {
  while (FindWayBack())
    if (Player::Grid().IsCompleted()) return FindWayBack();
  return false;
}

}  // namespace quillory
