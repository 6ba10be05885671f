/*
 * Plays by looking up visible items by object name and sending mouse events to the window at their
 * centre. The letter to type comes from the grid model, not from the screen. ReachGrid comes
 * first: it clicks dialogs away, one a frame, until the gameplay screen waits for input, and
 * TypeNextLetter relies on that screen being there.
 */
#include "autoplayer.h"

#include <QCoreApplication>

#include "platform/scene/stage.h"
#include "play/model/grid_provider.h"

namespace quillory::benchmark {

GameplayMenu* FindGameplay() {
  auto* screen = Scene::Current().Root().findChild<GameplayMenu*>({}, Qt::FindDirectChildrenOnly);
  return screen && screen->isVisible() ? screen : nullptr;
}

namespace {

QQuickItem* FindShown(QQuickItem& item, const QString& objectName) {
  if (!item.isVisible()) return nullptr;
  // Later siblings are painted over earlier ones at equal z, so going backwards, and into children
  // before their parent, prefers the topmost match.
  const QList<QQuickItem*> children = item.childItems();
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    if (QQuickItem* found = FindShown(**child, objectName)) return found;
  return item.objectName() == objectName ? &item : nullptr;
}

}  // namespace

bool Click(const QString& objectName) {
  QQuickWindow& window = Stage::Instance().Window();
  const QQuickItem* button = FindShown(*window.contentItem(), objectName);
  if (!button) return false;
  const QPointF at = button->mapToScene(button->boundingRect().center());
  // Sent straight to the window: a test helper's click would also spin the event loop.
  for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The buttons argument is the state after the event, hence none on release.
    QMouseEvent event(type, at, at, window.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
    QCoreApplication::sendEvent(&window, &event);
  }
  return true;
}

void TypeNextLetter() {
  const auto letter = GridProvider::Instance().Grid().GetValidCharAttPos(FindGameplay()->CurrentLetterPosition());
  // A square that needs A gives "keyA"; without a letter to type, the next word is selected.
  Click(letter ? QString("key") + QChar(*letter) : "nextWordButton");
}

Task<> ReachGrid() {
  while (!FindGameplay() || !FindGameplay()->IsWaitingForAction()) {
    for (const char* button : {"okButton", "rejectButton", "collectButton", "closeButton", "nextLevelButton"})
      if (Click(button)) break;
    co_await NextFrame();
  }
}

}  // namespace quillory::benchmark
