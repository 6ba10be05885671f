#include "platform/core/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/log.h"

namespace quillory {

InstanceLock::~InstanceLock() {
  if (descriptor >= 0) ::close(descriptor);
}

// Closed on exec, so that a program that the game starts, such as the link opener, cannot go on holding it.
bool InstanceLock::TryLock(const std::filesystem::path& path) {
  descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno == EWOULDBLOCK) return false;
  Log::Warning("The lock {} cannot be taken: {}", path.string(), std::strerror(errno));
  return true;
}

}  // namespace quillory
