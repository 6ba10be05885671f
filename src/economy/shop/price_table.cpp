/*
 * Reads the price list from JSON and turns a product id into an amount or a localized text. An
 * unknown id gives an empty optional from both lookups, so callers choose their own fallback.
 */
#include "economy/shop/price_table.h"

#include <nlohmann/json.hpp>

#include <QLocale>

#include "platform/text/localization.h"

namespace quillory {

PriceTable PriceTable::Parse(const std::string& text) {
  const auto json = nlohmann::ordered_json::parse(text);
  return {
      .currencyCode = json.at("currencyCode"), .currencySymbol = json.at("currencySymbol"), .cents = json.at("cents")};
}

std::optional<double> PriceTable::Price(std::string_view productId) const {
  const auto found = cents.find(productId);
  if (found == cents.end()) return std::nullopt;
  // Dividing by 100.0 rather than 100 keeps the fraction: 499 cents become 4.99, not 4.
  return found->second / 100.0;
}

std::optional<std::string> PriceTable::PriceText(std::string_view productId) const {
  const QLocale locale(QString::fromStdString(Localization::Instance().SelectedLocaleCode()));
  return Price(productId).transform([&](double price) {
    return locale.toCurrencyString(price, QString::fromStdString(currencySymbol), 2).toStdString();
  });
}

}  // namespace quillory
