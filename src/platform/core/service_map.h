#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace quillory {

// Holds one service per type and destroys them youngest first, so each outlives those that were built on it.
// Main thread only.
class ServiceMap {
 public:
  ServiceMap() = default;
  ServiceMap(const ServiceMap&) = delete;
  ServiceMap& operator=(const ServiceMap&) = delete;
  ~ServiceMap() { DestroyServices(); }

  // The one `T`: what was installed, or else a new one.
  template <class T>
  T& Get() {
    if (T* service = Find<T>()) return *service;
    if constexpr (std::is_default_constructible_v<T>)
      return Install<T>(std::make_shared<T>());
    else
      throw std::logic_error(std::string("No service is installed for ") + typeid(T).name());
  }

  // Null until there is one.
  template <class T>
  T* Find() const {
    for (auto slot = entries.rbegin(); slot != entries.rend(); ++slot)
      if (slot->type == typeid(T)) return static_cast<T*>(slot->service.get());
    return nullptr;
  }

  // Makes `service` the answer of `Get<T>` from now on.
  template <class T>
  T& Install(std::shared_ptr<T> service) {
    entries.push_back({typeid(T), service});
    return *service;
  }

 protected:
  void DestroyServices() {
    while (!entries.empty()) {
      const Entry youngest = std::move(entries.back());
      entries.pop_back();
    }
  }

 private:
  struct Entry {
    std::type_index type;
    std::shared_ptr<void> service;
  };

  std::vector<Entry> entries;
};

}  // namespace quillory
