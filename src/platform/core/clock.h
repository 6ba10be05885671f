#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace quillory {

using namespace std::chrono_literals;

// Game and animation time.
using Seconds = std::chrono::duration<double>;
// Calendar time, in microseconds so that year 1 fits.
using TimeSpan = std::chrono::microseconds;
using DateTime = std::chrono::sys_time<TimeSpan>;

inline constexpr DateTime MinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

// The source of all time. Any thread may read it.
class IClock {
 public:
  virtual ~IClock() = default;
  // Never goes back; its zero means nothing.
  virtual Seconds Steady() const = 0;
  virtual DateTime Now() const = 0;
  // The IANA name of the local zone, or empty for the system's own.
  virtual std::string ZoneId() const = 0;
};

class SystemClock final : public IClock {
 public:
  Seconds Steady() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
  DateTime Now() const override { return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()); }
  std::string ZoneId() const override { return {}; }
};

// A `DateTime` is an instant; these read it on the device's wall clock and calendar.
namespace Calendar {

DateTime Now();
std::chrono::year_month_day LocalDate(DateTime instant);
// The given time on the wall clock of the instant's local day.
DateTime AtLocalTime(DateTime instant, std::chrono::minutes timeOfDay);
DateTime StartOfDay(DateTime instant);
// Calendar days: the wall-clock time stays the same across a daylight-saving change.
DateTime AddDays(DateTime instant, int days);
std::chrono::seconds UtcOffset(DateTime instant);

// As in "2024-05-03T00:00:00.0000000+02:00".
std::string ToRoundTripText(DateTime instant);
// Reads ISO 8601, as local time when it has no offset. Throws `std::invalid_argument` for anything else.
DateTime Parse(std::string_view text);

}  // namespace Calendar
}  // namespace quillory
