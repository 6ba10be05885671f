/*
 * Checks, language by language, that no two grid difficulties share a name.
 */
#include "platform/core/enum_name.h"
#include "platform/text/localization.h"
#include "play/grid_difficulty_localisation.h"
#include "support/driver.h"

namespace quillory {
namespace {

TEST(GridDifficulty, EachHasANameOfItsOwnInEveryLanguage) {
  Driver game;
  for (const Locale& locale : Localization::AvailableLocales()) {
    Localization::Instance().SelectLocale(locale.code);
    // The set starts afresh for each language: two languages may use the same word, but a repeat
    // within one makes insert report false.
    std::set<std::string> names{""};
    for (const GridDifficultyType difficulty : EnumValues<GridDifficultyType>())
      EXPECT_TRUE(names.insert(GridDifficultyLocalisationService::GetLocalisation(difficulty)).second) << locale.code;
  }
}

}  // namespace
}  // namespace quillory
