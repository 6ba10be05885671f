#pragma once

#include "common/feature_timers.h"
#include "platform/tasks/task.h"

// The rules of the four offers: when each may be pitched, and how long it rests after it was seen. A presentation
// answers whether the offer was shown, bought or not.
namespace quillory {

// For players who have never bought a consumable.
class FirstBuyOfferService final : public FeatureWithCirclingLevelCooldown {
 public:
  static FirstBuyOfferService& Instance();

  FirstBuyOfferService();

  bool IsAvailable() const override;
  bool IsAvailableAfterShop() const;
  Task<bool> HandlePostGameplayPresentation(CancellationToken token);
  // Neither minds the offer's rest nor starts one.
  Task<> HandlePostShopPresentation(CancellationToken token);
};

// For players who have bought a consumable.
class SpecialOfferService final : public FeatureWithDayCooldown {
 public:
  static SpecialOfferService& Instance();

  SpecialOfferService();

  bool IsAvailable() const override;
  Task<bool> HandlePostGameplayPresentation(CancellationToken token);
};

// For players who have not removed the advertisements for good.
class StopAdsPresentationService final : public FeatureWithCirclingLevelCooldown {
 public:
  static StopAdsPresentationService& Instance();

  StopAdsPresentationService();

  bool IsAvailable() const override;
  // True whenever the pitch was available, even when its popup did not open.
  Task<bool> HandlePresentation(CancellationToken token);
};

// For players without an active seasonal pack.
class SeasonPackPresentationService final : public FeatureWithCirclingLevelCooldown {
 public:
  static SeasonPackPresentationService& Instance();

  SeasonPackPresentationService();

  Task<bool> HandlePostGameplayPresentation(CancellationToken token);
};

}  // namespace quillory
