/*
 * Drives the frame loop of a desktop window from a single timer, which ticks, counts the frame as
 * quiet and then chooses the next interval. Input events and frames the window animates reset that
 * count through `Stir`, so the timer slows down only after a full run of quiet frames. The event
 * filter turns focus, minimising and closing into calls on the process and swallows no event.
 */
#include "platform/scene/desktop_host.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include "platform/core/process.h"
#include "platform/scene/stage.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

constexpr int FramesBeforeDozing = 60;
constexpr int DozingFrameRate = 10;

}  // namespace

QSize DesktopHost::InitialWindowSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return Stage::ReferenceSize;
  // Nine tenths of the free height: a free area of 1920 by 1080 gives 972, and the 375 by 812
  // shape then makes the window 448 by 972.
  const int height = screen->availableSize().height() * 9 / 10;
  return Stage::ReferenceSize.scaled(screen->availableSize().width(), height, Qt::KeepAspectRatio)
      .expandedTo(Stage::MinimumSize);
}

DesktopHost::DesktopHost(QQuickWindow& window) : window(window) {
  frameTimer.setTimerType(Qt::PreciseTimer);
  connect(&frameTimer, &QTimer::timeout, this, &DesktopHost::Tick);
  connect(&window, &QQuickWindow::afterAnimating, this, &DesktopHost::Stir);
  // Installed before the window is shown, so that the first focus event is already seen.
  window.installEventFilter(this);
  window.show();
  frameTimer.start(0);
}

bool DesktopHost::eventFilter(QObject*, QEvent* event) {
  if (event->isInputEvent()) Stir();
  const QEvent::Type type = event->type();
  if (type == QEvent::FocusIn || type == QEvent::FocusOut) Process::Current().SetFocus(type == QEvent::FocusIn);
  if (type == QEvent::WindowStateChange) SetPaused(window.windowStates().testFlag(Qt::WindowMinimized));
  if (type == QEvent::Close) SetPaused(true);
  return false;
}

void DesktopHost::Tick() {
  // A call that spins the event loop, as the clipboard may, must not start a frame inside a frame.
  if (ticking) return;
  const auto busy = RaiseFlag(ticking);
  FrameLoop::Instance().Tick();
  // Stops at the threshold, because dozing is tested by equality.
  quietFrames = std::min(quietFrames + 1, FramesBeforeDozing);
  Pace();
}

void DesktopHost::Stir() {
  // Only a dozing timer has to be sped up at once; otherwise the next tick sets the pace.
  if (std::exchange(quietFrames, 0) == FramesBeforeDozing) Pace();
}

void DesktopHost::Pace() {
  const int rate = quietFrames == FramesBeforeDozing ? DozingFrameRate : FrameLoop::Instance().targetFrameRate;
  // Setting the interval of a running timer restarts its countdown, so an unchanged one is left
  // alone. A target of 60 gives 16 ms, dozing 100 ms, and a target of zero counts as 1.
  if (const int interval = 1000 / std::max(1, rate); frameTimer.interval() != interval)
    frameTimer.setInterval(interval);
}

void DesktopHost::SetPaused(bool paused) {
  if (paused) Process::Current().SetFocus(false);
  Process::Current().SetPaused(paused);
  paused ? frameTimer.stop() : frameTimer.start();
}

}  // namespace quillory
