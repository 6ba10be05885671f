#pragma once

#include <map>

#include <QQmlListProperty>

#include "economy/popups/balance_exposer.h"
#include "economy/shop/screen/seasonal_pack_exposer.h"
#include "economy/shop/screen/shop_item_exposer.h"
#include "economy/shop/shop_service.h"
#include "navigation/popup/popup_exposer.h"

namespace quillory {

// The shop. It stays open across any number of purchases, and may pitch the first-buy offer as the player leaves.
class ShopPopupExposer : public quillory::PopupWithAnimationExposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::Button* backButton MEMBER backButton REQUIRED)
  Q_PROPERTY(quillory::BalanceExposer* balance MEMBER balance REQUIRED)
  Q_PROPERTY(quillory::SeasonalPackExposer* seasonalPackExposer MEMBER seasonalPackExposer REQUIRED)
  Q_PROPERTY(quillory::ShopItemExposer* stopAdsItemExposer MEMBER stopAdsItemExposer REQUIRED)
  Q_PROPERTY(QQmlListProperty<quillory::ShopItemExposer> packShopItems READ PackShopItems)
  // Interactable once a rewarded advertisement is ready.
  Q_PROPERTY(quillory::ShopItemExposer* adsItem MEMBER adsItem REQUIRED)

 public:
  static Task<> ShowShop(CancellationToken token);

  void Loaded(PopupEntityId id, PopupToken token) override;

 private:
  enum class Action { BuyStopAds, BuyPack, BuySeasonalPack, SeasonalPackEnded, ShowAdsForElement, Quit };

  struct Choice {
    Action action;
    ShopItemExposer* tile = nullptr;
  };

  QQmlListProperty<ShopItemExposer> PackShopItems() { return {this, &packShopItems}; }

  // Filling the tiles, in shop_popup_setup.cpp. A tile for which these are false is hidden.
  bool InitSeasonalPack();
  bool InitStopAds();
  void InitPackProducts();
  bool InitPack(ShopItemExposer* tile, const ShopProduct& product);
  Task<> InitAdsProduct(CancellationToken token);

  Task<> Lifetime(PopupToken token, CancellationToken cancellationToken) override;
  Task<> Close(PopupToken token, CancellationToken cancellationToken) override;
  Task<Choice> WaitForAction(const CancellationToken& token);
  Task<> HandleBuyStopAds(CancellationToken token);
  Task<> HandlePackBuy(ShopItemExposer* tile, CancellationToken token);
  Task<> BuySeasonalPack(CancellationToken token);
  Task<> HandleAds(CancellationToken token);
  Task<> ShopProductCollectAnimation(int previous, ShopItemExposer* tile, CancellationToken token);

  Button* backButton = nullptr;
  BalanceExposer* balance = nullptr;
  SeasonalPackExposer* seasonalPackExposer = nullptr;
  ShopItemExposer* stopAdsItemExposer = nullptr;
  QList<ShopItemExposer*> packShopItems;
  ShopItemExposer* adsItem = nullptr;
  // The product that each filled pack tile buys.
  std::map<ShopItemExposer*, std::string> packBuyButtons;
  const ShopService& shop = ShopService::Instance();
};

}  // namespace quillory
