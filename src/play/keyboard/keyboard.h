#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "play/keyboard/keyboard_type.h"
#include "play/keyboard/keys.h"
#include "ui/when_any_channel.h"

namespace quillory {

// Holds one letter injected by the debug auto-play until it is taken; a newer one replaces it.
class FakeLetterChanel {
 public:
  void SendChar(char16_t letter) { pending = letter; }
  Task<char16_t> WaitForChar(CancellationToken token);

 private:
  std::optional<char16_t> pending;
};

// The on-screen keyboard: the letters, the delete key and the hint button.
class Keyboard : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  // The item whose children are the letter keys, in layout order.
  Q_PROPERTY(QQuickItem* letterArea MEMBER letterArea REQUIRED)
  Q_PROPERTY(quillory::HintButton* hintButton MEMBER hintButton REQUIRED)
  Q_PROPERTY(quillory::KeyboardKey* deleteButton MEMBER deleteButton REQUIRED)

 public:
  // A keyboard in the player's layout.
  static Keyboard* InstantiateKeyBoard(QQuickItem& parent);

  KeyboardType GetKeyboardType() const { return keyboardType; }
  HintButton& Hint() const { return *hintButton; }

  void InitKeyboard(const CancellationToken& token);
  // Ends the waits for letters and hides the keys until `AppearTask`.
  void Reset();
  Task<> AppearTask(CancellationToken token);

  // The next letter, typed or injected.
  Task<char16_t> WaitForLetters(CancellationToken token);
  Task<> WaitForHint(CancellationToken token) { return hintButton->OnClickAsync(std::move(token)); }
  Task<> WaitForDelete(CancellationToken token) { return deleteButton->OnClickAsync(std::move(token)); }
  void SendFakeLetter(char16_t letter) { fakeLetterChannel.SendChar(letter); }

  void UpdateHintButtonVisualState(int tokenAmount, const CancellationToken& token);
  void SetHintButtonVisualStateFromInteractable(bool interactable) { hintButton->SetInteractable(interactable); }
  void UpdateDeleteVisualStateFromInteractable(bool interactable) { deleteButton->SetInteractable(interactable); }

 private:
  void SetLetters(std::u16string_view layout);

  QQuickItem* letterArea = nullptr;
  HintButton* hintButton = nullptr;
  KeyboardKey* deleteButton = nullptr;
  std::vector<KeyboardLetter*> letters;
  KeyboardType keyboardType = KeyboardType::QWERTY;
  FakeLetterChanel fakeLetterChannel;
  std::optional<WhenAnyChannel<char16_t>> letterChannel;
};

}  // namespace quillory
