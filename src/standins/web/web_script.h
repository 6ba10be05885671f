#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "standins/web/loopback_listener.h"

namespace quillory {

// Makes the local web services misbehave, and remembers what they were asked. A rule holds for the next `times`
// requests whose path starts with its prefix; of several that match, the newest holds. Any thread may use it.
class WebScript {
 public:
  using BodyChange = std::function<std::string(const std::string&)>;

  static constexpr int Always = std::numeric_limits<int>::max();

  // These three keep the request from its service.
  void Answer(std::string prefix, HttpResponse response, int times = Always);
  void Fail(std::string prefix, int status, int times = Always) { Answer(std::move(prefix), {status}, times); }
  void CutConnection(std::string prefix, int times = Always) { Add({std::move(prefix), Action::Cut, times}); }
  // The service does its work, but the client never hears of it.
  void LoseReply(std::string prefix, int times = Always) { Add({std::move(prefix), Action::LoseReply, times}); }
  // The service does its work, and the client gets what `change` makes of the reply's body. Calls never overlap.
  void Garble(std::string prefix, BodyChange change);
  // Holds the request until its client gives up, or until `Restore` passes it on to its service.
  void Stall(std::string prefix, int times = Always) { Add({std::move(prefix), Action::Stall, times}); }
  // Ends the rules and the stalls at and below the prefix.
  void Restore(const std::string& prefix = "/");
  int StalledCount() const;

  // Nothing is remembered before this call.
  void Record();
  // In order of arrival, whatever became of them.
  std::vector<ServedRequest> Requests(const std::string& prefix = "/") const;

  // Plays the script around `service`. No response means a cut connection.
  std::optional<HttpResponse> Play(const ServedRequest& request, ServedConnection connection,
                                   const std::function<HttpResponse()>& service);

 private:
  enum class Action { Serve, Answer, Cut, LoseReply, Stall };

  struct Rule {
    std::string prefix;
    Action action = Action::Serve;
    int times = Always;
    HttpResponse response{};
    std::shared_ptr<BodyChange> change{};
  };

  void Add(Rule rule);
  Rule Receive(const ServedRequest& request);
  bool IsStalled(const ServedRequest& request) const;
  bool AwaitRelease(const ServedRequest& request, ServedConnection connection);

  mutable std::mutex mutex;
  std::vector<Rule> rules;
  std::set<const ServedRequest*> stalled;
  std::optional<std::vector<ServedRequest>> recorded;
};

}  // namespace quillory
