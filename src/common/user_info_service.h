#pragma once

#include <string>

// What this installation knows of its player. Every write is saved at once.
namespace quillory::UserInfoService {

inline constexpr bool IsProductionEnvironment = true;

bool HasUid();
// A GUID, made at the first call and never changed.
std::string GetUid();

int GetRewardedSeenCount();
// Counts one more rewarded advertisement and returns the new count. The next save stores it.
int NewRewardedSeen();

bool NotificationPopupAlreadyShown();
void SetNotificationPopupAlreadyShown(bool shown);

bool PlayerAlreadyZoomed();
void SetPlayerAlreadyZoomed(bool zoomed);

bool PlayerPurchasedConsumable();
void SetPlayerPurchasedConsumable(bool purchased);

}  // namespace quillory::UserInfoService
