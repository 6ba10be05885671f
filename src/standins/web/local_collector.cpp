/*
 * Takes uploads at `/v1/event` and answers with a status: 401 for a wrong key, 400 for a body that
 * does not unpack and verify, 200 otherwise.
 */
#include "standins/web/local_collector.h"

#include "analytics/logger/batch/batch_generated.h"
#include "analytics/logger/files/compression_helper.h"

namespace quillory {
namespace {

constexpr std::size_t MaxBatchSize = 1 << 20;

}  // namespace

std::optional<std::string> UnpackBatch(const std::string& body) {
  std::optional<std::string> buffer = Tarvex::CompressionHelper::Decompress(body, MaxBatchSize);
  if (!buffer) return std::nullopt;
  // The verifier reads `buffer` in place and checks its inner offsets against its size before
  // anyone follows them.
  flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(buffer->data()), buffer->size());
  return Vantor::Analytics::Data::VerifyBatchBuffer(verifier) ? buffer : std::nullopt;
}

void MountLocalCollector(LocalWebServer& server, std::string apiKey) {
  server.Mount("/v1/event", [apiKey = std::move(apiKey)](const ServedRequest& request) -> HttpResponse {
    if (request.Header("Api-Key") != apiKey) return {401, "Unknown key"};
    if (!UnpackBatch(request.body)) return {400, "Not a batch"};
    return {200};
  });
}

}  // namespace quillory
