#pragma once

#include <string>

#include "platform/widgets/button.h"
#include "platform/widgets/text_widget.h"

namespace quillory {

// The widgets of a switch between French and English alone. The settings use `LangeTypeSwitcherExposer`.
struct LanguageSwitcherExposer {
  // Any other code is logged and stands for itself.
  static std::string GetLocalizationFromLanguageCode(const std::string& code);

  void SetCurrentLanguage(const std::string& currentCode, const std::string& otherCode) const;
  Task<> WaitForOpenLanguagePanel(CancellationToken token) const {
    return openLanguagePanel.OnClickAsync(std::move(token));
  }
  Task<> WaitForSwitchLanguageButton(CancellationToken token) const {
    return switchLanguageButton.OnClickAsync(std::move(token));
  }

  Button& openLanguagePanel;
  TextWidget& currentLanguageText;
  Button& switchLanguageButton;
  TextWidget& switchLanguageText;
};

}  // namespace quillory
