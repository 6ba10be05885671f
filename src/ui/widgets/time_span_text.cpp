/*
 * Turns time spans into localized text, by day, hour, minute and second, and runs a countdown in a
 * text widget. Both formatters share JoinParts and differ in their separator and in how they treat
 * short spans and a bad precision.
 */
#include "ui/widgets/time_span_text.h"

#include <fmt/ranges.h>

#include <array>

#include "platform/tasks/frame_loop.h"
#include "platform/text/localization.h"

namespace quillory {
namespace {

struct Unit {
  const char* key;
  TimeSpan length;
};

// Has to run from the longest unit to the shortest, since each step passes on only the remainder.
constexpr std::array Units{Unit{"Days_key", 24h}, Unit{"Hours_key", 1h}, Unit{"Minutes_key", 1min},
                           Unit{"Seconds_key", 1s}};

std::string JoinParts(TimeSpan rest, int precision, const std::string& separator) {
  std::vector<std::string> parts;
  for (const Unit& unit : Units) {
    // Units with a zero count are left out and use up no precision: 1 h 0 min 5 s at precision 2
    // gives hours and seconds.
    if (rest >= unit.length && std::ssize(parts) < precision) parts.push_back(Localize(unit.key, rest / unit.length));
    rest %= unit.length;
  }
  return fmt::to_string(fmt::join(parts, separator));
}

}  // namespace

std::string TimeSpanHelper::TimeSpanToString(TimeSpan timeSpan, int precision) {
  if (precision <= 0) return {};
  return timeSpan <= 1s ? Localize(Units.back().key, 0) : JoinParts(timeSpan, precision, " ");
}

std::string TimeSpanLocalisationHelper::FormatTimeSpan(TimeSpan timeSpan, int precision) const {
  if (precision <= 0) throw std::invalid_argument("Precision must be greater than 0.");
  return JoinParts(timeSpan, precision, Localize("TimeSpan_Separator"));
}

Task<> TimeSpanLocalisationHelper::UpdateTimeSpanTextAsync(TimeSpan timeSpan, int precision, TextWidget* textComponent,
                                                           CancellationToken token) const {
  // The end is fixed once and the rest is measured against the clock, so late wake-ups do not add
  // up.
  const DateTime endTime = Calendar::Now() + timeSpan;
  while (Calendar::Now() < endTime) {
    token.ThrowIfCancellationRequested();
    textComponent->SetText(FormatTimeSpan(endTime - Calendar::Now(), precision));
    co_await Delay(1s, token);
  }
  textComponent->SetText(FormatTimeSpan(0s, precision));
}

}  // namespace quillory
