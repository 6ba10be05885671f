/*
 * Keeps the hint balance in the preference store and reports each change to analytics and to a
 * channel. Adding and spending both end in `SetTokenAmount`, which stores, saves, tags and then
 * queues the change. The counter takes the queued changes through `ReadTotalValueUpdate`, and
 * `valueUpdateStart` remembers the balance it has reached.
 */
#include "economy/wallet/hint_currency_service.h"

#include "analytics/analytics_manager.h"
#include "common/saturating.h"
#include "platform/core/log.h"
#include "platform/storage/preference_store.h"
#include "platform/tasks/combinators.h"

namespace quillory {
namespace {

constexpr std::string_view CurrencyKey = "HintTokenAmount";

}  // namespace

int HintCurrencyService::TokenAmount() const { return PreferenceStore::Instance().GetInt(CurrencyKey); }

bool HintCurrencyService::ShouldGiveWelcomePack() const { return !PreferenceStore::Instance().HasKey(CurrencyKey); }

void HintCurrencyService::SetTokenAmount(int amount, CurrencyUpdateReason reason, const CurrencyObjectId& objectId) {
  // Read before the write, since afterwards the store holds only the new amount.
  const int before = TokenAmount();
  PreferenceStore::Instance().SetInt(CurrencyKey, amount);
  PreferenceStore::Instance().Save();
  // The subtraction is done in 64 bits because two int balances can differ by more than an int
  // holds.
  AnalyticsManager::Instance().TagCurrencyChange(CurrencyName, Saturate(std::int64_t{amount} - before), amount, reason,
                                                 objectId);
  // Last, because a waiting counter resumes at once and may read the balance.
  changes.Write({before, amount});
}

void HintCurrencyService::AddToken(int amount, CurrencyUpdateReason reason, const CurrencyObjectId& objectId) {
  SetTokenAmount(SaturatingAdd(TokenAmount(), amount), reason, objectId);
}

bool HintCurrencyService::SpendToken(int spendAmount, CurrencyUpdateReason reason, const CurrencyObjectId& objectId) {
  if (!CanSpend(spendAmount)) {
    Log::Error("Trying to spend {} {} when only {} available", spendAmount, CurrencyName, TokenAmount());
    return false;
  }
  SetTokenAmount(Saturate(std::int64_t{TokenAmount()} - spendAmount), reason, objectId);
  return true;
}

int HintCurrencyService::ValueUpdateStart() {
  // Taken from the balance on first use; later only a read or a flush moves it.
  if (!valueUpdateStart) valueUpdateStart = TokenAmount();
  return *valueUpdateStart;
}

// Merging keeps the first balance of the oldest change and the last of the newest: {5, 8} followed
// by {8, 6} gives {5, 6}, and the counter then starts from 6.
Task<BalanceChange> HintCurrencyService::ReadTotalValueUpdate(CancellationToken token) {
  std::optional<BalanceChange> total = co_await UnlessCancelled(changes.ReadAsync(token));
  if (!total) co_return BalanceChange{TokenAmount(), TokenAmount()};
  while (const auto later = changes.TryRead()) total->last = later->last;
  valueUpdateStart = total->last;
  co_return *total;
}

void HintCurrencyService::FlushAmountChangedChanel() {
  changes.Clear();
  valueUpdateStart = TokenAmount();
}

}  // namespace quillory
