#pragma once

#include "navigation/navigation_manager.h"
#include "platform/widgets/button.h"

namespace quillory {

// Makes a button open a popup, for as long as this object lives.
class PopupAskBehaviour {
 public:
  PopupAskBehaviour(Button& button, PopupEntityId popupEntity)
      : onClick(button.onClick.Subscribe([popupEntity] { NavigationManager::Instance().Open(popupEntity); })) {}

 private:
  Subscription onClick;
};

}  // namespace quillory
