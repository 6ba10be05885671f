/*
 * Turns key presses on the stage into debug actions: a subscription serves the auto-play keys, and
 * an endless task serves the panel key.
 */
#include "settings/debug/debug_keys.h"

#include "platform/scene/stage.h"
#include "play/gameplay/gameplay_menu.h"
#include "settings/debug/debug_panel.h"
#include "settings/debug/options/capture_options.h"

namespace quillory {
namespace {

Task<> WaitForPanelKey(CancellationToken token) {
  co_await EventAwaiter<int>(Stage::Instance().onKeyDown, std::move(token), [](int key) { return key == Qt::Key_F12; });
}

}  // namespace

DebugKeys::DebugKeys() {
  tasks.Keep(Stage::Instance().onKeyDown.Subscribe([this](int key) { OnKeyDown(key); }));
  tasks.Spawn(RunPanel());
}

void DebugKeys::OnKeyDown(int key) {
  if (key != Qt::Key_F9 && key != Qt::Key_F10) return;
  GameplayMenu* screen = FindShownGameplayMenu();
  if (!screen) return;
  // Both keys cancel first, so F9 during an auto-play starts it afresh instead of running a second
  // one beside it.
  screen->DebugHooks().CancelDebugAutoPlay();
  if (key == Qt::Key_F9) screen->DebugHooks().DebugAutoPlay(tasks.Token());
}

Task<> DebugKeys::RunPanel() {
  for (;;) {
    co_await WaitForPanelKey(tasks.Token());
    // A second F12 races with the panel's own closing; whichever comes first ends this round, and
    // the loop waits for the next F12.
    co_await FirstOf(DebugPanelExposer::Show(tasks.Token()), WaitForPanelKey(tasks.Token()));
  }
}

}  // namespace quillory
