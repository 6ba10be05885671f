/*
 * Reads and writes a few facts about the player straight from the preference store, with no copy
 * in memory. The flags go through `SaveFlag`, which saves at once, while the count of rewarded
 * videos is written and left for a later save. The identifier is created by the first `GetUid`,
 * not by `HasUid`.
 */
#include "common/user_info_service.h"

#include <algorithm>
#include <limits>

#include "platform/crypto/random.h"
#include "platform/storage/preference_store.h"

namespace quillory::UserInfoService {
namespace {

constexpr std::string_view UidKey = "UID";
constexpr std::string_view RewardedSeenKey = "RewardedSeen";
constexpr std::string_view NotificationPopupKey = "NotificationPopupAlreadyShown";
// The spelling is part of the stored key, so it has to stay.
constexpr std::string_view ZoomedKey = "PlayerAlredyZoomed";
constexpr std::string_view PurchasedConsumableKey = "PlayerPurchasedConsumable";

PreferenceStore& Store() { return PreferenceStore::Instance(); }

void SaveFlag(std::string_view key, bool value) {
  Store().SetBool(key, value);
  Store().Save();
}

}  // namespace

bool HasUid() { return !Store().GetString(UidKey).empty(); }

std::string GetUid() {
  if (!HasUid()) {
    // Saved before it is returned, so the next run finds the same identifier.
    Store().SetString(UidKey, NewGuid());
    Store().Save();
  }
  return Store().GetString(UidKey);
}

int GetRewardedSeenCount() { return Store().GetInt(RewardedSeenKey); }

// Saved with the reward that the video's caller grants next, so that a kill between them cannot keep one alone.
int NewRewardedSeen() {
  // A count of 4 gives 5. At the largest `int` the minimum takes one off before one is added, so
  // the count stays there instead of overflowing.
  const int count = std::min(GetRewardedSeenCount(), std::numeric_limits<int>::max() - 1) + 1;
  Store().SetInt(RewardedSeenKey, count);
  return count;
}

bool NotificationPopupAlreadyShown() { return Store().GetBool(NotificationPopupKey); }
void SetNotificationPopupAlreadyShown(bool shown) { SaveFlag(NotificationPopupKey, shown); }

bool PlayerAlreadyZoomed() { return Store().GetBool(ZoomedKey); }
void SetPlayerAlreadyZoomed(bool zoomed) { SaveFlag(ZoomedKey, zoomed); }

bool PlayerPurchasedConsumable() { return Store().GetBool(PurchasedConsumableKey); }
void SetPlayerPurchasedConsumable(bool purchased) { SaveFlag(PurchasedConsumableKey, purchased); }

}  // namespace quillory::UserInfoService
