#pragma once

#include <vector>

#include <QQuickItem>

namespace quillory {

// What a finger can get at: the controls in the window that no popup or screen covers, the frontmost first.
struct Reach {
  static Reach Now();
  // The centre of an item, which may lie outside the window.
  static QPoint CentreOf(const QQuickItem& item);

  QQuickItem* Named(const QString& objectName) const;

  std::vector<QQuickItem*> squares;
  std::vector<QQuickItem*> letterKeys;
  // All the others, and text fields.
  std::vector<QQuickItem*> buttons;
};

}  // namespace quillory
