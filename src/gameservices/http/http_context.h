#pragma once

#include <cstdint>
#include <string>

#include "platform/core/clock.h"
#include "platform/http/http_message.h"

namespace quillory {

// Headers or query pairs, in the order in which they are sent.
using HttpPairs = HttpHeaders;

inline constexpr const char* UserTokenHeaderName = "Vantor-UserToken";

struct HttpRequestContext {
  // A header given twice keeps its last value. A query name given twice throws `std::invalid_argument`.
  static HttpRequestContext Post(std::string url, std::string body, TimeSpan timeout, const HttpPairs& headers = {},
                                 const HttpPairs& queryString = {});
  static HttpRequestContext PostJson(std::string url, std::string body, TimeSpan timeout, HttpPairs headers = {},
                                     const HttpPairs& queryString = {});

  // With every token masked.
  std::string ToString() const;

  HttpMethod method = HttpMethod::Post;
  // The query is part of it.
  std::string url;
  std::string body;
  TimeSpan timeout{};
  HttpPairs customHeaders;
  // Escaped, as they stand in the address.
  HttpPairs customQueryString;
};

struct HttpResponseContext {
  const std::string& GetBodyAsString() const { return bytes; }
  // With every token masked.
  std::string ToString() const;

  std::string bytes;
  std::int64_t statusCode = 0;
  HttpPairs headers;
};

}  // namespace quillory
