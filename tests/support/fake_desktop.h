#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/link_opener.h"
#include "platform/desktop/notification_tray.h"
#include "platform/tasks/waits.h"

namespace quillory {

// Takes the desktop's place in every process that the driver starts, so that no test opens or shows anything.
class FakeDesktop final : public ILinkOpener, public INotificationTray {
 public:
  static FakeDesktop& Instance() { return Process::Current().Get<FakeDesktop>(); }

  static void Install(Process& process) {
    const auto desktop = std::make_shared<FakeDesktop>();
    process.Install<FakeDesktop>(desktop);
    process.Install<ILinkOpener>(desktop);
    process.Install<INotificationTray>(desktop);
  }

  void Open(const std::string& address) override { openedLinks.push_back(address); }

  Task<PermissionStatus> RequestPermission() override {
    ++permissionRequests;
    if (permission) co_return *permission;
    co_return co_await Next(playerAnswers, {});
  }
  void OpenSettings() override { ++settingsOpened; }
  void Show(const std::string& title, const std::string&) override { shownTitles.push_back(title); }
  void Clear() override { shownTitles.clear(); }

  // Without one, a request waits for `playerAnswers`.
  std::optional<PermissionStatus> permission = PermissionStatus::Granted;
  Event<PermissionStatus> playerAnswers;
  int permissionRequests = 0;
  int settingsOpened = 0;
  std::vector<std::string> shownTitles;
  std::vector<std::string> openedLinks;
};

}  // namespace quillory
