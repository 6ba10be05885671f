/*
 * A shop tile that holds a name, a price and an icon, and plays its own animation when something
 * is collected. Its owner fills it through Init and uses Icon as the starting point of the flying
 * hints.
 */
#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text_widget.h"

namespace quillory {

// A tile of the shop; all of it is the button.
class ShopItemExposer : public quillory::Button {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::TextWidget* nameText MEMBER nameText REQUIRED)
  Q_PROPERTY(quillory::TextWidget* priceText MEMBER priceText REQUIRED)
  Q_PROPERTY(QQuickItem* icon MEMBER icon REQUIRED)
  Q_PROPERTY(quillory::AnimationClip* collectAnimation MEMBER collectAnimation REQUIRED)

 public:
  void Init(const std::string& name, const std::string& price) {
    nameText->SetText(name);
    priceText->SetText(price);
  }

  // Where the bought hints fly from.
  QQuickItem* Icon() const { return icon; }
  Task<> PlayCollectAnimation(CancellationToken token) { return collectAnimation->PlayAsync(std::move(token)); }

 private:
  // QML assigns these four through the required properties; the methods use them without a null
  // check, so they can run only after the tile has been created there.
  TextWidget* nameText = nullptr;
  TextWidget* priceText = nullptr;
  QQuickItem* icon = nullptr;
  AnimationClip* collectAnimation = nullptr;
};

}  // namespace quillory
