#pragma once

#include <filesystem>

namespace quillory {

// Keeps a second copy of the game off a data folder. The system releases the lock with its holder, so neither a crash
// nor whatever the file holds can keep a later copy out, and of two copies started at once exactly one gets it.
class InstanceLock {
 public:
  InstanceLock() = default;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  // False only while another copy holds it. Any other failure is logged, and the game runs unlocked as before.
  bool TryLock(const std::filesystem::path& path);

 private:
  int descriptor = -1;
};

}  // namespace quillory
