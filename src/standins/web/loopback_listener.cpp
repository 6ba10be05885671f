#include "standins/web/loopback_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <list>
#include <semaphore>

#include <QByteArray>

#include "platform/crypto/random.h"
#include "platform/tasks/task_scope.h"

namespace quillory {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* Host = "127.0.0.1";
constexpr const char* AdmissionHeader = "Quillory-Local-Key";
// The largest that the game sends is a batch of analytics, which unpacks to a megabyte at most.
constexpr std::size_t MaxRequestSize = 2 << 20;
constexpr std::size_t MaxHeaderSize = 16 << 10;
constexpr std::size_t MaxHeaderLines = 64;
// The game writes its headers at once, so a client that takes longer to show its key is none of the game's.
constexpr Clock::duration HeaderPatience = 2s;
constexpr Clock::duration BodyPatience = 5s;
// Far below the usual limit of 1,024 open files, so that no other program can take the descriptors that the game
// needs for its files. Past it, the connection that has waited longest makes room.
constexpr std::size_t MaxWaiting = 128;
// Long enough for the game's headers to follow its connection, so that a flood of others cannot push it out first.
constexpr Clock::duration Protection = 50ms;
constexpr std::ptrdiff_t MaxServing = 64;

ServedRequest Convert(const httplib::Request& request) {
  const std::size_t mark = request.target.find('?');
  return {request.method, request.path, mark == std::string::npos ? "" : request.target.substr(mark + 1),
          HttpHeaders(request.headers.begin(), request.headers.end()), request.body};
}

int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<decltype(left)>(left, 0, 60'000));
}

bool Await(int socket, short events, Clock::time_point deadline) {
  pollfd watched{socket, events, 0};
  return ::poll(&watched, 1, MillisecondsUntil(deadline)) > 0;
}

// A connection whose headers were read before it was admitted: they are read again from here, and the rest of the
// request must come before its deadline.
class AdmittedStream final : public httplib::Stream {
 public:
  AdmittedStream(int socket, std::string received)
      : descriptor(socket), received(std::move(received)), deadline(Clock::now() + BodyPatience) {}

  bool is_readable() const override { return consumed < received.size() || Await(descriptor, POLLIN, deadline); }
  bool is_writable() const override { return Await(descriptor, POLLOUT, deadline); }

  ssize_t read(char* ptr, size_t size) override {
    if (consumed < received.size()) {
      const std::size_t count = received.copy(ptr, size, consumed);
      consumed += count;
      return static_cast<ssize_t>(count);
    }
    return is_readable() ? ::recv(descriptor, ptr, size, 0) : -1;
  }

  ssize_t write(const char* ptr, size_t size) override {
    ssize_t written = 0;
    while (std::cmp_less(written, size) && is_writable()) {
      const ssize_t sent = ::send(descriptor, ptr + written, size - written, MSG_NOSIGNAL);
      if (sent <= 0 && errno != EAGAIN) return -1;
      written += std::max<ssize_t>(sent, 0);
    }
    return std::cmp_equal(written, size) ? written : -1;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { ip = Host, port = 0; }
  void get_local_ip_and_port(std::string& ip, int& port) const override { ip = Host, port = 0; }
  socket_t socket() const override { return descriptor; }

 private:
  int descriptor;
  std::string received;
  std::size_t consumed = 0;
  Clock::time_point deadline;
};

struct Waiting {
  int socket;
  Clock::time_point arrived;
  std::string received;

  Clock::time_point Deadline() const { return arrived + HeaderPatience; }
};

enum class Verdict { Undecided, Admitted, Refused };

// Of a request's headers as received so far.
Verdict Judge(const std::string& received, const std::string& key) {
  const std::size_t end = received.find("\r\n\r\n");
  if (end == std::string::npos) return received.size() < MaxHeaderSize ? Verdict::Undecided : Verdict::Refused;
  const QList<QByteArray> lines = QByteArray::fromStdString(received.substr(0, end)).split('\n');
  if (std::cmp_greater(lines.size(), MaxHeaderLines + 1)) return Verdict::Refused;
  for (const QByteArray& line : lines) {
    const qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().compare(AdmissionHeader, Qt::CaseInsensitive) == 0)
      return line.mid(colon + 1).trimmed().toStdString() == key ? Verdict::Admitted : Verdict::Refused;
  }
  return Verdict::Refused;
}

}  // namespace

bool ServedConnection::WaitForHangUp(std::chrono::milliseconds limit) const {
  pollfd watched{socket, POLLRDHUP, 0};
  return poll(&watched, 1, static_cast<int>(limit.count())) > 0;
}

// One thread, the gate, accepts every connection at once, so that the kernel's queue never fills, and reads the
// headers of all that wait without a thread each. Only a request that carries the key goes on to a thread of its
// own, so another program can neither hold up the game's requests nor make it do any work.
class LoopbackListener::Server final : httplib::Server {
 public:
  explicit Server(Responder responder)
      : responder(std::move(responder)), key(QByteArray::fromStdString(RandomBytes(16)).toHex().toStdString()) {
    set_payload_max_length(MaxRequestSize);
    Get(".*", Handler(std::bind_front(&Server::Respond, this)));
    Post(".*", Handler(std::bind_front(&Server::Respond, this)));
    Listen();
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("The local services cannot start");
    gate = std::async(std::launch::async, [this] { Guard(); });
  }

  ~Server() override {
    CutConnections();
    Wake();
    gate.wait();
    for (std::future<void>& serving : running) serving.wait();
    ::close(listening);
    ::close(wake[0]);
    ::close(wake[1]);
  }

  int Port() const { return port; }
  const std::string& Key() const { return key; }

 private:
  void Listen() {
    listening = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    if (listening < 0 || ::bind(listening, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listening, SOMAXCONN) != 0 ||
        ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("No loopback port is free for the local services");
    port = ntohs(address.sin_port);
  }

  void Guard() {
    std::list<Waiting> waiting;
    std::list<std::pair<int, std::string>> admitted;
    Clock::time_point resume{};
    while (!stopping) {
      const bool accepting = resume <= Clock::now();
      std::vector<pollfd> watched{{accepting ? listening : -1, POLLIN, 0}, {wake[0], POLLIN, 0}};
      for (const Waiting& client : waiting) watched.push_back({client.socket, POLLIN, 0});
      int patience = waiting.empty() ? -1 : MillisecondsUntil(waiting.front().Deadline());
      if (!accepting)
        patience = patience < 0 ? MillisecondsUntil(resume) : std::min(patience, MillisecondsUntil(resume));
      ::poll(watched.data(), watched.size(), patience);
      char drained[64];
      while (::read(wake[0], drained, sizeof drained) > 0) {
      }
      Read(waiting, admitted, std::span(watched).subspan(2));
      for (const Clock::time_point now = Clock::now(); !waiting.empty() && waiting.front().Deadline() <= now;)
        Drop(waiting, waiting.begin());
      resume = Accept(waiting);
      Dispatch(admitted);
    }
    for (const Waiting& client : waiting) ::close(client.socket);
    for (const auto& [socket, received] : admitted) ::close(socket);
  }

  void Read(std::list<Waiting>& waiting, std::list<std::pair<int, std::string>>& admitted, std::span<pollfd> watched) {
    auto client = waiting.begin();
    for (const pollfd& polled : watched) {
      const auto current = client++;
      if (!polled.revents) continue;
      char buffer[4096];
      const ssize_t count = ::recv(current->socket, buffer, sizeof buffer, MSG_DONTWAIT);
      if (count <= 0 && !(count < 0 && errno == EAGAIN)) {
        Drop(waiting, current);
        continue;
      }
      current->received.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
      const Verdict verdict = Judge(current->received, key);
      if (verdict == Verdict::Admitted) {
        admitted.emplace_back(current->socket, std::move(current->received));
        waiting.erase(current);
      } else if (verdict == Verdict::Refused) {
        Drop(waiting, current);
      }
    }
  }

  static void Drop(std::list<Waiting>& waiting, std::list<Waiting>::iterator client) {
    ::close(client->socket);
    waiting.erase(client);
  }

  // Gives when to accept again. When every place is held by a connection too young to be judged, or the process has
  // no descriptor left, the others wait in the kernel's queue, which holds thousands, for a moment.
  Clock::time_point Accept(std::list<Waiting>& waiting) {
    for (;;) {
      if (waiting.size() >= MaxWaiting) {
        if (waiting.front().arrived + Protection > Clock::now()) return waiting.front().arrived + Protection;
        Drop(waiting, waiting.begin());
      }
      const int socket = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) return errno == EMFILE || errno == ENFILE ? Clock::now() + Protection : Clock::time_point{};
      // 0.5 ms for a reply rather than 43.
      const int noDelay = 1;
      ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
      waiting.push_back({socket, Clock::now(), {}});
    }
  }

  void Dispatch(std::list<std::pair<int, std::string>>& admitted) {
    running.remove_if(
        [](auto& serving) { return serving.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    while (!admitted.empty() && free.try_acquire()) {
      auto [socket, received] = std::move(admitted.front());
      admitted.pop_front();
      running.push_back(std::async(std::launch::async, [this, socket, received = std::move(received)]() mutable {
        Serve(socket, std::move(received));
      }));
    }
  }

  // Taken over from the library, which neither tells a handler its socket nor closes connections when it stops.
  void Serve(int socket, std::string received) {
    const ScopeGuard release([this] {
      free.release();
      Wake();
    });
    AdmittedStream stream(socket, std::move(received));
    bool closed = false;
    if (Admit(socket)) process_request(stream, true, closed, nullptr);
    const std::scoped_lock lock(mutex);
    sockets.erase(std::this_thread::get_id());
    ::close(socket);
  }

  void Wake() const { std::ignore = ::write(wake[1], "", 1); }

  bool Admit(int socket) {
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
    for (const auto& [thread, socket] : sockets) ::shutdown(socket, SHUT_RDWR);
  }

  void Respond(const httplib::Request& request, httplib::Response& response) {
    std::optional<HttpResponse> answer = responder(Convert(request), {CurrentSocket()});
    if (!answer) {
      ::shutdown(CurrentSocket(), SHUT_RDWR);
      return;
    }
    response.status = answer->status;
    response.body = std::move(answer->body);
    response.headers.insert(answer->headers.begin(), answer->headers.end());
  }

  const Responder responder;
  const std::string key;
  int port = 0;
  int listening = -1;
  int wake[2] = {-1, -1};
  std::mutex mutex;
  std::map<std::thread::id, socket_t> sockets;
  std::atomic<bool> stopping = false;
  std::counting_semaphore<> free{MaxServing};
  std::list<std::future<void>> running;
  std::future<void> gate;
};

LoopbackListener::LoopbackListener(Responder responder) : server(std::make_unique<Server>(std::move(responder))) {}

LoopbackListener::~LoopbackListener() = default;

std::string LoopbackListener::Address() const { return fmt::format("http://{}:{}", Host, server->Port()); }

HttpHeaders LoopbackListener::Admission() const { return {{AdmissionHeader, server->Key()}}; }

}  // namespace quillory
