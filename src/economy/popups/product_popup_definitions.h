#pragma once

#include "navigation/popup/popup_definitions.h"

// Popups that present a product refuse to open without one that fits them.
namespace quillory {

class AddressableSeasonPopup final : public AddressablePopupDefinition {
 public:
  using AddressablePopupDefinition::AddressablePopupDefinition;

  bool CanOpen(PopupToken token) const override;
};

class AdressableOfferPresentationPopup final : public AddressablePopupDefinition {
 public:
  using AddressablePopupDefinition::AddressablePopupDefinition;

  bool CanOpen(PopupToken token) const override;
};

}  // namespace quillory
