#include "standins/web/loopback_listener.h"

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

#include <future>
#include <semaphore>

#include "platform/tasks/task_scope.h"

namespace quillory {
namespace {

constexpr const char* Host = "127.0.0.1";
constexpr std::size_t MaxRequestSize = 16 << 20;
constexpr time_t PatienceSeconds = 5;
constexpr std::ptrdiff_t MaxConnections = 64;

// No thread idles, and a stalled request holds up no other. Past the bound, which is far below the usual limit of
// 1,024 open files, the listener waits and connections queue in the kernel, where they use none of the game's.
class BoundedThreadPerConnection final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> job) override {
    free.acquire();
    running.remove_if(
        [](auto& thread) { return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    running.push_back(std::async(std::launch::async, [this, job = std::move(job)] {
      const ScopeGuard release([this] { free.release(); });
      job();
    }));
  }
  void shutdown() override { running.clear(); }

 private:
  std::counting_semaphore<> free{MaxConnections};
  std::list<std::future<void>> running;
};

ServedRequest Convert(const httplib::Request& request) {
  const std::size_t mark = request.target.find('?');
  return {request.method, request.path, mark == std::string::npos ? "" : request.target.substr(mark + 1),
          HttpHeaders(request.headers.begin(), request.headers.end()), request.body};
}

}  // namespace

bool ServedConnection::WaitForHangUp(std::chrono::milliseconds limit) const {
  pollfd watched{socket, POLLRDHUP, 0};
  return poll(&watched, 1, static_cast<int>(limit.count())) > 0;
}

class LoopbackListener::Server final : httplib::Server {
 public:
  explicit Server(Responder responder) : responder(std::move(responder)) {
    new_task_queue = [] { return new BoundedThreadPerConnection; };
    set_tcp_nodelay(true);
    // The default options would let another program share the port.
    set_socket_options([](socket_t) {});
    set_payload_max_length(MaxRequestSize);
    Get(".*", Handler(std::bind_front(&Server::Respond, this)));
    Post(".*", Handler(std::bind_front(&Server::Respond, this)));
    port = bind_to_any_port(Host);
    if (port <= 0) throw std::runtime_error("No loopback port is free for the local services");
    listening = std::async(std::launch::async, [this] { listen_after_bind(); });
  }

  ~Server() override {
    CutConnections();
    // A stop is overlooked until the thread has begun to listen.
    while (!is_running() && listening.wait_for(std::chrono::microseconds(50)) != std::future_status::ready) {
    }
    stop();
    listening.wait();
  }

  int Port() const { return port; }

 private:
  // Taken over from the library, which neither tells a handler its socket nor closes connections when it stops.
  bool process_and_close_socket(socket_t socket) override {
    const auto serve = [this](httplib::Stream& stream) {
      bool closed = false;
      return process_request(stream, true, closed, nullptr);
    };
    const bool served =
        Admit(socket) && httplib::detail::process_client_socket(socket, PatienceSeconds, 0, PatienceSeconds, 0, serve);
    const std::scoped_lock lock(mutex);
    sockets.erase(std::this_thread::get_id());
    close(socket);
    return served;
  }

  bool Admit(socket_t socket) {
    const std::scoped_lock lock(mutex);
    sockets[std::this_thread::get_id()] = socket;
    return !stopping;
  }

  socket_t CurrentSocket() {
    const std::scoped_lock lock(mutex);
    return sockets.at(std::this_thread::get_id());
  }

  void CutConnections() {
    const std::scoped_lock lock(mutex);
    stopping = true;
    for (const auto& [thread, socket] : sockets) shutdown(socket, SHUT_RDWR);
  }

  void Respond(const httplib::Request& request, httplib::Response& response) {
    std::optional<HttpResponse> answer = responder(Convert(request), {CurrentSocket()});
    if (!answer) {
      shutdown(CurrentSocket(), SHUT_RDWR);
      return;
    }
    response.status = answer->status;
    response.body = std::move(answer->body);
    response.headers.insert(answer->headers.begin(), answer->headers.end());
  }

  const Responder responder;
  int port = 0;
  std::mutex mutex;
  std::map<std::thread::id, socket_t> sockets;
  bool stopping = false;
  std::future<void> listening;
};

LoopbackListener::LoopbackListener(Responder responder) : server(std::make_unique<Server>(std::move(responder))) {}

LoopbackListener::~LoopbackListener() = default;

std::string LoopbackListener::Address() const { return fmt::format("http://{}:{}", Host, server->Port()); }

}  // namespace quillory
