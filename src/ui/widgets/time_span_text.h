#pragma once

#include <string>

#include "platform/core/clock.h"
#include "platform/tasks/task.h"
#include "platform/widgets/text_widget.h"

namespace quillory {

// Both formatters write the largest `precision` parts of a duration that are not zero, as in "1d 3h".
namespace TimeSpanHelper {

// A second or less reads as zero seconds.
std::string TimeSpanToString(TimeSpan timeSpan, int precision);

}  // namespace TimeSpanHelper

class TimeSpanLocalisationHelper {
 public:
  static TimeSpanLocalisationHelper& Instance();

  // Less than a second gives the empty text.
  std::string FormatTimeSpan(TimeSpan timeSpan, int precision) const;
  // Counts the duration down in the text, and completes with an empty text at its end.
  Task<> UpdateTimeSpanTextAsync(TimeSpan timeSpan, int precision, TextWidget* textComponent,
                                 CancellationToken token) const;
};

}  // namespace quillory
