#pragma once

#include <cstdint>
#include <optional>

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "platform/tasks/event.h"
#include "platform/tasks/task.h"

namespace quillory {

// An area that can be tapped and awaited. It has no look: the kit's buttons give it one.
class Button : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
  // A button that is not interactable still keeps taps from what lies beneath it.
  Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
  // The keys of the desktop's keyboard that stand for a finger on it.
  Q_PROPERTY(QList<int> keys MEMBER keys)

 public:
  explicit Button(QQuickItem* parent = nullptr);

  // Completes within the next tap, so a loop that waits again at once misses none.
  Task<> OnClickAsync(CancellationToken token);

  // Ends the presses under way, so that none acts on what a screen or popup that comes or goes leaves on top.
  static void EndPressesUnderWay();
  // A key stands for a finger on the button's centre, and acts only where a tap there would reach the button. It acts
  // as it goes down, a tap as the finger lifts.
  void PressWithKey(int key);
  // Enter in a text field, which has the keyboard, presses the button that the field is for.
  Q_INVOKABLE void pressFromField();

  bool IsPressed() const { return pressed; }
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value);

  Event<> onClick;

 signals:
  void clicked();
  void pressedChanged();
  void interactableChanged();

 protected:
  // A key that is still coming in, for one, takes no press.
  virtual bool TakesPresses() const { return interactable; }
  virtual bool AnswersKey(int key) const { return keys.contains(key); }

  void mousePressEvent(QMouseEvent* event) override { Press(event->scenePosition()); }
  void mouseDoubleClickEvent(QMouseEvent*) override {}
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent* event) override { Release(event->position()); }
  void mouseUngrabEvent() override { SetPressed(false); }
  void touchEvent(QTouchEvent* event) override;
  void touchUngrabEvent() override { SetPressed(false); }

 private:
  void SetPressed(bool value);
  void Press(QPointF scenePosition);
  void Release(QPointF position);
  void Click(std::optional<QPointF> tapAt);
  bool IsWhereATapLands() const;
  void ReleaseKey(int key);

  bool pressed = false;
  std::uint64_t pressedUnder = 0;
  bool interactable = true;
  QList<int> keys;
  int heldKey = 0;
  std::vector<Subscription> keyboard;
};

// The scrim around a popup's card, which a tap beside the card lands on. It is no button of the popup's own, so Enter
// never presses it.
class ScrimButton : public quillory::Button {
  Q_OBJECT
  QML_ELEMENT
};

}  // namespace quillory
