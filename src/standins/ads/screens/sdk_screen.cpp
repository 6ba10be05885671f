#include "standins/ads/screens/sdk_screen.h"

#include <algorithm>

#include <QKeyEvent>

#include "platform/tasks/frame_loop.h"
#include "platform/tasks/waits.h"

namespace quillory {

bool SdkScreen::CanOpen() {
  // Visibility counts because Close hides a screen before destroying it, so a closed one no longer
  // blocks the next.
  const auto isOpenScreen = [](QQuickItem* item) { return qobject_cast<SdkScreen*>(item) && item->isVisible(); };
  return Stage::Find() && std::ranges::none_of(Stage::Instance().Overlay().childItems(), isOpenScreen);
}

SdkScreen::SdkScreen(QQuickItem* parent) : Component(parent) {
  setAcceptedMouseButtons(Qt::AllButtons);
  setAcceptTouchEvents(true);
  // Above the banner.
  setZ(1);
}

void SdkScreen::Open() {
  if (Arrivals::OfOpening() == Arrival::ByItself) Arrivals::Arrived(Arrival::ByItself);
  Button::EndPressesUnderWay();
  covering.emplace();
  // Saved for Close to restore. A second screen opened on top would save 0, hence the need for
  // CanOpen first.
  timeScaleOfGame = std::exchange(FrameLoop::Instance().timeScale, 0);
  // The youngest filter is asked first, so the stage never hears of a key.
  window()->installEventFilter(this);
}

void SdkScreen::Close() {
  covering.reset();
  FrameLoop::Instance().timeScale = timeScaleOfGame;
  window()->removeEventFilter(this);
  setVisible(false);
  Destroy(this);
}

Task<> SdkScreen::WaitForClose() { return FirstOf(closeButton->OnClickAsync({}), Next(onBack, {})); }

bool SdkScreen::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Repeats of a held key are ignored, so one long press counts once. Other key presses are
  // swallowed below without effect.
  if (Stage::IsBackKey(key->key()) && !key->isAutoRepeat() && Arrivals::TakesPress(std::nullopt)) {
    Arrivals::Acted(std::nullopt);
    onBack.Invoke();
  }
  return true;
}

}  // namespace quillory
