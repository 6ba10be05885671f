#pragma once

#include <cstdint>

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "platform/core/clock.h"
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
  // The key goes down as a finger would on the button's centre, and only where a tap there would reach the button.
  // The button is tapped when the key comes up.
  void PressWithKey(int key);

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

  void mousePressEvent(QMouseEvent*) override { Press(); }
  void mouseDoubleClickEvent(QMouseEvent*) override {}
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent* event) override { Release(event->position()); }
  void mouseUngrabEvent() override { SetPressed(false); }
  void touchEvent(QTouchEvent* event) override;
  void touchUngrabEvent() override { SetPressed(false); }

 private:
  void SetPressed(bool value);
  void Press();
  void Release(QPointF position);
  bool IsWhereATapLands() const;
  void ReleaseKey(int key);

  bool pressed = false;
  std::uint64_t pressedUnder = 0;
  bool interactable = true;
  QList<int> keys;
  int heldKey = 0;
  std::vector<Subscription> keyboard;
};

// A screen or popup that arrives by itself takes no press while it comes in, nor in its first half second after it has
// wholly appeared: a tap then was meant for what was there before.
class ArrivalWithoutPresses {
 public:
  static constexpr Seconds Settling{0.5};

  // For what has wholly appeared and begins to take taps now.
  static void SettleFromNow();

  ArrivalWithoutPresses();
  ~ArrivalWithoutPresses();
  ArrivalWithoutPresses(const ArrivalWithoutPresses&) = delete;
  ArrivalWithoutPresses& operator=(const ArrivalWithoutPresses&) = delete;
};

}  // namespace quillory
