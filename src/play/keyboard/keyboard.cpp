/*
 * Builds the keyboard for the player's layout, brings its keys in step by step, and merges typed
 * and injected letters into one wait. InitKeyboard must follow InstantiateKeyBoard, since it opens
 * the channel that WaitForLetters reads. Reset closes that channel, so InitKeyboard has to run
 * again before the next wait.
 */
#include "play/keyboard/keyboard.h"

#include "economy/wallet/hint_currency_service.h"
#include "platform/scene/stage.h"

namespace quillory {
namespace {

// In fixed steps. The whole keyboard is in before the player has read the first clue.
constexpr int StartDelayFrame = 1;
// Keys 0 to 2 start at frame 1 and keys 3 to 5 at frame 2; a 26th key would start at 1 + 25 / 3 =
// 9, together with the delete key.
constexpr int LettersPerFrame = 3;
constexpr int StartHintButtonAppearFrame = 7;
constexpr int StartDeleteButtonAppearFrame = 9;

}  // namespace

Task<char16_t> FakeLetterChanel::WaitForChar(CancellationToken token) {
  co_await WaitUntil([this] { return pending.has_value(); }, token);
  // Taking the letter empties the slot, so it is delivered once. One sent before anybody waits
  // stays there and ends the next wait.
  co_return std::exchange(pending, std::nullopt).value();
}

Keyboard* Keyboard::InstantiateKeyBoard(QQuickItem& parent) {
  const KeyboardType layout = KeyboardTypeService::GetKeyboardType();
  auto* keyboard = Stage::Instance().Instantiate<Keyboard>(KeyboardManager::GetKeyboardAddress(layout), parent);
  keyboard->keyboardType = layout;
  for (QQuickItem* child : keyboard->letterArea->childItems())
    if (auto* key = qobject_cast<KeyboardLetter*>(child)) keyboard->letters.push_back(key);
  return keyboard;
}

void Keyboard::InitKeyboard(const CancellationToken& token) {
  // The letters come first, because the channel registers each key with the letter it holds at
  // that moment.
  SetLetters(KeyboardManager::GetLayoutLetters(keyboardType));
  auto& channel = letterChannel.emplace(token);
  for (KeyboardLetter* key : letters) channel.RegisterClicks(key, key->Letter());
  UpdateHintButtonVisualState(HintCurrencyService::Instance().ValueUpdateStart(), token);
}

void Keyboard::SetLetters(std::u16string_view layout) {
  if (letters.size() < layout.size()) Log::Error("Trying to set more letters than there are buttons");
  for (std::size_t index = 0; index < letters.size(); ++index) {
    // Keys and letters are paired by index, so with 30 keys and 26 letters the last four keys are
    // hidden.
    letters[index]->setVisible(index < layout.size());
    if (index < layout.size()) letters[index]->SetLetter(layout[index]);
  }
}

void Keyboard::Reset() {
  letterChannel.reset();
  hintButton->Reset();
  deleteButton->Reset();
  for (KeyboardLetter* key : letters) key->Reset();
}

// A tap that was meant for the screen before, and lands on a key still coming in, must type nothing.
Task<> Keyboard::AppearTask(CancellationToken token) {
  std::vector<Task<>> arrivals;
  arrivals.push_back(hintButton->Appear(StartHintButtonAppearFrame, token));
  arrivals.push_back(deleteButton->Appear(StartDeleteButtonAppearFrame, token));
  for (int index = 0; KeyboardLetter * key : letters)
    arrivals.push_back(key->Appear(StartDelayFrame + index++ / LettersPerFrame, token));
  // The keys that arrive early wait for the last one: none is told that the keyboard is in before
  // all arrivals have ended.
  co_await WhenAll(std::move(arrivals));
  hintButton->SetKeyboardIn();
  deleteButton->SetKeyboardIn();
  for (KeyboardLetter* key : letters) key->SetKeyboardIn();
}

Task<char16_t> Keyboard::WaitForLetters(CancellationToken token) {
  // Both waits need the token, so it is copied rather than moved. Without an open channel this
  // throws.
  return FirstOf(fakeLetterChannel.WaitForChar(token), letterChannel.value().WaitForFreshValue(token));
}

void Keyboard::UpdateHintButtonVisualState(int tokenAmount, const CancellationToken& token) {
  tasks.Spawn(hintButton->UpdateVisualState(tokenAmount, token));
}

}  // namespace quillory
