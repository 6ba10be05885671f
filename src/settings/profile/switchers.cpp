/*
 * Implements the folding picker and its two kinds, for languages and keyboard layouts. Each kind
 * fills names from a list in its constructor and later uses the index of the pressed button in
 * that same list, so names, buttons and list must keep one order. A press neither moves the mark
 * nor folds the picker; the screen does that through the SetActive functions and SwitchState.
 */
#include "settings/profile/switchers.h"

#include <algorithm>
#include <array>

#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/text/localization.h"

namespace quillory {
namespace {

// The order is that of the buttons: a press on index 1 gives QWERTY.
constexpr std::array Layouts{KeyboardType::AZERTY, KeyboardType::QWERTY, KeyboardType::QWERTZ};

// -1 when absent.
template <class Range, class Value, class Projection = std::identity>
int IndexOf(const Range& range, const Value& value, Projection projection = {}) {
  // The projection lets locales be searched by code alone. In Layouts, QWERTZ is found at 2.
  const auto found = std::ranges::find(range, value, projection);
  return found == range.end() ? -1 : static_cast<int>(found - range.begin());
}

}  // namespace

void SwitcherExposer::Init() {
  isOpen = false;
  // The unfolding animation begins with the folded look, so showing its first frame folds the
  // picker without playing anything.
  openAnimation->EvaluateFirstFrame();
}

Task<> SwitcherExposer::SwitchState(CancellationToken token) {
  // Flipped at the call and not when the animation ends, so IsOpen already gives the new state
  // while it plays.
  isOpen = !isOpen;
  return (isOpen ? openAnimation : closeAnimation)->PlayThenWhenPausedAsync(std::move(token));
}

Task<int> SwitcherExposer::WaitForChoice(CancellationToken token) {
  // Each button waits with its own index, taken from the size before it is added: 0, 1, 2.
  // Children that are not buttons are skipped and use up no index, so button, other item, button
  // gives 0 and 1. Buttons added after the call are not waited for.
  std::vector<Task<int>> clicks;
  for (QQuickItem* child : choiceArea->childItems())
    if (auto* choice = qobject_cast<Button*>(child))
      clicks.push_back(On(choice->OnClickAsync(token), static_cast<int>(clicks.size())));
  return FirstOf(std::move(clicks));
}

void SwitcherExposer::Mark(int index) {
  // An index of -1 clears the mark. The signal goes out even when the index is unchanged.
  marked = index;
  emit changed();
}

LangeTypeSwitcherExposer::LangeTypeSwitcherExposer() {
  for (const Locale& locale : Localization::AvailableLocales()) names.append(QString::fromStdString(locale.name));
}

Task<std::string> LangeTypeSwitcherExposer::OnSwitchButtonClickAsync(CancellationToken token) {
  const int index = co_await WaitForChoice(token);
  // at() throws if there are more buttons than locales.
  co_return Localization::AvailableLocales().at(index).code;
}

void LangeTypeSwitcherExposer::SetActiveLanguage(const std::string& code) {
  const int index = IndexOf(Localization::AvailableLocales(), code, &Locale::code);
  if (index < 0) Log::Exception("No Translation for language code: {}", code);
  Mark(index);
}

KeyboardTypeSwitcherExposer::KeyboardTypeSwitcherExposer() {
  for (const KeyboardType layout : Layouts) names.append(QString::fromStdString(EnumName(layout)));
}

Task<KeyboardType> KeyboardTypeSwitcherExposer::OnKeyboardSwitchButtonClickAsync(CancellationToken token) {
  // The index is checked by at() here too, so a button beyond the three layouts throws.
  co_return Layouts.at(co_await WaitForChoice(token));
}

void KeyboardTypeSwitcherExposer::SetActiveKeyboard(KeyboardType layout) {
  const int index = IndexOf(Layouts, layout);
  if (index < 0)
    Log::Exception("Keyboard type: {} not managed for keyboard switcher button localization", EnumName(layout));
  Mark(index);
}

}  // namespace quillory
