#include <gmock/gmock.h>

#include <csignal>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

#include "platform/core/log.h"
#include "platform/text/fonts.h"

// Qt is not instrumented, so ThreadSanitizer misses its locks and would report its own threads.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libQt6Core.so\ncalled_from_lib:libQt6Network.so\n"
         "called_from_lib:libQt6Qml.so\ncalled_from_lib:libglib-2.0.so\n";
}

// Qt's software renderer frees the textures of a closed window in the next frame of any other. Without one,
// LeakSanitizer would report them.
static void FreeLastTextures() {
  QQuickWindow window;
  window.show();
  window.releaseResources();
  if (QTest::qWaitForWindowExposed(&window)) window.grabWindow();
}

int main(int argc, char** argv) {
  // No display, sound or desktop, and nothing that depends on real time or on the machine's language.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("QML_NO_TOUCH_COMPRESSION", "1");
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "2000000000");
  qputenv("QML_DISABLE_DISK_CACHE", "1");
  qputenv("SDL_AUDIODRIVER", "none");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
  qputenv("LC_ALL", "C.UTF-8");
  qunsetenv("LANGUAGE");
  std::signal(SIGPIPE, SIG_IGN);

  testing::InitGoogleMock(&argc, argv);
  const QGuiApplication application(argc, argv);
  quillory::Log::CaptureQtMessages();
  quillory::LoadFonts();
  const int result = RUN_ALL_TESTS();
  FreeLastTextures();
  return result;
}
