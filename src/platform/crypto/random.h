#pragma once

#include <cstddef>
#include <string>

// Chance from the system's secure source, fit for keys. Any thread may draw.
namespace quillory {

std::string RandomBytes(std::size_t count);
// Uniform in [from, to); `from` when the range is empty.
int RandomInt(int from, int to);
// Uniform in [0, 1).
double RandomFraction();
// Lower-case hexadecimal digits in groups of 8-4-4-4-12.
std::string NewGuid();

}  // namespace quillory
