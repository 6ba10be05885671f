#pragma once

#include "common/io/io_service.h"

// The file services of the game. Both live as long as the process.
namespace quillory::IoServiceProvider {

// For the caches of the web services: keyed by the settings `cacheKey` and `cacheIv`, or else by this installation.
IoService& ForCaches();
// For any other file, under a key of its own.
IoService& Shared();

// The place of a file in the data folder.
std::filesystem::path GetPath(const std::filesystem::path& fileName);

}  // namespace quillory::IoServiceProvider
