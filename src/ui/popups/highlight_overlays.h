#pragma once

#include <vector>

#include <QPointer>

#include "platform/scene/component.h"

namespace quillory {

// A dark layer with holes over chosen items, which it follows when they move. The layer is handed to the layout as
// plain rectangles, since the software renderer has neither masks nor shaders.
class Spotlight : public quillory::Component {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QList<QRectF> holes MEMBER holes NOTIFY cutChanged)
  // In whole window pixels, or seams would show between them.
  Q_PROPERTY(QList<QRectF> shades MEMBER shades NOTIFY cutChanged)
  // The room left around the items.
  Q_PROPERTY(qreal padding MEMBER padding)

 public:
  using Items = std::vector<QPointer<QQuickItem>>;

  const QList<QRectF>& Holes() const { return holes; }

 signals:
  void cutChanged();

 protected:
  // One hole for each group, around all of its items.
  void CutAround(std::vector<Items> groups);

 private:
  void Follow(const std::vector<Items>& groups);
  QRectF BoundsOf(const Items& items) const;

  QList<QRectF> holes;
  QList<QRectF> shades;
  qreal padding = 0;
  Subscription following;
};

// The grey zone behind a message, open over what the message points at. Only the opening lets taps through.
class ControlableHighlightGreyZone : public quillory::Spotlight {
  Q_OBJECT
  QML_ELEMENT

 public:
  static ControlableHighlightGreyZone* InstantiateControllableRectTransform();
  static void ReleaseInstance(ControlableHighlightGreyZone* zone) { Destroy(zone); }

  // Null closes the opening.
  void SetPosAndSizeToGivenTransform(QQuickItem* target) { CutAround({{target}}); }
  void SetPosAndSizeToGivenTransform(const Items& targets);
};

// The overlay of the first tutorial, open over a word and its clue. It takes no taps.
class GameplayTuto : public quillory::Spotlight {
  Q_OBJECT
  QML_ELEMENT

 public:
  static GameplayTuto* HighlightWord(const Items& letters, QQuickItem* definition);
  static void ReleaseInstance(GameplayTuto* overlay) { Destroy(overlay); }
  // The overlay on the screen, if any.
  static GameplayTuto* Shown();

  void SetPosAndSizeToGivenTransform(const Items& letters, QQuickItem* definition);
};

}  // namespace quillory
