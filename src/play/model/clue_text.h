#pragma once

#include <string>

#include "play/model/format/utf16.h"

namespace quillory {

// A clue as it reads outside its square, where its words need not be broken.
inline std::string WithoutSoftHyphens(const std::string& clue) {
  std::u16string units = ToUtf16(clue);
  std::erase(units, u'\u00AD');
  return ToUtf8(units);
}

}  // namespace quillory
