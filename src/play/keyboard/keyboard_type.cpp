/*
 * Chooses, stores and reads back the player's keyboard layout, and maps a layout to its keyboard
 * address and letters. The preference holds the layout as a plain integer, so the enumeration's
 * numbers must stay as they are. A value outside the enumeration ends up as QWERTY, both when read
 * from the preferences and in the two lookups.
 */
#include "play/keyboard/keyboard_type.h"

#include "common/preference_service.h"
#include "platform/core/device.h"
#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/text/localization.h"

namespace quillory {
namespace {

using enum KeyboardType;

bool IsKnown(KeyboardType layout) { return layout >= AZERTY && layout <= QWERTZ; }

KeyboardType Checked(KeyboardType layout) {
  if (!IsKnown(layout)) Log::Exception("Trying to Get keyboard adress for type {} no manage", EnumName(layout));
  return IsKnown(layout) ? layout : QWERTY;
}

}  // namespace

KeyboardType KeyboardTypeService::GetKeyboardType() {
  // French Canadian devices get QWERTY here, because the code "fr" alone gives AZERTY.
  if (!PreferenceService::IsKeyboardTypeSet())
    SetPrefKeyboardType(Device::Instance().cultureName == "fr-CA"
                            ? QWERTY
                            : GetKeyboardTypeFromCode(Localization::Instance().SelectedLocaleCode()));
  const auto stored = static_cast<KeyboardType>(PreferenceService::KeyBoardType());
  return IsKnown(stored) ? stored : QWERTY;
}

KeyboardType KeyboardTypeService::GetKeyboardTypeFromCode(std::string_view localeCode) {
  if (localeCode == "fr") return AZERTY;
  if (localeCode == "de") return QWERTZ;
  // These three get QWERTY silently; another code gets it too, but is reported.
  if (localeCode != "en" && localeCode != "it" && localeCode != "nl")
    Log::Exception("Trying to Get keyboard adress for language {} no manage", localeCode);
  return QWERTY;
}

void KeyboardTypeService::SetPrefKeyboardType(KeyboardType layout) {
  PreferenceService::SetKeyBoardType(static_cast<int>(layout));
}

std::string KeyboardManager::GetKeyboardAddress(KeyboardType layout) {
  return Checked(layout) == AZERTY ? "Keyboard_1" : "Keyboard_2";
}

std::u16string_view KeyboardManager::GetLayoutLetters(KeyboardType layout) {
  static constexpr std::array Letters{u"AZERTYUIOPQSDFGHJKLMWXCVBN", u"QWERTYUIOPASDFGHJKLZXCVBNM",
                                      u"QWERTZUIOPASDFGHJKLYXCVBNM"};
  // The layout's number is the index: QWERTZ is 2 and takes the third string, so the array must
  // follow the enumeration's order.
  return Letters.at(static_cast<std::size_t>(Checked(layout)));
}

}  // namespace quillory
