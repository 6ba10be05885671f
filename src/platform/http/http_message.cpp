/*
 * Finds a header by a linear scan that ignores case, and returns a copy of its value.
 */
#include "platform/http/http_message.h"

#include <QByteArrayView>

namespace quillory {

std::string HeaderValue(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [candidate, value] : headers)
    if (QByteArrayView(candidate).compare(QByteArrayView(name), Qt::CaseInsensitive) == 0) return value;
  return {};
}

}  // namespace quillory
