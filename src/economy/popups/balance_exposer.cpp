/*
 * Reads the hint balance from the wallet and sets up the animation of a gain.
 */
#include "economy/popups/balance_exposer.h"

#include "economy/wallet/currency_service.h"

namespace quillory {

int BalanceExposer::GetCurrentAmount() { return CurrencyService::Instance().Hints().TokenAmount(); }

Task<> BalanceExposer::Collect(int previous, QQuickItem* source, CancellationToken token) {
  const int next = GetCurrentAmount();
  lerpConfig->SetConfig(previous, next);
  populateConfig->startPoint = source;
  // A rise from 100 to 105 sends 5 icons, to 150 sends 10, and a drop none.
  populateConfig->nbElems = std::clamp(next - previous, 0, MaxElementToSend);
  return collectAnimation->PlayThenWhenPausedAsync(std::move(token));
}

}  // namespace quillory
