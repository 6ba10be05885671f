#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quillory {

// What the products would cost in a store. The prices are only shown: no payment is taken.
struct PriceTable {
  // Throws when the text is not a price table.
  static PriceTable Parse(const std::string& text);

  std::optional<double> Price(std::string_view productId) const;
  // As the selected language writes it.
  std::optional<std::string> PriceText(std::string_view productId) const;

  // ISO 4217.
  std::string currencyCode;
  std::string currencySymbol;
  std::map<std::string, int, std::less<>> cents;
};

}  // namespace quillory
