#include "platform/core/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillory {

InstanceLock::~InstanceLock() {
  if (descriptor >= 0) ::close(descriptor);
}

// Closed on exec, so that a program that the game starts, such as the link opener, cannot go on holding it.
InstanceLock::Outcome InstanceLock::TryLock(const std::filesystem::path& folder) {
  descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return Outcome::Held;
  if (descriptor >= 0 && errno == EWOULDBLOCK) return Outcome::HeldByAnotherCopy;
  problem = std::strerror(errno);
  return Outcome::Unavailable;
}

}  // namespace quillory
