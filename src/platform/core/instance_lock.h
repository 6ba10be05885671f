#pragma once

#include <filesystem>
#include <string>

namespace quillory {

// Keeps a second copy of the game off a data folder. It locks the folder itself, which opens whatever it holds, and
// the system releases the lock with its holder, so neither a crash nor a stray file can keep a later copy out, and of
// two copies started at once exactly one gets it.
class InstanceLock {
 public:
  enum class Outcome { Held, HeldByAnotherCopy, Unavailable };

  InstanceLock() = default;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  Outcome TryLock(const std::filesystem::path& folder);
  // Why the lock is unavailable.
  const std::string& Problem() const { return problem; }

 private:
  int descriptor = -1;
  std::string problem;
};

}  // namespace quillory
