#pragma once

#include <string>

#include "platform/core/process.h"

namespace quillory {

// Takes the player to a web page or to a new mail.
class ILinkOpener {
 public:
  static ILinkOpener& Instance() { return Process::Current().Get<ILinkOpener>(); }

  virtual ~ILinkOpener() = default;
  virtual void Open(const std::string& address) = 0;
};

// The desktop's opener would also run files and programs, so it is given web and mail addresses only.
class DesktopLinkOpener final : public ILinkOpener {
 public:
  void Open(const std::string& address) override;
};

}  // namespace quillory
