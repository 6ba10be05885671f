#pragma once

#include <filesystem>

namespace quillory {

// The root of the repository that the tests were built from.
std::filesystem::path SourceFolder();

}  // namespace quillory
