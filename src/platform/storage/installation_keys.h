#pragma once

#include <cstddef>
#include <string>

namespace quillory {

// Random bytes that are this installation's own: made at the first call and kept, owner-only, as `<name>.key` in the
// data folder and again as `<name>.last-good.key`. They are made afresh only when neither file holds them, and a key
// that did not come whole from its first file is logged with the file that served. When they cannot be kept, that is
// logged and they serve for this run alone.
std::string InstallationKey(const std::string& name, std::size_t size);

}  // namespace quillory
