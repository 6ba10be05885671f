/*
 * Declares three messages that differ in what ends them: a button or the caller's task, one of two
 * buttons, or the task alone. They share MessagePopup, which applies the PopupConfig of an opening
 * to the text, the grey zone and keepClear, while each subclass runs its own waits in Lifetime.
 * Callers use the static methods, which take either finished text or a key to look up.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "navigation/popup/popup_exposer.h"
#include "platform/text/localization.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text_widget.h"
#include "ui/popups/highlight_overlays.h"

namespace quillory {

// A wait of the caller's that ends a message.
using TaskCreator = std::function<Task<>(CancellationToken)>;

// What the three messages share: a text, and perhaps a grey zone with an opening over one item.
class MessagePopup : public quillory::PopupExposer {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(quillory::TextWidget* description MEMBER description REQUIRED)
  Q_PROPERTY(quillory::PlayableAssetData* openAnimation MEMBER openAnimation REQUIRED)
  Q_PROPERTY(quillory::PlayableAssetData* closeAnimation MEMBER closeAnimation REQUIRED)
  Q_PROPERTY(quillory::ControlableHighlightGreyZone* background MEMBER background REQUIRED)
  // What a message without a grey zone must not cover, in its own coordinates.
  Q_PROPERTY(QList<QRectF> keepClear MEMBER keepClear NOTIFY keepClearChanged)

 public:
  // Built with brace lists in field order, so a moved or inserted field shifts the arguments in
  // the static methods.
  struct PopupConfig {
    std::string text;
    // Called by Lifetime of the messages with one button and with none; left empty for two
    // buttons.
    TaskCreator task;
    // If false, input beneath stays open and the message keeps off the holes of the tutorial's
    // overlay.
    bool withBackground = false;
    // Turns null if the item is destroyed before the message is presented; the grey zone then has
    // no opening.
    QPointer<QQuickItem> objectToHighlight;
  };

 public:
  bool LeavesInputOpen(PopupToken token) const override;
  Task<> Open(int depth, CancellationToken cancellationToken) override;

 protected:
  // Shows the input of this opening and gives it.
  PopupConfig Present(PopupToken token);
  // Completes with a tap that counts, after starting its sound; earlier taps may have been
  // dropped.
  Task<> Click(Button* button, CancellationToken token);
  // Plays the way out once the way in has ended.
  Task<> Leave(CancellationToken cancellationToken);

  PlayableAssetData* openAnimation = nullptr;
  PlayableAssetData* closeAnimation = nullptr;

 signals:
  void keepClearChanged();

 private:
  void KeepClearOf(const Spotlight* overlay);

  TextWidget* description = nullptr;
  ControlableHighlightGreyZone* background = nullptr;
  QList<QRectF> keepClear;
  // The link to the overlay's cutChanged, kept so that the next opening can cut it.
  QMetaObject::Connection following;
};

class PopupWithOneButton : public quillory::MessagePopup {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::Button* button MEMBER button REQUIRED)

 public:
  struct PopupWithOneButtonReturnValue {
    // Stays false when the popup closes without a stored answer.
    bool hasClickedOnButton = false;
  };

  // True when the player pressed the button, false when the task ended first.
  static Task<bool> ShowPopupFromText(std::string text, TaskCreator taskToWait, bool withBackground,
                                      QQuickItem* objectToHighlight, CancellationToken token);
  // Without a task of the caller's, only the button is meant to end the message, so there is no
  // answer to give.
  static Task<> ShowPopupFromText(std::string text, bool withBackground, QQuickItem* objectToHighlight,
                                  CancellationToken token);
  // The leading task picks this overload, which tells how the message ended; the one below does
  // not.
  static Task<bool> ShowPopupWithKey(TaskCreator taskCreator, const std::string& localizationKey,
                                     const std::optional<std::string>& defaultValue, bool withBackground,
                                     QQuickItem* objectToHighlight, CancellationToken token,
                                     const TextArguments& args = {});
  static Task<> ShowPopupWithKey(const std::string& localizationKey, const std::optional<std::string>& defaultValue,
                                 bool withBackground, QQuickItem* objectToHighlight, CancellationToken token,
                                 const TextArguments& args = {});

 private:
  // Stores its answer only after the way out has played, and none at all if a wait was cancelled.
  Task<> Lifetime(PopupToken token, CancellationToken cancellationToken) override;

  Button* button = nullptr;
};

class PopupWithTwoButton : public quillory::MessagePopup {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::Button* acceptButton MEMBER acceptButton REQUIRED)
  Q_PROPERTY(quillory::Button* rejectButton MEMBER rejectButton REQUIRED)

 public:
  struct PopupReturnValue {
    bool accept = false;
  };

  // True when the player accepted.
  static Task<bool> ShowPopupFromText(std::string text, bool withBackground, QQuickItem* objectToHighlight,
                                      CancellationToken token);
  static Task<bool> ShowPopupWithKey(const std::string& localizationKey, const std::optional<std::string>& defaultValue,
                                     bool withBackground, QQuickItem* objectToHighlight, CancellationToken token,
                                     const TextArguments& args = {});

 private:
  // Both buttons are awaited together, and the first tap that counts decides.
  Task<> Lifetime(PopupToken token, CancellationToken cancellationToken) override;

  Button* acceptButton = nullptr;
  Button* rejectButton = nullptr;
};

// A message that stays while the caller's task runs.
class PopupWithoutButton : public quillory::MessagePopup {
  Q_OBJECT
  QML_ELEMENT

 public:
  static Task<> ShowPopupFromText(TaskCreator taskToWait, std::string text, bool withBackground,
                                  QQuickItem* objectToHighlight, CancellationToken token);
  static Task<> ShowPopupWithKey(TaskCreator taskToWait, const std::string& localizationKey,
                                 const std::optional<std::string>& defaultValue, bool withBackground,
                                 QQuickItem* objectToHighlight, CancellationToken token,
                                 const TextArguments& args = {});

 private:
  // The task must end by itself or by cancellation, for there is no button here to close the
  // message.
  Task<> Lifetime(PopupToken token, CancellationToken cancellationToken) override;
};

}  // namespace quillory
