#pragma once

#include "navigation/view/view_entity.h"
#include "platform/animation/playable_asset_data.h"
#include "platform/scene/component.h"

namespace quillory {

// The base of every screen: it opens and closes with the two sequences of its layout.
class ViewExposer : public quillory::Component, public IViewEntityLifeCycle {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::PlayableAssetData* viewIn MEMBER viewIn REQUIRED)
  Q_PROPERTY(quillory::PlayableAssetData* viewOut MEMBER viewOut REQUIRED)

 public:
  Task<> PrepareOpen(ViewEntityId from, CancellationToken cancellationToken) override;
  Task<> Open(ViewEntityId from, CancellationToken cancellationToken) override;
  Task<> PrepareClose(ViewEntityId to, CancellationToken cancellationToken) override;
  Task<> Close(ViewEntityId to, CancellationToken cancellationToken) override;

 protected:
  PlayableAssetData* viewIn = nullptr;
  PlayableAssetData* viewOut = nullptr;
};

}  // namespace quillory
