#pragma once

#include "economy/wallet/hint_currency_service.h"

namespace quillory {

enum class CurrencyType { Hint };

// Owns the wallets; every gain and expense of the game is one of its transactions.
class CurrencyService {
 public:
  static CurrencyService& Instance();

  HintCurrencyService& Hints() { return hints; }
  // Null, with an error in the log, for an unknown type.
  HintCurrencyService* GetCurrencyInfo(CurrencyType type);

  // Adds a signed amount; 0 does nothing. Who spends checks `CanSpend` first.
  void CurrencyTransaction(CurrencyType type, int amount, CurrencyUpdateReason reason,
                           const CurrencyObjectId& objectId = {});
  // Grants a new player's first hints, once.
  void HandleHintWelcomePack();

 private:
  HintCurrencyService hints;
};

}  // namespace quillory
