#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/analytics_partners.h"
#include "analytics/logger/name_value.h"
#include "economy/wallet/currency_update_reason.h"
#include "platform/core/process.h"

namespace quillory {

namespace Tarvex {
class EventLogger;
}

struct ProductPurchase {
  // In units of the local currency.
  double price = 0;
  std::string isoCurrencyCode;
  std::string storeId;
  std::string transactionId;
  bool isTest = false;
};

// The game's one way into analytics: it turns each fact into what the collector and the partners expect of it.
// Whatever comes before `Initialize` is dropped.
class AnalyticsManager : ProcessService {
 public:
  static AnalyticsManager& Instance();

  AnalyticsManager();
  ~AnalyticsManager();

  // Only the first call counts, so the language reported is the one in which the process started.
  void Initialize();

  // Both are about the current grid.
  void TagGameStarted(int levelIndex, bool isLoadFromSave);
  void TagGameEnded(int levelIndex);
  // A change made from the debug panel is not reported.
  void TagCurrencyChange(std::string_view currencyName, int diff, int endAmount, CurrencyUpdateReason reason,
                         const std::optional<std::string>& objectId);
  void TagProductPurchased(const ProductPurchase& purchase);

  void RewardedSeen(int count);
  // The format is "banner", "interstitial" or "rewarded".
  void AdRevenue(const std::string& adUnit, const MediationAdInfo& info, const std::string& format);
  void InterstitialAdDisplayed(const MediationAdInfo& info);
  void RewardedAdDisplayed(const MediationAdInfo& info);
  void BannerAdDisplayed(const MediationAdInfo& info);
  void InterstitialOpportunityMissed(const std::string& placement);
  void RewardedOpportunityMissed(const std::string& placement);

  // Repeating a value costs nothing.
  void SetInExperiment(const std::string& name);
  void SetNoExperiment();
  void SetStopPub(StopPubType type);
  void SetCustomUserProperty(const NameValue& property);

  // The attribution SDK's id of the device; empty until `onAdidKnown`.
  const std::string& Adid() const { return adid; }
  Event<std::string> onAdidKnown;

 private:
  Task<> InitializeAttribution();
  bool CanTrack(std::string_view what) const;
  bool CanTagGrid() const;
  void TagUaEvent();

  AnalyticsPartners partners;
  std::unique_ptr<Tarvex::EventLogger> eventLogger;
  std::string adid;
};

}  // namespace quillory
