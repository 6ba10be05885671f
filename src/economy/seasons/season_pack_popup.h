#pragma once

#include "economy/popups/balance_exposer.h"
#include "economy/shop/shop_product.h"
#include "navigation/popup/popup_exposer.h"
#include "platform/widgets/button.h"
#include "ui/widgets/localization_reference.h"

namespace quillory {

struct SeasonalPackPopupData {
  // The first fault is logged.
  bool IsDataValid() const;

  std::string price;
  ShopProduct shopProduct;
};

// Presents the seasonal pack in the dress of the current season. A failed purchase leaves it open.
class SeasonPackPopup : public quillory::PopupWithAnimationExposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::LocalizationReference* rewardTokenAmount MEMBER rewardTokenAmount REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* stopAdsDuration MEMBER stopAdsDuration REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* starBoosterDuration MEMBER starBoosterDuration REQUIRED)
  Q_PROPERTY(quillory::TextWidget* buyButtonText MEMBER buyButtonText REQUIRED)
  Q_PROPERTY(quillory::Button* closeButton MEMBER closeButton REQUIRED)
  Q_PROPERTY(quillory::Button* buyButton MEMBER buyButton REQUIRED)
  Q_PROPERTY(quillory::BalanceExposer* balance MEMBER balance REQUIRED)
  // Where the bought hints fly from.
  Q_PROPERTY(QQuickItem* icon MEMBER icon REQUIRED)

 public:
  // True once the popup has been shown and closed. When the catalogue has no sound pack, that is logged instead.
  static Task<bool> Show(CancellationToken token);

  void Loaded(PopupEntityId id, PopupToken token) override;

 private:
  Task<> Lifetime(PopupToken token, CancellationToken cancellationToken) override;
  Task<bool> HandleBuyAction(CancellationToken cancellationToken);

  LocalizationReference* rewardTokenAmount = nullptr;
  LocalizationReference* stopAdsDuration = nullptr;
  LocalizationReference* starBoosterDuration = nullptr;
  TextWidget* buyButtonText = nullptr;
  Button* closeButton = nullptr;
  Button* buyButton = nullptr;
  BalanceExposer* balance = nullptr;
  QQuickItem* icon = nullptr;
  SeasonalPackPopupData pack;
};

}  // namespace quillory
