/*
 * Loads and saves a language folder: its design notes and its numbered grids. Load reads the notes
 * first and then as many grids as there are text files, numbered from 0. Save works the other way,
 * writes just the grid files whose text differs, and uses that difference to decide whether the
 * version goes up.
 */
#include "levels/language_draft.h"

#include <algorithm>

#include "levels/source_text.h"

namespace quillory {
namespace {

using namespace SourceText;
namespace fs = std::filesystem;

void ParseNote(std::string_view line, DesignNotes& notes) {
  const std::string_view key = TakeWord(line);
  if (key == "version:") {
    notes.version = ParseNumber(line);
  } else if (key == "first-dash:") {
    // The number must be taken first, as the rest of the line is then the answer.
    notes.firstDashGrid = ParseNumber(TakeWord(line));
    notes.firstDashAnswer = line;
  } else if (key == "seed:") {
    notes.seed = ParseNumber(line);
  } else if (key == "count:") {
    notes.count = ParseNumber(line);
  } else if (key == "first-word:") {
    notes.firstWord = line;
  } else {
    Refuse("unknown key \"{}\"", key);
  }
}

// Counting the files, rather than reading up to the first gap, makes a misnumbered grid an error.
int CountGridFiles(const fs::path& folder) {
  // With 000, 001 and 003 present the count is 3, so loading asks for 002 and fails there.
  const auto isGrid = [](const fs::directory_entry& entry) { return entry.path().extension() == ".txt"; };
  return static_cast<int>(std::ranges::count_if(fs::directory_iterator(folder / "grids"), isGrid));
}

template <typename Document>
Document LoadFile(const fs::path& folder, std::string_view file) {
  const std::string text = Read(folder / file);
  return At(file, [&] { return Document::Parse(text); });
}

// The result tells Save whether the file is new or different.
bool WriteIfChanged(const fs::path& file, std::string_view text) {
  if (fs::exists(file) && Read(file) == text) return false;
  Write(file, text);
  return true;
}

}  // namespace

// A key that is absent keeps its default from DesignNotes, and one given twice keeps its last
// value.
DesignNotes DesignNotes::Parse(std::string_view text) {
  DesignNotes notes;
  for (const std::string_view line : Split(text, '\n')) ParseNote(line, notes);
  return notes;
}

std::string DesignNotes::ToText() const {
  std::string text = fmt::format("version: {}\n", version);
  if (!firstDashAnswer.empty()) text += fmt::format("first-dash: {:03} {}\n", firstDashGrid, firstDashAnswer);
  text += fmt::format("\nseed: {}\ncount: {}\n", seed, count);
  if (!firstWord.empty()) text += fmt::format("first-word: {}\n", firstWord);
  return text;
}

std::string LanguageDraft::GridFile(int index) { return fmt::format("grids/{:03}.txt", index); }

LanguageDraft LanguageDraft::Load(const fs::path& folder) {
  LanguageDraft language{LoadFile<DesignNotes>(folder, NotesFile), {}};
  for (int index = 0, count = CountGridFiles(folder); index < count; ++index)
    language.grids.push_back(LoadFile<GridDraft>(folder, GridFile(index)));
  return language;
}

// After the loop, index is the first unused number, and files are removed from there until one is
// missing: saving 30 grids over 32 removes 030 and 031 and stops at 032.
void LanguageDraft::Save(const fs::path& folder) {
  bool hasChanged = false;
  int index = 0;
  for (const GridDraft& grid : grids) hasChanged |= WriteIfChanged(folder / GridFile(index++), grid.ToText());
  while (fs::remove(folder / GridFile(index++))) hasChanged = true;
  // The version rises by one however many grids changed. The notes are written in either case,
  // since the seed or count may differ while the grids do not.
  if (hasChanged) ++notes.version;
  Write(folder / NotesFile, notes.ToText());
}

}  // namespace quillory
