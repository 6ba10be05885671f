#pragma once

#include <optional>
#include <string>

namespace quillory {

// A score that the game has granted and that the backlog does not hold yet. It is kept in the preferences, so that the
// game can save it in the same write as what earned it.
namespace RecordedScore {

struct Entry {
  // Names the keys under which the backlog takes it, one for each season.
  std::string id;
  int score = 0;
};

// Adds to what waits, under the id that it already has. The caller saves, or its batch does.
void Add(int score);
std::optional<Entry> Get();
// Replaces what waits, or forgets it, and saves.
void Set(std::optional<Entry> entry);

}  // namespace RecordedScore
}  // namespace quillory
