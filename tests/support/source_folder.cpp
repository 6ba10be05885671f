/*
 * Returns the path that QUILLORY_SOURCE_FOLDER held at compile time.
 */
#include "support/source_folder.h"

namespace quillory {

std::filesystem::path SourceFolder() { return QUILLORY_SOURCE_FOLDER; }

}  // namespace quillory
