/*
 * Walks the item tree from front to back and gathers what a tap could land on, stopping at the
 * first item that takes the mouse and spans the whole scene. The walk fills each list frontmost
 * first, and Named relies on that order when several items share a name.
 */
#include "robustness/reach.h"

#include <algorithm>

#include "platform/scene/stage.h"
#include "play/grid/square_exposer.h"
#include "play/keyboard/keys.h"

namespace quillory {
namespace {

bool IsInWindow(const QQuickItem& item) {
  return QRect({}, Stage::Instance().Window().size()).contains(Reach::CentreOf(item));
}

bool CoversTheScene(const QQuickItem& item) {
  const QSizeF scene = Scene::Current().Root().size();
  return item.acceptedMouseButtons() && item.width() >= scene.width() && item.height() >= scene.height();
}

// False once nothing further back can be reached.
bool Collect(QQuickItem& item, Reach& reach) {
  // Such an item drops out with all its children, yet hides nothing behind it.
  if (!item.isVisible() || !item.isEnabled() || item.opacity() == 0) return true;
  // Squares and keys are gathered even when their centre lies outside the window, so whoever taps
  // them has to check.
  if (const bool isSquare = qobject_cast<SquareExposer*>(&item); isSquare || qobject_cast<KeyboardLetter*>(&item)) {
    (isSquare ? reach.squares : reach.letterKeys).push_back(&item);
    return true;
  }
  // Depths 0, 2, 1 become 0, 1, 2 by one rotation, and the walk below then starts at 2.
  QList<QQuickItem*> children = item.childItems();
  // In the order of painting: by depth, and among equals as they are.
  for (auto child = children.begin(); child != children.end(); ++child)
    if (child != children.begin() && (*child)->z() < child[-1]->z())
      std::rotate(std::ranges::upper_bound(children.begin(), child, (*child)->z(), {}, &QQuickItem::z), child,
                  child + 1);
  for (auto child = children.crbegin(); child != children.crend(); ++child)
    if (!Collect(**child, reach)) return false;
  const bool isControl = qobject_cast<Button*>(&item) || item.flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
  if (isControl && IsInWindow(item)) reach.buttons.push_back(&item);
  // A full-size button is itself gathered before it ends the walk.
  return !CoversTheScene(item);
}

}  // namespace

Reach Reach::Now() {
  Reach reach;
  Collect(*Stage::Instance().Window().contentItem(), reach);
  return reach;
}

QPoint Reach::CentreOf(const QQuickItem& item) { return item.mapToScene(item.boundingRect().center()).toPoint(); }

QQuickItem* Reach::Named(const QString& objectName) const {
  for (const auto* items : {&buttons, &letterKeys})
    for (QQuickItem* item : *items)
      if (item->objectName() == objectName) return item;
  return nullptr;
}

}  // namespace quillory
