#pragma once

#include "economy/seasons/season_pack_service.h"
#include "economy/shop/shop_product.h"
#include "platform/animation/playable_asset_data.h"
#include "platform/widgets/button.h"
#include "ui/widgets/localization_reference.h"

namespace quillory {

// The shop's tile of the seasonal pack, on offer or owned.
class SeasonalPackExposer : public quillory::Button {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::LocalizationReference* currencyText MEMBER currencyText REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* limitedStopAdsText MEMBER limitedStopAdsText REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* limitedStarBoosterText MEMBER limitedStarBoosterText REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* remainingTimeText MEMBER remainingTimeText REQUIRED)
  // From the pack on offer to the pack owned.
  Q_PROPERTY(quillory::PlayableAssetData* collectAnimation MEMBER collectAnimation REQUIRED)
  // The name of the season to show.
  Q_PROPERTY(QString season MEMBER season NOTIFY seasonChanged)

 public:
  // Both log why the tile cannot be shown, and are false then.
  bool Init(const ShopProduct& product);
  bool InitSeasonalPack(SeasonsType currentSeason, const std::optional<SeasonalPackInfo>& activePack);

  Task<> CollectAnimation(const SeasonalPackInfo& pack, CancellationToken token);

 signals:
  void seasonChanged();

 private:
  void ShowEndDate(const SeasonalPackInfo& pack);

  LocalizationReference* currencyText = nullptr;
  LocalizationReference* limitedStopAdsText = nullptr;
  LocalizationReference* limitedStarBoosterText = nullptr;
  LocalizationReference* remainingTimeText = nullptr;
  PlayableAssetData* collectAnimation = nullptr;
  QString season;
};

}  // namespace quillory
