#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "levels/grid_draft.h"

namespace quillory {

// A language's design.txt.
struct DesignNotes {
  int version = 0;
  int firstDashGrid = 0;
  std::string firstDashAnswer{};  // Empty when the language has no first-dash clue.
  // What the grids were composed with.
  int seed = 1;
  int count = 0;
  std::string firstWord{};  // The answer that the tutorial teaches; when empty, any of four letters.

  static DesignNotes Parse(std::string_view text);
  std::string ToText() const;
};

// The folder levels/<code>/, apart from its lexicon.
struct LanguageDraft {
  static constexpr std::string_view NotesFile = "design.txt";
  static std::string GridFile(int index);

  DesignNotes notes;
  std::vector<GridDraft> grids;

  // Errors name the file, relative to `folder`.
  static LanguageDraft Load(const std::filesystem::path& folder);
  // Replaces the folder's grids, and raises the version if that changed any, so that stale saved games are dropped.
  void Save(const std::filesystem::path& folder);
};

}  // namespace quillory
