#pragma once

#include "platform/animation/playable_asset_data.h"
#include "ui/clips/count_up_clip.h"
#include "ui/clips/flying_items_clip.h"

namespace quillory {

// The hint balance as a popup shows it, with the hints that fly into it after a gain.
class BalanceExposer : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::ElementLerpConfig* lerpConfig MEMBER lerpConfig REQUIRED)
  Q_PROPERTY(quillory::PopulateAndTranslateConfig* populateConfig MEMBER populateConfig REQUIRED)
  Q_PROPERTY(quillory::PlayableAssetData* collectAnimation MEMBER collectAnimation REQUIRED)

 public:
  static constexpr int MaxElementToSend = 10;

  static int GetCurrentAmount();

  void ShowCurrentAmount() { lerpConfig->SetText(GetCurrentAmount()); }
  // Counts from `previous` up to the wallet's balance, while one icon for each hint gained flies in from `source`.
  Task<> Collect(int previous, QQuickItem* source, CancellationToken token);

 private:
  ElementLerpConfig* lerpConfig = nullptr;
  PopulateAndTranslateConfig* populateConfig = nullptr;
  PlayableAssetData* collectAnimation = nullptr;
};

}  // namespace quillory
