#pragma once

#include <string_view>

#include "platform/core/clock.h"

// Dates in the preference store, kept as round-trip text.
namespace quillory::PreferenceStoreExtension {

// A text that is not a date is logged and gives the default.
DateTime GetDateTime(std::string_view key, DateTime defaultValue = MinDateTime);
// The caller saves the store.
void SetDateTime(std::string_view key, DateTime value);

}  // namespace quillory::PreferenceStoreExtension
