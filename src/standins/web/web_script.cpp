/*
 * Plays the newest matching rule around each request. Receive records the request, uses up one
 * turn of the rule and returns a copy, on which Play then acts. One mutex guards all the state,
 * but it is free while a service runs or a stall waits, so Restore can get in.
 */
#include "standins/web/web_script.h"

#include <algorithm>

namespace quillory {

void WebScript::Answer(std::string prefix, HttpResponse response, int times) {
  Add({std::move(prefix), Action::Answer, times, std::move(response)});
}

void WebScript::Garble(std::string prefix, BodyChange change) {
  // The action stays Serve and `times` stays Always, so the service still runs for each request
  // that takes this rule.
  Add({.prefix = std::move(prefix), .change = std::make_shared<BodyChange>(std::move(change))});
}

void WebScript::Add(Rule rule) {
  const std::scoped_lock lock(mutex);
  // Receive takes the first match, so the front is the place of the newest rule.
  rules.insert(rules.begin(), std::move(rule));
}

void WebScript::Restore(const std::string& prefix) {
  const std::scoped_lock lock(mutex);
  // Restoring `/User` ends a rule on `/User/Login`, but not one on `/`.
  std::erase_if(rules, [&](const Rule& rule) { return rule.prefix.starts_with(prefix); });
  // Leaving this set is what tells AwaitRelease to let a request go on.
  std::erase_if(stalled, [&](const ServedRequest* request) { return request->path.starts_with(prefix); });
}

int WebScript::StalledCount() const {
  const std::scoped_lock lock(mutex);
  return static_cast<int>(stalled.size());
}

void WebScript::Record() {
  const std::scoped_lock lock(mutex);
  if (!recorded) recorded.emplace();
}

std::vector<ServedRequest> WebScript::Requests(const std::string& prefix) const {
  const std::scoped_lock lock(mutex);
  if (!recorded) throw std::logic_error("The requests are not being recorded");
  std::vector<ServedRequest> matching = *recorded;
  std::erase_if(matching, [&](const ServedRequest& request) { return !request.path.starts_with(prefix); });
  return matching;
}

std::optional<HttpResponse> WebScript::Play(const ServedRequest& request, ServedConnection connection,
                                            const std::function<HttpResponse()>& service) {
  const Rule rule = Receive(request);
  if (rule.action == Action::Answer) return rule.response;
  if (rule.action == Action::Cut) return std::nullopt;
  if (rule.action == Action::Stall && !AwaitRelease(request, connection)) return std::nullopt;
  HttpResponse response = service();
  if (rule.action == Action::LoseReply) return std::nullopt;
  // Keeps calls of `change` from overlapping; one that calls back into the script would deadlock.
  const std::scoped_lock lock(mutex);
  if (rule.change) response.body = (*rule.change)(response.body);
  return response;
}

WebScript::Rule WebScript::Receive(const ServedRequest& request) {
  const std::scoped_lock lock(mutex);
  if (recorded) recorded->push_back(request);
  const auto rule = std::ranges::find_if(
      rules, [&](const Rule& candidate) { return candidate.times > 0 && request.path.starts_with(candidate.prefix); });
  if (rule == rules.end()) return {};
  // A rule at 0 stays in the list but no longer matches, so an older one takes over.
  --rule->times;
  // Marked under the same lock as the match, so a Restore cannot fall between the two.
  if (rule->action == Action::Stall) stalled.insert(&request);
  return *rule;
}

bool WebScript::IsStalled(const ServedRequest& request) const {
  const std::scoped_lock lock(mutex);
  return stalled.contains(&request);
}

bool WebScript::AwaitRelease(const ServedRequest& request, ServedConnection connection) {
  bool hungUp = false;
  while (!hungUp && IsStalled(request)) hungUp = connection.WaitForHangUp(std::chrono::milliseconds(2));
  const std::scoped_lock lock(mutex);
  // After a hang-up the request is still in the set, and its pointer must go before the request
  // does.
  stalled.erase(&request);
  return !hungUp;
}

}  // namespace quillory
