#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// Whole files in and out. Failures throw `std::filesystem::filesystem_error`. Any thread may call these.
namespace quillory::Files {

std::string Read(const std::filesystem::path& path);
// Replaces the file in one step and makes it the owner's alone; a failure leaves the previous content whole.
void WriteAtomically(const std::filesystem::path& path, std::string_view content);
// Moves a damaged file out of the way without replacing an earlier one, and logs the reason. Never throws.
void SetAside(const std::filesystem::path& path, std::string_view reason);

}  // namespace quillory::Files
