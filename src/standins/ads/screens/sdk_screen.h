#pragma once

#include <QPointer>

#include "platform/scene/component.h"
#include "platform/scene/stage.h"
#include "platform/widgets/arrivals.h"
#include "platform/widgets/button.h"

namespace quillory {

// A screen of the mediation stand-in. While it is open it covers the game, takes all input, the keys too, and holds
// game time. One is open at a time. Like any surface, it takes no press at first when it comes by itself.
class SdkScreen : public quillory::Component {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(quillory::Button* closeButton MEMBER closeButton REQUIRED)

 public:
  static bool CanOpen();

  explicit SdkScreen(QQuickItem* parent = nullptr);

 protected:
  // Keeps a screen open for as long as it lives. The window may go first.
  template <class T>
  class Opened {
   public:
    explicit Opened(const std::string& layout)
        : screen(Stage::Instance().Instantiate<T>(layout, Stage::Instance().Overlay())) {
      screen->Open();
    }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    ~Opened() {
      if (screen) screen->Close();
    }

    T* operator->() const { return screen; }

   private:
    QPointer<T> screen;
  };

  // Completes at a tap on the close button, or at the back key.
  Task<> WaitForClose();

 private:
  void Open();
  void Close();

  bool eventFilter(QObject* watched, QEvent* event) override;
  // An event that is handled at all counts as accepted.
  void mousePressEvent(QMouseEvent*) override {}
  void touchEvent(QTouchEvent*) override {}
  void wheelEvent(QWheelEvent*) override {}

  Button* closeButton = nullptr;
  Event<> onBack;
  double timeScaleOfGame = 1;
  std::optional<Covering> covering;
};

}  // namespace quillory
