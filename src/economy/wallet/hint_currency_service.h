#pragma once

#include <optional>
#include <string>

#include "economy/wallet/currency_update_reason.h"
#include "platform/tasks/waits.h"

namespace quillory {

// What a change of the wallet is about, such as a grid or a rank.
using CurrencyObjectId = std::optional<std::string>;

struct BalanceChange {
  int first = 0;
  int last = 0;

  bool operator==(const BalanceChange&) const = default;
};

// The wallet of hint tokens. The balance lives in the preference store, and every change is also queued for the one
// counter that animates them.
class HintCurrencyService {
 public:
  static constexpr std::string_view CurrencyName = "hint";

  static HintCurrencyService& Instance();

  int TokenAmount() const;
  bool CanSpend(int spendAmount) const { return TokenAmount() >= spendAmount; }
  // True until the balance has been written once.
  bool ShouldGiveWelcomePack() const;

  void SetTokenAmount(int amount, CurrencyUpdateReason reason, const CurrencyObjectId& objectId = {});
  // A negative amount spends, without a look at the balance.
  void AddToken(int amount, CurrencyUpdateReason reason, const CurrencyObjectId& objectId = {});
  // Refuses, with an error in the log, to overdraw.
  bool SpendToken(int spendAmount, CurrencyUpdateReason reason, const CurrencyObjectId& objectId = {});

  // The balance that the counter last caught up with.
  int ValueUpdateStart();
  // Waits for a change and merges all that are queued. Cancellation gives the balance twice instead of throwing.
  Task<BalanceChange> ReadTotalValueUpdate(CancellationToken token);
  void FlushAmountChangedChanel();

 private:
  Channel<BalanceChange> changes;
  std::optional<int> valueUpdateStart;
};

}  // namespace quillory
