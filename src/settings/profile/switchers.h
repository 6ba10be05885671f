#pragma once

#include <string>

#include <QStringList>

#include "platform/animation/playable_asset_data.h"
#include "platform/scene/component.h"
#include "platform/widgets/button.h"
#include "play/keyboard/keyboard_type.h"

namespace quillory {

// A picker that unfolds a few choices under its main button. It only shows a choice and reports presses.
class SwitcherExposer : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Use one of its kinds")
  Q_PROPERTY(quillory::Button* button MEMBER button REQUIRED)
  Q_PROPERTY(quillory::PlayableAssetData* openAnimation MEMBER openAnimation REQUIRED)
  Q_PROPERTY(quillory::PlayableAssetData* closeAnimation MEMBER closeAnimation REQUIRED)
  // The item whose children are one button for each of `names`, in order.
  Q_PROPERTY(QQuickItem* choiceArea MEMBER choiceArea REQUIRED)
  Q_PROPERTY(QStringList names MEMBER names CONSTANT)
  // The index of the marked choice, or -1.
  Q_PROPERTY(int marked MEMBER marked NOTIFY changed)

 public:
  // Shows the picker folded.
  void Init();
  Task<> OnClickAsync(CancellationToken token) { return button->OnClickAsync(std::move(token)); }
  // Unfolds or folds, and completes when the animation has ended.
  Task<> SwitchState(CancellationToken token);
  bool IsOpen() const { return isOpen; }

 signals:
  void changed();

 protected:
  Task<int> WaitForChoice(CancellationToken token);
  void Mark(int index);

  QStringList names;

 private:
  Button* button = nullptr;
  PlayableAssetData* openAnimation = nullptr;
  PlayableAssetData* closeAnimation = nullptr;
  QQuickItem* choiceArea = nullptr;
  int marked = -1;
  bool isOpen = false;
};

// Each language is named in itself, so that a player who is lost in another finds the way back.
class LangeTypeSwitcherExposer : public quillory::SwitcherExposer {
  Q_OBJECT
  QML_ELEMENT

 public:
  LangeTypeSwitcherExposer();

  // The code of the next language pressed.
  Task<std::string> OnSwitchButtonClickAsync(CancellationToken token);
  // An unknown code is logged and marks nothing.
  void SetActiveLanguage(const std::string& code);
};

class KeyboardTypeSwitcherExposer : public quillory::SwitcherExposer {
  Q_OBJECT
  QML_ELEMENT

 public:
  KeyboardTypeSwitcherExposer();

  Task<KeyboardType> OnKeyboardSwitchButtonClickAsync(CancellationToken token);
  // An unknown layout is logged and marks nothing.
  void SetActiveKeyboard(KeyboardType layout);
};

}  // namespace quillory
