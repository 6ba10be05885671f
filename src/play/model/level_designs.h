#pragma once

#include <future>
#include <string>

#include "play/model/format/level_design.h"

namespace quillory {

// The level design of a language, parsed once for as long as its text stays the same: a pack is a hundred kilobytes
// of JSON. The first can be read ahead, on a thread of its own, while the start-up does other work.
class LevelDesigns {
 public:
  static LevelDesigns& Instance();

  void ReadAhead(const std::string& localeCode) { Parse(localeCode, std::launch::async); }
  // Waits for a reading ahead. Throws std::runtime_error when the design is missing or damaged.
  const GameConfigAsset& Get(const std::string& localeCode) { return Parse(localeCode, std::launch::deferred).get(); }

 private:
  const std::shared_future<GameConfigAsset>& Parse(const std::string& localeCode, std::launch policy);

  std::string text;
  std::shared_future<GameConfigAsset> design;
};

}  // namespace quillory
