#pragma once

#include <QObject>
#include <QTimer>

class QQuickWindow;

namespace quillory {

// Plays the part of the phone for a real window: it ticks the frames, reports focus, pauses while the window is
// minimised and quits when it is closed. While nothing moves and nobody touches it, frames come less often.
class DesktopHost : public QObject {
 public:
  // As tall as the screen comfortably allows, in the shape of a phone.
  static QSize InitialWindowSize();

  explicit DesktopHost(QQuickWindow& window);

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Tick();
  void Stir();
  void Pace();
  void SetPaused(bool paused);

  QQuickWindow& window;
  QTimer frameTimer;
  int quietFrames = 0;
  bool ticking = false;
};

}  // namespace quillory
