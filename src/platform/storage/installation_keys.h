#pragma once

#include <cstddef>
#include <string>

namespace quillory {

// Random bytes that are this installation's own: made at the first call and kept, owner-only, as `<name>.key` in the
// data folder. When they cannot be kept, that is logged and they serve for this run alone.
std::string InstallationKey(const std::string& name, std::size_t size);

}  // namespace quillory
