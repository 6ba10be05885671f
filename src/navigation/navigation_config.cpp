/*
 * Compares the view and popup definitions with their id enums and logs gaps, duplicates and
 * layouts that can't be found. CheckConfig runs the same template over both lists, and its result
 * depends on missing definitions alone.
 */
#include "navigation/navigation_manager.h"
#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/scene/stage.h"

namespace quillory {
namespace {

struct Wording {
  const char* idName;
  const char* kind;
  const char* addressableKind;
};

template <class Addressable, class Id, class Definition>
bool Check(const std::vector<std::unique_ptr<Definition>>& definitions, const Wording& wording) {
  bool complete = true;
  for (const Id id : EnumValues<Id>()) {
    if (id == Id::None) continue;
    const Definition* last = nullptr;
    // exchange stores the match and returns the one before it, so three definitions with one id
    // log two duplicates, and the last of them goes on to the layout check.
    for (const auto& definition : definitions)
      if (definition->Id() == id && std::exchange(last, definition.get()))
        Log::Error("Duplicate {} {}", wording.idName, EnumName(id));

    // The cast of a null last is null too, so the missing id has to be tested first.
    const auto* addressable = dynamic_cast<const Addressable*>(last);
    if (!last)
      Log::Error("Missing {} {}", wording.idName, EnumName(id));
    else if (!addressable)
      Log::Warning("{} {} is not an {}, can't check addressable", wording.kind, EnumName(id), wording.addressableKind);
    else if (!Stage::HasLayout(addressable->Address()))
      Log::Error("Missing addressable {}", addressable->Address());
    complete &= last != nullptr;
  }
  return complete;
}

}  // namespace

bool NavigationConfig::CheckConfig() const {
  const bool valid = Check<AddressableViewDefinition, ViewEntityId>(
                         views, {"viewEntityId", "View", "AddressableViewDefinitionImpl"}) &&
                     Check<AddressablePopupDefinition, PopupEntityId>(
                         popups, {"popupEntityId", "Popup", "AddressablePopupDefinitionImpl"});
  if (valid) Log::Info("Navigation manager: Valid");
  return valid;
}

}  // namespace quillory
