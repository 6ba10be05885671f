#pragma once

#include <string>

namespace quillory {

// Facts about the application and the machine it runs on, read once.
struct Device {
  static Device& Instance();

  Device();

  // Stable for this installation and derived from a secret of its own, so that nobody else on the machine can compute
  // it: anyone can read the machine's own id. Main thread only.
  std::string UniqueIdentifier() const;
  // The id that `key` gives `application`, in the form that every version has given it. Any thread.
  static std::string IdentifierFrom(const std::string& application, const std::string& key);
  // False only when the system knows that it has no network.
  bool IsInternetReachable() const;

  std::string applicationIdentifier = "org.example.quillory";
  std::string applicationVersion;
  std::string platform = "Linux";
  std::string operatingSystem;
  std::string model;
  // As in "fr-CA".
  std::string cultureName;
  int memoryMegabytes = 0;
  // Overrides what the system says of its network.
  bool offline = false;
};

}  // namespace quillory
