/*
 * Popups whose lifetime is nothing but a wait for a click: Lifetime hands back that wait as its
 * own task, so it completes with the click and runs no other step.
 */
#pragma once

#include <QQmlListProperty>

#include "navigation/popup/popup_exposer.h"
#include "platform/widgets/button.h"

namespace quillory {

// A popup that only waits to be closed, by any of its buttons.
class SimpleMultipleQuitPopup : public quillory::PopupWithAnimationExposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<quillory::Button> closeButtons READ CloseButtons)

 protected:
  Task<> Lifetime(PopupToken, CancellationToken cancellationToken) override {
    std::vector<Task<>> clicks;
    // Each button gets a wait of its own under the same token, and the first of them to complete
    // ends the lifetime.
    for (Button* button : std::as_const(closeButtons)) clicks.push_back(button->OnClickAsync(cancellationToken));
    return FirstOf(std::move(clicks));
  }

 private:
  QQmlListProperty<Button> CloseButtons() { return {this, &closeButtons}; }

  // Filled by the layout, since the list property wraps this very list and QML appends to it
  // directly.
  QList<Button*> closeButtons;
};

// The same with one button.
class SimpleQuitPopup : public quillory::PopupWithAnimationExposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::Button* closeButton MEMBER closeButton REQUIRED)

 protected:
  Task<> Lifetime(PopupToken, CancellationToken cancellationToken) override {
    return closeButton->OnClickAsync(std::move(cancellationToken));
  }

 private:
  Button* closeButton = nullptr;
};

}  // namespace quillory
