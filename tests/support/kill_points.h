#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/driver.h"

namespace quillory {

// What a kill during some work can leave of the preferences: the file as it was before, and as each write left it.
// It listens from its construction to its end.
class KillPoints {
 public:
  explicit KillPoints(Driver& game);
  ~KillPoints();

  int Writes() const { return static_cast<int>(files.size()) - 1; }

  // Starts the program again from each of those files alone, with no copy beside it, and reads the keys there. Each
  // reading must be the one before the work or the one after it, and the two must differ. The program then goes on
  // from the last file, without a window.
  void ExpectEachWholeOrNotBegun(const std::vector<std::string>& keys);

 private:
  using Reading = std::vector<std::optional<std::string>>;

  Reading Restart(const std::string& file, const std::vector<std::string>& keys);

  Driver& game;
  std::vector<std::string> files;
};

}  // namespace quillory
