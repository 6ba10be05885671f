/*
 * Checks the translation tables as data and the code that turns their entries into text. A table
 * maps each key to its languages, and each language to a list of forms from which the first
 * argument chooses. Some tests walk through all tables, one searches the sources for the keys they
 * use, and the last two pin down plural, padding and ordinal formatting with fixed examples.
 */
#include <nlohmann/json.hpp>

#include <set>

#include <QRegularExpression>

#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "platform/text/localization.h"
#include "support/driver.h"
#include "support/source_folder.h"

namespace quillory {
namespace {

// Returns what the first group of the pattern captured, without order or repeats. The pattern
// therefore needs a group, and an empty set means that nothing matched.
std::set<std::string> Captures(const std::string& text, const char* pattern) {
  std::set<std::string> found;
  for (const auto& match : QRegularExpression(pattern).globalMatch(QString::fromStdString(text)))
    found.insert(match.captured(1).toStdString());
  return found;
}

// Reads the last form only, so an earlier form such as a singular may leave an argument out. "{0}
// of {1:00}" gives 0 and 1, since the capture ends with the digits.
std::set<std::string> ArgumentsOf(const nlohmann::json& text) {
  return Captures(text.back().get<std::string>(), R"(\{(\d+))");
}

TEST(Translations, EveryTextExistsOnceInEveryLanguageWithTheSameArguments) {
  Driver game;
  std::set<std::string> keys;
  for (const std::string& path : Assets::Instance().List("translations")) {
    const auto table = nlohmann::json::parse(Assets::Instance().Load(path));
    for (const auto& [key, texts] : table.items()) {
      // The set spans all tables, so a key repeated in another file is caught as well.
      EXPECT_TRUE(keys.insert(key).second) << key << " is defined twice";
      for (const Locale& locale : Localization::AvailableLocales()) {
        SCOPED_TRACE(key + " in " + locale.code);
        // Ends the test at once, because the lookups below require the language to be present in
        // this constant object.
        ASSERT_TRUE(texts.contains(locale.code));
        EXPECT_EQ(ArgumentsOf(texts[locale.code]), ArgumentsOf(texts["en"]));
        for (const auto& form : texts[locale.code])
          EXPECT_NE(FormatText(form.get<std::string>(), TextArguments(9, "x")), "");
      }
    }
  }
  // Without this, an empty list of tables would pass all the loops above.
  EXPECT_TRUE(keys.contains("Common_Ok"));
}

TEST(Translations, EveryKeyThatTheSourcesNameExists) {
  Driver game;
  // Matches whole literals only: the lookahead at the end skips one followed by " +", which is
  // merely the beginning of a key put together at run time.
  const char* use = R"re((?:Localize\(|Strings\.(?:get|format)\(|\bkey: )"(\w+)"(?! \+))re";
  for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() / "src"))
    if (file.is_regular_file())
      for (const std::string& key : Captures(Files::Read(file), use))
        EXPECT_TRUE(Localization::Instance().Find(key, TextArguments(9, "x"))) << key << " in " << file;
}

// French keeps ! ? ; and : on the line of their word, and « » with what they quote, by a no-break space.
TEST(Translations, FrenchTextsSetANoBreakSpaceBeforeHighPunctuationAndInsideGuillemets) {
  Driver game;
  // The outer group captures the offending piece, so "Salut!" yields "!" and "Salut !" with a
  // plain space yields " !". A colon right after a letter counts only when a space follows, and
  // one after a digit is left alone, so "1:05" passes.
  const char* loose =
      R"re(( [!?;:]|(?<=[\p{L}\d»])[!?;]|(?<=\p{L}):(?= )|«(?![\x{a0}\x{202f}])|(?<![\x{a0}\x{202f}])»))re";
  for (const std::string& path : Assets::Instance().List("translations"))
    for (const auto& [key, texts] : nlohmann::json::parse(Assets::Instance().Load(path)).items())
      for (const auto& form : texts["fr"])
        EXPECT_EQ(Captures(form.get<std::string>(), loose), std::set<std::string>()) << key;
}

TEST(Translations, TheFirstArgumentChoosesBetweenSingularAndPlural) {
  Driver game;
  // Zero tells the languages apart: English uses the plural for it, French the singular.
  for (const auto [code, count, text] :
       {std::tuple{"en", 0, "0 hints"}, {"en", 1, "1 hint"}, {"fr", 0, "0 indice"}, {"fr", 2, "2 indices"}}) {
    Localization::Instance().SelectLocale(code);
    EXPECT_EQ(Localize("Common_Hints", count), text);
  }
  // Numbers pick arguments by position, not by order of appearance: {1} is "3", and {0:00} pads
  // "7" to "07".
  EXPECT_EQ(FormatText("{1}:{0:00}", {"7", "3"}), "3:07");
  EXPECT_THROW(FormatText("{1}", {"7"}), std::invalid_argument);
}

// The last digit alone would not do: 111 ends in 11 and takes "th", while 102 ends in 02 and takes
// "nd". An argument that is not a number stays as it is.
TEST(Translations, AnEnglishOrdinalTakesTheSuffixOfItsLastTwoDigits) {
  for (const auto [number, ordinal] : {std::pair{"1", "1st"},
                                       {"2", "2nd"},
                                       {"3", "3rd"},
                                       {"4", "4th"},
                                       {"11", "11th"},
                                       {"12", "12th"},
                                       {"13", "13th"},
                                       {"21", "21st"},
                                       {"102", "102nd"},
                                       {"111", "111th"},
                                       {"x", "x"}})
    EXPECT_EQ(FormatText("Finished {0:th}", {number}), fmt::format("Finished {}", ordinal));
  EXPECT_THROW(FormatText("{0:nd}", {"2"}), std::invalid_argument);
}

}  // namespace
}  // namespace quillory
