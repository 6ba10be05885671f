#include "gameservices/log_helper.h"

#include <QDateTime>

namespace quillory::LogHelper {

std::string DurationText(TimeSpan span) {
  if (span < 0s) return '-' + DurationText(-std::max(span, -TimeSpan::max()));
  const auto days = span / 24h;
  const std::chrono::hh_mm_ss time(span % 24h);
  const auto fraction = time.subseconds().count();
  return fmt::format("{}{:02}:{:02}:{:02}{}", days ? fmt::format("{}.", days) : "", time.hours().count(),
                     time.minutes().count(), time.seconds().count(), fraction ? fmt::format(".{:06}0", fraction) : "");
}

std::string InstantText(DateTime instant) {
  const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(instant).time_since_epoch().count();
  return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss.zzz").toStdString();
}

}  // namespace quillory::LogHelper
