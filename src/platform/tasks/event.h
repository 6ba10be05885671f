#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quillory {

// Keeps one listener subscribed for as long as it lives. It may outlive its event.
class [[nodiscard]] Subscription {
 public:
  struct Link {
    bool active = true;
  };

  Subscription() = default;
  explicit Subscription(std::shared_ptr<Link> link) : link(std::move(link)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    Reset();
    link = std::move(other.link);
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() noexcept {
    if (const auto ended = std::move(link)) ended->active = false;
  }

 private:
  std::shared_ptr<Link> link;
};

// Calls its listeners in the order in which they subscribed. Main thread only.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Subscribe(std::function<void(const Args&...)> callback) {
    std::erase_if(listeners, [](const auto& listener) { return listener.expired(); });
    auto listener = std::make_shared<Listener>(Subscription::Link{}, std::move(callback));
    listeners.push_back(listener);
    return Subscription(std::move(listener));
  }

  // Works on a copy, so a listener may subscribe, unsubscribe or destroy the event itself.
  void Invoke(const Args&... args) const {
    for (const auto& entry : std::vector(listeners))
      if (const auto listener = entry.lock(); listener && listener->active) listener->callback(args...);
  }

 private:
  struct Listener : Subscription::Link {
    std::function<void(const Args&...)> callback;
  };

  std::vector<std::weak_ptr<Listener>> listeners;
};

}  // namespace quillory
