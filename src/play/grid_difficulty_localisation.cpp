/*
 * Builds the text's key from the enumerator's name, so renaming an enumerator without its key
 * loses the text.
 */
#include "play/grid_difficulty_localisation.h"

#include "platform/core/enum_name.h"
#include "platform/text/localization.h"

namespace quillory {

std::string GridDifficultyLocalisationService::GetLocalisation(GridDifficultyType difficulty) {
  return Localization::Instance().Find("Difficulty_" + EnumName(difficulty)).value_or("");
}

}  // namespace quillory
