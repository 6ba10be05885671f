#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillory {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The first value under that name, whatever its case, or an empty text.
std::string HeaderValue(const HttpHeaders& headers, std::string_view name);

enum class HttpMethod { Get, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Post;
  // Already escaped.
  std::string url;
  HttpHeaders headers;
  std::string body;
};

struct HttpResponse {
  int status = 200;
  std::string body{};
  HttpHeaders headers{};
};

// A transfer that failed, or was answered with a status of 400 or above. The message holds no header and no body.
class HttpTransferException : public std::runtime_error {
 public:
  explicit HttpTransferException(const std::string& message, int status = 0, std::string responseText = {})
      : std::runtime_error(message), status(status), responseText(std::move(responseText)) {}

  // Zero when no whole reply came.
  int status;
  std::string responseText;
};

}  // namespace quillory
