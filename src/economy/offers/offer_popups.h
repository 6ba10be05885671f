/*
 * Declares the popups that pitch a single product. The base class owns the flow from loading to
 * the tap, and a subclass changes what happens on a purchase by overriding HandleBuy. The base is
 * anonymous to QML, so scenes instantiate the subclasses.
 */
#pragma once

#include "economy/offers/popup_product_presentation_data.h"
#include "economy/popups/balance_exposer.h"
#include "navigation/popup/popup_exposer.h"
#include "platform/widgets/button.h"
#include "ui/widgets/localization_reference.h"

namespace quillory {

// Pitches one product. Each opening allows one attempt to buy it.
class OfferPresentationPopupExposer : public quillory::PopupWithAnimationExposer {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(quillory::Button* closeButton MEMBER closeButton REQUIRED)
  Q_PROPERTY(quillory::Button* buyButton MEMBER buyButton REQUIRED)
  Q_PROPERTY(quillory::TextWidget* productPiceText MEMBER productPiceText REQUIRED)

 public:
  void Loaded(PopupEntityId id, PopupToken token) override;

 protected:
  // Called by Lifetime after a tap on the buy button, not after a dismissal.
  virtual Task<> HandleBuy(CancellationToken cancellationToken);

  // Default-constructed until Loaded has run, and without prices until then.
  PopupProductPresentationData offer;

 private:
  Task<> Lifetime(PopupToken token, CancellationToken cancellationToken) override;

  Button* closeButton = nullptr;
  Button* buyButton = nullptr;
  TextWidget* productPiceText = nullptr;
};

// Adds just a QML name: the price text and the purchase are those of the base, with no balance
// animation.
class StopAdsPresentationPopupExposer : public quillory::OfferPresentationPopupExposer {
  Q_OBJECT
  QML_ELEMENT
};

// Offers hints for less than their usual price, which it shows struck through.
class OfferWithAmountPresentationPopupExposer : public quillory::OfferPresentationPopupExposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::LocalizationReference* amountText MEMBER amountText REQUIRED)
  Q_PROPERTY(quillory::TextWidget* crossedProductText MEMBER crossedProductText REQUIRED)
  Q_PROPERTY(quillory::BalanceExposer* balance MEMBER balance REQUIRED)
  // Where the bought hints fly from.
  Q_PROPERTY(QQuickItem* icon MEMBER icon REQUIRED)

 public:
  void Loaded(PopupEntityId id, PopupToken token) override;

 private:
  // Private here, yet still reached through the virtual call in the base's Lifetime.
  Task<> HandleBuy(CancellationToken cancellationToken) override;

  LocalizationReference* amountText = nullptr;
  TextWidget* crossedProductText = nullptr;
  BalanceExposer* balance = nullptr;
  QQuickItem* icon = nullptr;
};

}  // namespace quillory
