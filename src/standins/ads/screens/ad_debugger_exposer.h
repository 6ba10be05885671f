#pragma once

#include <utility>
#include <vector>

#include <QVariantList>

#include "standins/ads/screens/sdk_screen.h"

namespace quillory {

// A titled list of facts: the mediation debugger and the creative debugger.
class AdDebuggerExposer : public quillory::SdkScreen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString title MEMBER title NOTIFY changed)
  Q_PROPERTY(QVariantList rows MEMBER rows NOTIFY changed)

 public:
  // Each a name and a value.
  using Rows = std::vector<std::pair<std::string, std::string>>;

  // Completes when it has closed, or at once while another screen is open.
  static Task<> Show(std::string title, Rows rows);

 signals:
  void changed();

 private:
  QString title;
  QVariantList rows;
};

}  // namespace quillory
