/*
 * Converts between instants and the wall clock of the zone that the process's clock names, with Qt
 * supplying the zone rules. Instants become local through `ToLocal`, and wall-clock times become
 * instants again through `Resolve`. Qt counts in milliseconds, so `AddDays` and `Parse` carry the
 * finer digits past it and add them at the end. Zone lookups need a running `Process`.
 */
#include "platform/core/clock.h"

#include <fmt/format.h>

#include <stdexcept>

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include "platform/core/process.h"

namespace quillory::Calendar {
namespace {

using std::chrono::milliseconds;

// Building a zone reads its file, and the day features ask every frame.
const QTimeZone& LocalZone() {
  // An empty id stands for the system's zone, so the two start in step and a clock without an id
  // never rebuilds. Each thread keeps its own pair, which spares a lock.
  thread_local std::string knownId;
  thread_local QTimeZone zone = QTimeZone::systemTimeZone();
  if (std::string id = Process::Current().Clock().ZoneId(); id != knownId) {
    zone = id.empty() ? QTimeZone::systemTimeZone() : QTimeZone(QByteArray::fromStdString(id));
    knownId = std::move(id);
  }
  return zone;
}

QDateTime ToLocal(DateTime instant) {
  return QDateTime::fromMSecsSinceEpoch(std::chrono::floor<milliseconds>(instant).time_since_epoch().count(),
                                        LocalZone());
}

DateTime FromQt(const QDateTime& time) { return DateTime(milliseconds(time.toMSecsSinceEpoch())); }

// A wall-clock time that a daylight-saving change skips falls just after the gap.
DateTime Resolve(QDate date, QTime time) {
  const QDateTime local(date, time, LocalZone());
  if (local.isValid()) return FromQt(local);
  // Reads the skipped time as if it were UTC, then takes off the offset of a day earlier, which is
  // still the one before the change. With clocks going from +01:00 to +02:00 at 02:00, 02:30
  // becomes 01:30 UTC, which the wall shows as 03:30.
  const DateTime asUtc = FromQt(QDateTime(date, time, Qt::UTC));
  return asUtc - UtcOffset(asUtc - 24h);
}

// Flooring, unlike truncation, keeps this from 0 up to a second before 1970 too.
TimeSpan Fraction(DateTime instant) { return instant - std::chrono::floor<std::chrono::seconds>(instant); }

}  // namespace

DateTime Now() { return Process::Current().Clock().Now(); }

std::chrono::year_month_day LocalDate(DateTime instant) {
  return std::chrono::floor<std::chrono::days>(instant + UtcOffset(instant));
}

DateTime AtLocalTime(DateTime instant, std::chrono::minutes timeOfDay) {
  // `QTime` wraps at midnight, so 1440 minutes give 00:00 of the same day, not of the next.
  return Resolve(ToLocal(instant).date(), QTime(0, 0).addSecs(static_cast<int>(timeOfDay.count()) * 60));
}

DateTime StartOfDay(DateTime instant) { return AtLocalTime(instant, 0min); }

DateTime AddDays(DateTime instant, int days) {
  const QDateTime local = ToLocal(instant);
  // Puts back the microseconds that Qt dropped: of .123456 the local time holds 123 ms, and the
  // remainder adds 456 µs.
  return Resolve(local.date().addDays(days), local.time()) + Fraction(instant) % 1ms;
}

std::chrono::seconds UtcOffset(DateTime instant) { return std::chrono::seconds(ToLocal(instant).offsetFromUtc()); }

std::string ToRoundTripText(DateTime instant) {
  // The same whole-minute offset shifts the time and is printed, so the text still names the exact
  // instant where a zone's offset has odd seconds.
  const auto offset = std::chrono::duration_cast<std::chrono::minutes>(UtcOffset(instant));
  const auto day = std::chrono::floor<std::chrono::days>(instant + offset);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss time(instant + offset - day);
  const auto minutes = std::chrono::abs(offset).count();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}0{}{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                     time.minutes().count(), time.seconds().count(), time.subseconds().count(),
                     offset < 0min ? '-' : '+', minutes / 60, minutes % 60);
}

DateTime Parse(std::string_view text) {
  // Qt keeps only milliseconds, so the fraction is read apart.
  static const QRegularExpression FractionPattern(R"((?<=:\d\d:\d\d)\.(\d+))");
  QString whole = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Pads or cuts to six digits, which are microseconds: "5" gives 500000, "1234567" gives 123456,
  // and no fraction gives 0. It must run before `remove` strips the fraction from `whole`.
  const TimeSpan fraction(FractionPattern.match(whole).captured(1).leftJustified(6, '0', true).toInt());
  const QDateTime parsed = QDateTime::fromString(whole.remove(FractionPattern), Qt::ISODate);
  if (!parsed.isValid()) throw std::invalid_argument(fmt::format("'{}' is not a date and time", text));
  // Text without an offset takes only its date and time from Qt, and `Resolve` places them in the
  // clock's zone.
  return (parsed.timeSpec() == Qt::LocalTime ? Resolve(parsed.date(), parsed.time()) : FromQt(parsed)) + fraction;
}

}  // namespace quillory::Calendar
