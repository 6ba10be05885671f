/*
 * Gives access to the vibration motor and translates impact styles into its vibration numbers.
 */
#pragma once

#include <stdexcept>

#include "platform/core/process.h"

namespace quillory {

// The order must match the first five values of `VibrateId`, because `From` casts the number:
// `Rigid` is 3 in both.
enum class ImpactFeedbackStyle { Heavy, Medium, Light, Rigid, Soft };

// The device's vibration motor.
class IHapticFeedbacks {
 public:
  enum class VibrateId {
    Heavy = 0,
    Medium = 1,
    Light = 2,
    Rigid = 3,
    Soft = 4,
    Error = 200,
    Success = 201,
    Warning = 202,
    DoubleClick = 300,
    Click = 301,
    HeavyClick = 302,
    TickClick = 303,
  };

  static IHapticFeedbacks& Instance() { return Process::Current().Get<IHapticFeedbacks>(); }

  static VibrateId From(ImpactFeedbackStyle style) {
    // Rejects a number cast into the enum from outside its range, such as 5, which no `VibrateId`
    // names.
    if (style < ImpactFeedbackStyle::Heavy || style > ImpactFeedbackStyle::Soft) throw std::out_of_range("style");
    return static_cast<VibrateId>(style);
  }

  virtual ~IHapticFeedbacks() = default;
  virtual void Vibrate(VibrateId id) = 0;
};

}  // namespace quillory
