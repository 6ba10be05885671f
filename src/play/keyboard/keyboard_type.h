#pragma once

#include <string>
#include <string_view>

namespace quillory {

enum class KeyboardType { AZERTY = 0, QWERTY = 1, QWERTZ = 2 };

namespace KeyboardTypeService {

// The stored layout. The first time, it is chosen from the device's culture and the language, and stored.
KeyboardType GetKeyboardType();
KeyboardType GetKeyboardTypeFromCode(std::string_view localeCode);
void SetPrefKeyboardType(KeyboardType layout);

}  // namespace KeyboardTypeService

namespace KeyboardManager {

std::string GetKeyboardAddress(KeyboardType layout);
// In key order.
std::u16string_view GetLayoutLetters(KeyboardType layout);

}  // namespace KeyboardManager
}  // namespace quillory
