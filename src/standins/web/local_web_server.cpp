/*
 * Puts the mounted services behind one listener. A request passes through the script first, which
 * may answer or cut it, and Route then looks for its handler.
 */
#include "standins/web/local_web_server.h"

#include "platform/core/log.h"

namespace quillory {

LocalWebServer::LocalWebServer() {
  tasks.Keep(Process::Current().onApplicationQuit.Subscribe([this] { listener.reset(); }));
}

void LocalWebServer::Mount(std::string pathPrefix, Handler handler) {
  const std::scoped_lock lock(mutex);
  mounts.emplace_back(std::move(pathPrefix), std::move(handler));
}

std::string LocalWebServer::Address() {
  if (!listener)
    listener.emplace([this](const ServedRequest& request, ServedConnection connection) {
      return script.Play(request, connection, [&] { return Route(request); });
    });
  return listener->Address();
}

HttpHeaders LocalWebServer::AdmissionTo(const std::string& url) {
  // The added slashes make the port match as a whole: a listener on port 4000 gives no key to a
  // URL on port 40001.
  if (!listener || !(url + '/').starts_with(listener->Address() + '/')) return {};
  return listener->Admission();
}

HttpResponse LocalWebServer::Route(const ServedRequest& request) {
  // Held while the handler runs, which keeps handlers from overlapping; a handler that calls Mount
  // would deadlock.
  const std::scoped_lock lock(mutex);
  try {
    for (const auto& [prefix, handler] : mounts)
      if (request.path.starts_with(prefix)) return handler(request);
    return {404};
  } catch (...) {
    Log::Exception(std::current_exception());
    return {500};
  }
}

}  // namespace quillory
