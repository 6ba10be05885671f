#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/core/clock.h"

class QLocalServer;
class QWindow;

namespace quillory {

// How a second copy of the game, which must not run, hands the player to the copy that runs on the same data folder:
// it knocks on a local socket of that folder, which only the user who runs the game can reach, and the running copy
// brings its window to the front.
class RunningCopy {
 public:
  // Listens while it lives. A socket that cannot be had is logged and costs only the knock.
  RunningCopy(const std::filesystem::path& dataFolder, QWindow& window);
  ~RunningCopy();

  // True when the running copy heard it.
  static bool Knock(const std::filesystem::path& dataFolder);

 private:
  void BringToFront();

  QWindow& window;
  std::unique_ptr<QLocalServer> server;
  std::optional<Seconds> lastRaise;
};

}  // namespace quillory
