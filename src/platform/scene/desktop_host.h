#pragma once

#include <QObject>
#include <QTimer>

class QWindow;

namespace quillory {

// Plays the part of the phone for a real window: it ticks the frames, reports focus, pauses while the window is
// minimised and quits when it is closed.
class DesktopHost : public QObject {
 public:
  // As tall as the screen comfortably allows, in the shape of a phone.
  static QSize InitialWindowSize();

  explicit DesktopHost(QWindow& window);

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Tick();
  void SetPaused(bool paused);

  QWindow& window;
  QTimer frameTimer;
  bool ticking = false;
};

}  // namespace quillory
