#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/http/http_message.h"

namespace quillory {

struct ServedRequest {
  std::string method;
  std::string path;
  // As it was sent, without the question mark.
  std::string query;
  HttpHeaders headers;
  std::string body;

  std::string Header(std::string_view name) const { return HeaderValue(headers, name); }
};

// The connection over which a request came.
struct ServedConnection {
  // True as soon as the client has hung up or the listener stops.
  bool WaitForHangUp(std::chrono::milliseconds limit) const;

  int socket;
};

// Speaks HTTP on a free loopback port while it lives, to those who show its key. Each connection carries one request
// and has its own thread, and a few dozen are served at a time; the others wait their turn.
class LoopbackListener {
 public:
  // Without a response the connection is cut.
  using Responder = std::function<std::optional<HttpResponse>(const ServedRequest&, ServedConnection)>;

  // Throws `std::runtime_error` when no port can be had.
  explicit LoopbackListener(Responder responder);
  // Cuts the open connections and waits for their threads.
  ~LoopbackListener();

  std::string Address() const;
  // The headers that a request must carry to be served: a key made afresh for each listener and never stored, so that
  // no other program can have it.
  HttpHeaders Admission() const;

 private:
  class Server;

  std::unique_ptr<Server> server;
};

}  // namespace quillory
