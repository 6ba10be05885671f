#pragma once

#include "platform/core/clock.h"

// The double star doubles the ranking points of every grid until its end time.
namespace quillory::TimeDoubleStarService {

// `MinDateTime` when it has never run, and never more than a day ahead.
DateTime EndTime();
bool DoubleStarActive();
// Never negative.
TimeSpan GetRemainingTime();

// The time comes on top of what is left.
void AddTimeToTimedDoubleStar(TimeSpan duration);
void SetTimedDoubleStar(DateTime endTime);
void ResetTimedDoubleStar();

}  // namespace quillory::TimeDoubleStarService
