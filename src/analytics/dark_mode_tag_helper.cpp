#include "analytics/dark_mode_tag_helper.h"

#include "analytics/analytics_manager.h"
#include "common/preference_service.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {

Task<> DarkModeTagHelper::UpdateDarkModeTagAsync(CancellationToken token) {
  Update();
  while (true) {
    co_await Delay(1s, token);
    if (PreferenceService::DarkModeEnabled() != isDarkModeEnabled) Update();
  }
}

void DarkModeTagHelper::Update() {
  isDarkModeEnabled = PreferenceService::DarkModeEnabled();
  AnalyticsManager::Instance().SetCustomUserProperty({"mode_view", isDarkModeEnabled ? "dark" : "light"});
}

}  // namespace quillory
