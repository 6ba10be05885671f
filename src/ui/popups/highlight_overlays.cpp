/*
 * Cuts rectangular holes in a dark layer and splits what is left into rectangles for the layout.
 * CutAround works out the cut at once and again at each late update, and cutChanged goes out only
 * when the result differs. The two overlays choose which items share a hole.
 */
#include "ui/popups/highlight_overlays.h"

#include <QRegion>

#include "platform/scene/stage.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

QPointer<GameplayTuto> shownOverlay;

}  // namespace

void Spotlight::CutAround(std::vector<Items> groups) {
  Follow(groups);
  following = FrameLoop::Instance().At(FramePoint::LateUpdate).Subscribe([this, groups] { Follow(groups); });
}

void Spotlight::Follow(const std::vector<Items>& groups) {
  const QRect whole = mapRectToScene(boundingRect()).toAlignedRect();
  QRegion layer(whole);
  QList<QRectF> nextHoles, nextShades;
  for (const Items& items : groups) {
    const QRectF bounds = BoundsOf(items);
    if (bounds.isEmpty()) continue;
    nextHoles.push_back(bounds);
    layer -= mapRectToScene(bounds).toRect();
  }
  // Parts are in scene pixels: with the layer's corner at (10, 20), a part at (10, 50) is handed
  // on as (0, 30).
  for (const QRect& part : layer) nextShades.push_back(part.translated(-whole.topLeft()));

  if (nextHoles == holes && nextShades == shades) return;
  holes = nextHoles;
  shades = nextShades;
  emit cutChanged();
}

QRectF Spotlight::BoundsOf(const Items& items) const {
  QRectF bounds;
  for (const auto& item : items)
    if (item) bounds |= item->mapRectToItem(this, item->boundingRect());
  // Items that are gone add no bounds, and empty bounds stay unpadded, so that Follow cuts no hole
  // for them.
  return bounds.isEmpty() ? bounds : bounds.adjusted(-padding, -padding, padding, padding);
}

ControlableHighlightGreyZone* ControlableHighlightGreyZone::InstantiateControllableRectTransform() {
  return Stage::Instance().Instantiate<ControlableHighlightGreyZone>("ControlableGreyZone", Scene::Current().Root());
}

void ControlableHighlightGreyZone::SetPosAndSizeToGivenTransform(const Items& targets) {
  // An empty list leaves the earlier cut in place.
  if (!targets.empty()) CutAround({targets});
}

GameplayTuto* GameplayTuto::HighlightWord(const Items& letters, QQuickItem* definition) {
  auto* overlay = Stage::Instance().Instantiate<GameplayTuto>("GameplayTuto", Scene::Current().Root());
  overlay->SetPosAndSizeToGivenTransform(letters, definition);
  shownOverlay = overlay;
  return overlay;
}

GameplayTuto* GameplayTuto::Shown() { return shownOverlay; }

void GameplayTuto::SetPosAndSizeToGivenTransform(const Items& letters, QQuickItem* definition) {
  // The letters share one hole and the definition gets its own; without letters there is no hole
  // at all, whatever definition is.
  CutAround(letters.empty() ? std::vector<Items>{} : std::vector<Items>{letters, {definition}});
}

}  // namespace quillory
