#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/process.h"
#include "platform/http/endpoints.h"
#include "standins/web/web_script.h"

namespace quillory {

// Hosts the local web services on a loopback port. It starts when its address is first asked for, and stops when the
// process quits, before any service is destroyed.
class LocalWebServer final : public ILocalWebHost, ProcessService {
 public:
  // Runs on a thread of the server, never two at a time. A failure is logged and answered with 500.
  using Handler = std::function<HttpResponse(const ServedRequest&)>;

  static LocalWebServer& Instance() { return Process::Current().Get<LocalWebServer>(); }

  LocalWebServer();

  // Hands the requests whose path starts with the prefix to the handler. The first mount that matches is taken.
  void Mount(std::string pathPrefix, Handler handler);
  std::string Address() override;
  HttpHeaders AdmissionTo(const std::string& url) override;
  WebScript& Script() { return script; }

 private:
  HttpResponse Route(const ServedRequest& request);

  std::mutex mutex;
  std::vector<std::pair<std::string, Handler>> mounts;
  WebScript script;
  std::optional<LoopbackListener> listener;
};

}  // namespace quillory
