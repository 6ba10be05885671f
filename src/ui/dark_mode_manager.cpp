/*
 * Holds the one theme choice of the process, read from the stored preference when first asked for,
 * and on a change saves it before telling the signal and the event.
 */
#include "ui/dark_mode_manager.h"

#include <QQmlEngine>

#include "common/preference_service.h"
#include "platform/core/process.h"

namespace quillory {

DarkModeManager& DarkModeManager::Instance() {
  Process& process = Process::Current();
  if (auto* manager = process.Find<DarkModeManager>()) return *manager;
  return process.Install(std::make_shared<DarkModeManager>(PreferenceService::DarkModeEnabled()));
}

DarkModeManager* DarkModeManager::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(&Instance(), QQmlEngine::CppOwnership);
  return &Instance();
}

void DarkModeManager::ToggleDarkMode(bool toggle) {
  // A repeated value saves and signals nothing.
  if (std::exchange(isDarkModeEnabled, toggle) == toggle) return;
  PreferenceService::SetDarkModeEnabled(toggle);
  emit toggled();
  onDarkModeToggleEvent.Invoke(toggle);
}

}  // namespace quillory
