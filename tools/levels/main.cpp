#include <cstdlib>
#include <span>

#include "levels/compose/composer.h"
#include "levels/pack.h"
#include "levels/source_text.h"

namespace quillory {
namespace {

using namespace SourceText;
using Arguments = std::span<const std::string_view>;
namespace fs = std::filesystem;

constexpr std::string_view Usage = R"(Usage:
  quillory-levels pack <language folder> <output.json>
  quillory-levels compose <language folder> [--seed N] [--count N])";

std::string LanguageCode(const fs::path& folder) { return fs::canonical(folder).filename().string(); }

void Pack(const fs::path& folder, const fs::path& output) {
  Write(output, PackLanguage(LanguageDraft::Load(folder), LanguageCode(folder)).ToJson());
}

// What is not given on the command line stays as it was last time.
DesignNotes NotesWithOptions(const fs::path& folder, Arguments options) {
  const fs::path file = folder / LanguageDraft::NotesFile;
  DesignNotes notes = fs::exists(file) ? DesignNotes::Parse(Read(file)) : DesignNotes{};
  for (; !options.empty(); options = options.subspan(2)) {
    if (options.size() < 2 || (options[0] != "--seed" && options[0] != "--count")) Refuse("bad option {}", options[0]);
    (options[0] == "--seed" ? notes.seed : notes.count) = ParseNumber(options[1]);
  }
  return notes;
}

void Compose(const fs::path& folder, Arguments options) {
  const Lexicon lexicon = ParseLexicon(Read(folder / "lexicon.txt"));
  LanguageDraft language = ComposeLanguage(lexicon, NotesWithOptions(folder, options));
  PackLanguage(language, LanguageCode(folder));  // Nothing is overwritten with grids that the build would refuse.
  language.Save(folder);
  fmt::print("{}\n", DescribeLanguage(language));
}

void Run(Arguments arguments) {
  if (arguments.size() == 3 && arguments[0] == "pack")
    return At(arguments[1], [&] { Pack(arguments[1], arguments[2]); });
  if (arguments.size() >= 2 && arguments[0] == "compose")
    return At(arguments[1], [&] { Compose(arguments[1], arguments.subspan(2)); });
  Refuse("{}", Usage);
}

}  // namespace
}  // namespace quillory

int main(int argc, char** argv) {
  try {
    quillory::Run(std::vector<std::string_view>(argv + 1, argv + argc));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
