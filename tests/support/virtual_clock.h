#pragma once

#include <atomic>
#include <mutex>

#include "platform/core/clock.h"

namespace quillory {

// Time that moves only when a test says so. It starts on Wednesday 11 June 2025 at noon in Paris.
class VirtualClock final : public IClock {
 public:
  Seconds Steady() const override { return steady.load(); }
  DateTime Now() const override { return now; }
  std::string ZoneId() const override {
    const std::scoped_lock lock(mutex);
    return zone;
  }

  // Time passes, with or without frames.
  void Advance(TimeSpan span) {
    steady = steady.load() + span;
    now = now.load() + span;
  }
  // The device's clock is set; no time passes.
  void SetNow(DateTime instant) { now = instant; }
  void SetZone(std::string id) {
    const std::scoped_lock lock(mutex);
    zone = std::move(id);
  }

 private:
  std::atomic<TimeSpan> steady{};
  std::atomic<DateTime> now{std::chrono::sys_days(std::chrono::year(2025) / 6 / 11) + 10h};
  mutable std::mutex mutex;
  std::string zone = "Europe/Paris";
};

}  // namespace quillory
