#include "analytics/logger/delivery/batch_uploader.h"

#include <QRandomGenerator>

#include "analytics/logger/batch/batch.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/http/http_client.h"
#include "platform/tasks/combinators.h"
#include "platform/tasks/worker.h"

namespace quillory::Tarvex {
namespace {

constexpr const char* PackageVersion = "1.0.9";
constexpr Seconds UploadTimeout = 30s;

Task<HttpResponse> TimeOut() {
  co_await DelayRealTime(UploadTimeout);
  throw HttpTransferException("Request timeout");
}

}  // namespace

// An outage fails every upload until it ends, so only its first failure is told, and then its end.
void BatchUploader::LogError(int status, std::string_view error) const {
  const bool serverTimedOut = status == 408 || status == 504;
  if (!serverTimedOut && !std::exchange(failing, true)) Log::Exception("[Tarvex] - Upload failed {} {}", status, error);
}

void BatchUploader::LogSuccess() const {
  if (std::exchange(failing, false)) Log::Info("[Tarvex] - Upload - The collector takes the batches again");
}

BatchUploader::BatchUploader(Collector collector, FileHelper files)
    : collector(std::move(collector)),
      files(std::move(files)),
      hash(QRandomGenerator::global()->bounded(std::numeric_limits<int>::max())) {}

Task<bool> BatchUploader::Send(Upload upload, CancellationToken token) const {
  const std::filesystem::path path = files.GetBinaryFilePath(upload.batch);
  if (!co_await UploadPost(MakeRequest(std::move(upload)), token)) co_return false;
  co_await RunOnWorker([path] {
    if (std::filesystem::is_regular_file(path)) std::filesystem::remove(path);
  });
  co_return true;
}

HttpRequest BatchUploader::MakeRequest(Upload upload) const {
  return {.method = HttpMethod::Post,
          .url = fmt::format("{}/v1/event?b={}&h={}{}", collector.address, upload.batch.index, hash,
                             upload.isImmediate ? "&f=1" : ""),
          .headers = {{"Content-Type", "application/octet-stream"},
                      {"Api-Key", collector.apiKey},
                      {"App-Version", Device::Instance().applicationVersion},
                      {"Schema-Version", VersionText(upload.batch.schema)},
                      {"tarvex-version", PackageVersion},
                      {"Ts", std::to_string(ToTs(Calendar::Now()))}},
          .body = std::move(upload.bytes)};
}

Task<bool> BatchUploader::UploadPost(HttpRequest request, CancellationToken token) const {
  try {
    const HttpResponse response = co_await FirstOf(HttpClient::Instance().Send(std::move(request), token), TimeOut());
    if (response.status / 100 == 2) {
      LogSuccess();
      co_return true;
    }
    const bool told = failing;
    LogError(response.status, "Unexpected status");
    if (!collector.isProductionMode && !told) Log::Error("[Tarvex] - Upload - Error {}", response.status);
  } catch (const OperationCanceledException&) {
    co_return false;  // A pause is no failure.
  } catch (const HttpTransferException& failure) {
    LogError(failure.status, failure.what());
  } catch (const std::exception& failure) {
    if (!std::exchange(failing, true)) Log::Error("[Tarvex] - Upload - Failed with exception {}", failure.what());
  }
  co_return false;
}

}  // namespace quillory::Tarvex
