#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "levels/grid_draft.h"

namespace quillory {

// What the player has already met in the earlier grids.
class SeriesHistory {
 public:
  struct Sighting {
    int level;
    std::string clue;
  };

  void Record(int level, const GridDraft& grid) {
    for (const DraftWord& word : grid.words) {
      sightings[word.answer].push_back({level, word.clue});
      byLevel[level].push_back(word.answer);
    }
  }

  // The answers of the levels from `first` on.
  std::vector<std::string_view> AnswersSince(int first) const {
    std::vector<std::string_view> answers;
    for (auto level = byLevel.lower_bound(first); level != byLevel.end(); ++level)
      answers.insert(answers.end(), level->second.begin(), level->second.end());
    return answers;
  }

  // The oldest first.
  const std::vector<Sighting>& Of(const std::string& answer) const {
    static const std::vector<Sighting> Never;
    const auto found = sightings.find(answer);
    return found == sightings.end() ? Never : found->second;
  }

 private:
  std::map<std::string, std::vector<Sighting>> sightings;
  std::map<int, std::vector<std::string>> byLevel;
};

}  // namespace quillory
