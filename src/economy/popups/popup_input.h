#pragma once

#include "feedback/sfx_manager.h"
#include "feedback/vibration_service.h"
#include "platform/widgets/button.h"
#include "ui/native_back_button_helper.h"

// How the popups of the shop, the offers and the gift take a tap and answer it.
namespace quillory::PopupInput {

// The back key does what the close button does, while the popup is in front.
inline Task<> WaitForDismissal(QQuickItem* popup, Button* closeButton, const CancellationToken& token) {
  return FirstOf(closeButton->OnClickAsync(token), NativeBackButtonHelper::OnClickAsync(popup, token));
}

// True for the button that buys, false for a dismissal.
inline Task<bool> WaitForBuy(QQuickItem* popup, Button* buyButton, Button* closeButton,
                             const CancellationToken& token) {
  return FirstOf(On(buyButton->OnClickAsync(token), true), On(WaitForDismissal(popup, closeButton, token), false));
}

inline void ClickFeedBack() { SFXManager::Instance().Play(Sound::BasicButtonClick); }

inline void BuyButtonFeedBack() {
  VibrationService::Vibrate();
  ClickFeedBack();
}

}  // namespace quillory::PopupInput
