#pragma once

#include "platform/animation/playable_asset_data.h"
#include "platform/widgets/button.h"
#include "ui/widgets/localization_reference.h"

namespace quillory {

// Offers the grid's stars a second time for a video, and shows when they have been granted.
class EndGameAdsButton : public quillory::Button {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Look look MEMBER look NOTIFY lookChanged)
  Q_PROPERTY(quillory::LocalizationReference* amountText MEMBER amountText REQUIRED)
  Q_PROPERTY(quillory::PlayableAssetData* gainStarAnimation MEMBER gainStarAnimation REQUIRED)

 public:
  enum class Look { NoAdsAvailable, StarAds, Rewarded };
  Q_ENUM(Look)

  void SetNoAdsAvailable() { SetLook(Look::NoAdsAvailable); }
  void SetStarAds(int amount);
  Task<> GainStarAnimation(int amount, CancellationToken token);

 signals:
  void lookChanged();

 private:
  void SetLook(Look value);

  Look look = Look::NoAdsAvailable;
  LocalizationReference* amountText = nullptr;
  PlayableAssetData* gainStarAnimation = nullptr;
};

}  // namespace quillory
