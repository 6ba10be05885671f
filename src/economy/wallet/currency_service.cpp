/*
 * Routes each gain or expense by its currency type to the wallet that books it.
 */
#include "economy/wallet/currency_service.h"

#include "common/config_value_service.h"
#include "platform/core/enum_name.h"
#include "platform/core/log.h"

namespace quillory {

HintCurrencyService& HintCurrencyService::Instance() { return CurrencyService::Instance().Hints(); }

HintCurrencyService* CurrencyService::GetCurrencyInfo(CurrencyType type) {
  if (type == CurrencyType::Hint) return &hints;
  Log::Error("Unknown currency type {}", EnumName(type));
  return nullptr;
}

void CurrencyService::CurrencyTransaction(CurrencyType type, int amount, CurrencyUpdateReason reason,
                                          const CurrencyObjectId& objectId) {
  // Returning before the wallet is touched means that a zero amount writes no balance, tags
  // nothing and queues nothing for the counter.
  if (amount == 0) return;
  HintCurrencyService* wallet = GetCurrencyInfo(type);
  if (!wallet) return Log::Exception("Unknown service for currency type {}", EnumName(type));
  wallet->AddToken(amount, reason, objectId);
}

void CurrencyService::HandleHintWelcomePack() {
  // The pack depends on the balance never having been written, so any earlier non-zero transaction
  // rules it out.
  if (!hints.ShouldGiveWelcomePack()) return;
  CurrencyTransaction(CurrencyType::Hint, ConfigValueService::HintTokenWelcomPackValue,
                      CurrencyUpdateReason::WelcomePack);
}

}  // namespace quillory
