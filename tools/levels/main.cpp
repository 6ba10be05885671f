/*
 * Runs the level tool from the command line. Main sets up Qt without a window, Run loads the clue
 * font and picks a command by its first argument, and the commands work on language folders
 * through LanguageDraft. Problems travel up as exceptions, gaining the folder's name from At on
 * the way, and main prints them and turns them into the exit code.
 */
#include <cstdlib>
#include <span>

#include <QFontDatabase>
#include <QGuiApplication>

#include "levels/clue_text.h"
#include "levels/compose/composer.h"
#include "levels/compose/level_plan.h"
#include "levels/pack.h"
#include "levels/source_text.h"
#include "platform/text/fonts.h"

namespace quillory {
namespace {

using namespace SourceText;
using Arguments = std::span<const std::string_view>;
namespace fs = std::filesystem;

constexpr std::string_view Usage = R"(Usage:
  quillory-levels pack <language folder> <output.json>
  quillory-levels compose <language folder> [--seed N] [--count N]
  quillory-levels measure <language folder>...
  quillory-levels check <language folder>...
  quillory-levels lint <language folder>...)";

// Canonical resolves a path such as "." to the real folder, whose name is the code. It throws when
// the folder does not exist.
std::string LanguageCode(const fs::path& folder) { return fs::canonical(folder).filename().string(); }

void Pack(const fs::path& folder, const fs::path& output) {
  // The whole text is built before Write is called, so a failure to load or pack leaves an earlier
  // output file as it was.
  Write(output, PackLanguage(LanguageDraft::Load(folder), LanguageCode(folder)).ToJson());
}

// What is not given on the command line stays as it was last time.
DesignNotes NotesWithOptions(const fs::path& folder, Arguments options) {
  const fs::path file = folder / LanguageDraft::NotesFile;
  DesignNotes notes = fs::exists(file) ? DesignNotes::Parse(Read(file)) : DesignNotes{};
  for (; !options.empty(); options = options.subspan(2)) {
    // Options are read in pairs, and the size is tested first because options[1] is used below.
    // Given "--seed 7" over notes with a count of 40, the result has seed 7 and count 40; a
    // repeated option keeps its last value.
    if (options.size() < 2 || (options[0] != "--seed" && options[0] != "--count")) Refuse("bad option {}", options[0]);
    (options[0] == "--seed" ? notes.seed : notes.count) = ParseNumber(options[1]);
  }
  return notes;
}

// The answers that the largest grids cannot use, because none of their plain clues is readable in half a square.
std::vector<std::string> AnswersNeedingShorterClues(const Lexicon& lexicon, QSize largestGrid) {
  std::vector<std::string> answers;
  // An entry with only indirect clues is listed too, and so is one with no clues, as none_of is
  // true of an empty list.
  for (const auto& [answer, entry] : lexicon)
    if (std::ranges::none_of(entry.clues, [&](const LexiconClue& clue) {
          return !clue.isIndirect && ClueText::Fits(clue.text, true, largestGrid);
        }))
      answers.push_back(answer);
  return answers;
}

void Compose(const fs::path& folder, Arguments options) {
  const std::string text = Read(folder / "lexicon.txt");
  const Lexicon lexicon = At("lexicon.txt", [&] { return ParseLexicon(text); });
  // Bad options throw while the arguments are evaluated, before any composing starts.
  LanguageDraft language = ComposeLanguage(lexicon, NotesWithOptions(folder, options));
  PackLanguage(language, LanguageCode(folder));  // Nothing is overwritten with grids that the build would refuse.
  language.Save(folder);
  // Levels count from 0, so the last of 40 is level 39. Its size stands for the largest grid.
  const LevelPlan last = PlanLevel(language.notes.count - 1);
  fmt::print("{}\nNo plain clue short enough: {}\n", DescribeLanguage(language),
             fmt::join(AnswersNeedingShorterClues(lexicon, {last.width, last.height}), ", "));
}

void Measure(const fs::path& folder) {
  fmt::print("{}\n{}", LanguageCode(folder), DescribeClueSizes(LanguageDraft::Load(folder)));
}

void MeasureEach(Arguments folders) {
  for (const std::string_view folder : folders) At(folder, [&] { Measure(folder); });
}

// Every fault at once, for an author who mends them all before the next build.
void PrintFaults(std::string_view folder, const std::vector<std::string>& faults) {
  for (const std::string& fault : faults) fmt::print("{}: {}\n", folder, fault);
  // The total is printed even when it is 0, so each folder that was examined leaves a line. A
  // positive total throws nothing here, and the exit code does not reflect it.
  fmt::print("{}: {} faults\n", folder, faults.size());
}

// A syntax error in a grid or in the notes still throws from Load, so the full list appears once
// every file of the folder can be parsed.
void CheckEach(Arguments folders) {
  for (const std::string_view folder : folders)
    At(folder, [&] { PrintFaults(folder, ListFaults(LanguageDraft::Load(folder))); });
}

void LintEach(Arguments folders) {
  for (const std::string_view folder : folders)
    At(folder, [&] {
      // The formatted name is a temporary that PrintFaults sees through a string_view; it lives
      // until the whole call has ended.
      PrintFaults(fmt::format("{}: lexicon.txt", folder), LintLexicon(Read(fs::path(folder) / "lexicon.txt")));
    });
}

// Clues are measured in the type that the game sets them in, which must not be replaced by a look-alike.
void LoadClueType() {
  // The fonts must be loaded before the families are queried, or the clue font would be missed
  // unless the system had it installed.
  LoadFonts();
  if (!QFontDatabase::families().contains(ClueType::Family)) Refuse("the font {} is not installed", ClueType::Family);
}

// Sizes are tested before arguments[0] is read, so an empty command line reaches the usage text,
// which is reported as an error. Pack takes exactly two paths. For "compose <folder> --seed 7",
// subspan(2) leaves the option and its value.
void Run(Arguments arguments) {
  LoadClueType();
  if (arguments.size() == 3 && arguments[0] == "pack")
    return At(arguments[1], [&] { Pack(arguments[1], arguments[2]); });
  if (arguments.size() >= 2 && arguments[0] == "compose")
    return At(arguments[1], [&] { Compose(arguments[1], arguments.subspan(2)); });
  if (arguments.size() >= 2 && arguments[0] == "measure") return MeasureEach(arguments.subspan(1));
  if (arguments.size() >= 2 && arguments[0] == "check") return CheckEach(arguments.subspan(1));
  if (arguments.size() >= 2 && arguments[0] == "lint") return LintEach(arguments.subspan(1));
  Refuse("{}", Usage);
}

}  // namespace
}  // namespace quillory

int main(int argc, char** argv) {
  // Text is shaped without a window.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt picks its platform while this object is built, so the variable must be set before it, and
  // the font functions need the object to exist before Run. Qt also removes the options it knows
  // itself from argc and argv, so the commands see what is left.
  const QGuiApplication application(argc, argv);
  try {
    // Skips the program's name. The temporary vector lives until Run returns, which keeps the
    // spans made from it valid.
    quillory::Run(std::vector<std::string_view>(argv + 1, argv + argc));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
