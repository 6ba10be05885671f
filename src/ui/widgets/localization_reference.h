#pragma once

#include "platform/text/localization.h"
#include "platform/widgets/text_widget.h"

namespace quillory {

// A text whose wording the layout chooses, by its key, and whose arguments the code supplies.
class LocalizationReference : public quillory::TextWidget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString key MEMBER key REQUIRED)

 public:
  template <class... Args>
  void SetValue(const Args&... parameters) {
    SetText(Localize(key.toStdString(), parameters...));
  }

  bool Validate() const { return !key.isEmpty(); }

 private:
  QString key;
};

namespace TextLocalisationService {

// A missing entry is logged and gives the default, or the key itself without one.
std::string GetTextFromKey(const std::string& localizationKey, const std::optional<std::string>& defaultValue,
                           const TextArguments& args = {});

}  // namespace TextLocalisationService
}  // namespace quillory
