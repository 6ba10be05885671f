#pragma once

#include <nlohmann/json.hpp>

#include "economy/shop/shop_service.h"
#include "platform/storage/assets.h"
#include "play/model/progress/level_progression.h"
#include "support/driver.h"

namespace quillory {

// What the tests of the shop, the offers and the gift share.
struct EconomyGame : testing::Test {
  using Json = nlohmann::ordered_json;

  static int Balance() { return CurrencyService::Instance().Hints().TokenAmount(); }

  // Replaces fields of one product of the packaged catalogue, as in `{"isEnabled": false}`.
  static void EditProduct(const std::string& id, const std::string& fields) {
    Json catalogue = Json::parse(Assets::Instance().LoadConfig("ShopProductConfig"));
    for (Json& product : catalogue["Products"])
      if (product["ProductId"] == id) product.update(Json::parse(fields));
    Assets::Instance().Override(Assets::ConfigPath("ShopProductConfig"), catalogue.dump());
    ShopService::Instance().Init();
  }

  static void SetLevel(int index) { LevelProgressionService::SetCurrentLevelIndex(index); }

  // Lets the popup that is on its way settle, then taps one of its buttons.
  void TapOnceOpen(const QString& button) {
    ASSERT_TRUE(game.RunUntil([&] { return game.Find(button) != nullptr; })) << qPrintable(button);
    game.Advance(1s);
    game.Tap(button);
  }

  void SetNow(std::string_view localTime) { game.Clock().SetNow(Calendar::Parse(localTime)); }

  Driver game;
};

}  // namespace quillory
