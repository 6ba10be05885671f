#pragma once

#include "platform/widgets/button.h"

namespace quillory {

// The button of an on/off setting. It only shows a state: the screen decides what a press does.
class ToggleButton : public quillory::Button {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool active MEMBER active NOTIFY changed)
  Q_PROPERTY(bool deactivated MEMBER deactivated NOTIFY changed)

 public:
  void Toggle() { SetToggle(!active); }

  void SetToggle(bool value) {
    active = value;
    deactivated = false;
    emit changed();
  }

  // Neither on nor off until the next `SetToggle`; it can still be pressed.
  void SetDeactivated() {
    deactivated = true;
    emit changed();
  }

 signals:
  void changed();

 private:
  bool active = false;
  bool deactivated = false;
};

}  // namespace quillory
