/*
 * Declares the debug panel's general sections, each pairing a category name with a list of
 * members. Only the notification section holds data, the text of its test notification, so its
 * Members needs an object while the others are static.
 */
#pragma once

#include "settings/debug/debug_member.h"

namespace quillory {

struct DebugAbTestOptions {
  static constexpr auto CategoryName = "AbTest";
  static DebugMembers Members();
};

struct DebugAdsOptions {
  static constexpr auto CategoryName = "ADS";
  static DebugMembers Members();
};

struct DebugGameplayOptions {
  static constexpr auto CategoryName = "Gameplay";
  static DebugMembers Members();
};

struct DebugNotificationOptions {
  static constexpr auto CategoryName = "Notification";
  DebugMembers Members();

  std::string notificationTitle;
  std::string notificationMessage;
};

struct DebugRewardableOptions {
  static constexpr auto CategoryName = "RewardableSeen";
  static DebugMembers Members();
};

struct DebugUserInfoOptions {
  static constexpr auto CategoryName = "User Info";
  static DebugMembers Members();
};

}  // namespace quillory
