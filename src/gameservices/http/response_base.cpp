/*
 * Opens a reply's envelope, turning an error status into an exception.
 */
#include "gameservices/http/response_base.h"

#include <fmt/format.h>

namespace quillory {

ResponseErrorException::ResponseErrorException(ResponseBaseStatus status)
    : std::runtime_error(
          fmt::format("Received error from server. Status: {} ({})", EnumName(status), std::to_underlying(status))),
      status(status) {}

JsonReader ResponseBase::Open(const HttpResponseContext& response) {
  const JsonReader envelope = JsonReader::Parse(response.GetBodyAsString());
  // A missing or null status reads as 0, which is not `Ok` and so counts as an error. It is
  // checked before "r", which an error reply may lack.
  if (const auto status = envelope.GetOrDefault<ResponseBaseStatus>("s"); IsError(status))
    throw ResponseErrorException(status);
  return envelope.Member("r");
}

}  // namespace quillory
