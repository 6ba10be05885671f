/*
 * Passes a pulse to the haptic device if the setting is on, with a failure in the call logged
 * rather than thrown to the caller.
 */
#include "feedback/vibration_service.h"

#include "common/preference_service.h"
#include "platform/core/log.h"
#include "platform/sdk/haptic_feedbacks.h"

namespace quillory::VibrationService {

void Vibrate() {
  if (!PreferenceService::VibrationActive()) return;
  Log::Guard([] { IHapticFeedbacks::Instance().Vibrate(IHapticFeedbacks::From(ImpactFeedbackStyle::Rigid)); });
}

void ToggleVibration() { PreferenceService::SetVibrationActive(!PreferenceService::VibrationActive()); }

}  // namespace quillory::VibrationService
