/*
 * Plain records that the game fills and the logger queues, with the variant of user properties
 * that go with them. They check nothing themselves, so limits are the caller's to keep.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analytics/logger/name_value.h"

// What the client of the Tarvex collector reports. The collector tells an absent text from an empty one.
namespace quillory::Tarvex {

using Parameters = std::vector<NameValue>;

enum class AdType { Interstitial, RewardedVideo, Native, Banner };

struct AdvertisementDisplayEvent {
  AdType adType;
  // Absent for banners, a post screen for interstitials and a video type for rewarded videos.
  std::optional<std::string> location;
  Parameters parameters;
};

struct AdvertisementRevenueEvent {
  std::string adUnitId;
  std::string adUnitFormat;
  std::string creativeId;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  double publisherRevenue = 0;
  std::string precision;
  Parameters parameters;
};

struct AdvertisementOpportunityMissedEvent {
  AdType adType;
  std::string location;
  Parameters parameters;
};

struct GameStartedEvent {
  std::string levelId;
  int levelIndex = 0;
  std::string latticeType;
  Parameters parameters;
};

struct GameEndedEvent {
  std::string levelId;
  int levelIndex = 0;
  std::int64_t score = 0;
  std::string latticeType;
  Parameters parameters;
};

struct VirtualCurrencyEvent {
  std::string reason;
  std::string currency;
  std::optional<std::string> objectId;
  int amount = 0;
  int totalAmount = 0;
  std::optional<std::string> latticeType;
  int levelIndex = 0;
  Parameters parameters;
  // When true, `EventLogger` counts the event as player activity, which delays the next
  // `UserActivityEvent`.
  bool userAction = false;
};

struct InAppEvent {
  // Millionths of a currency unit, as `ToMicros` gives them: 4.99 becomes 4990000.
  std::int64_t localizedPriceAmountMicros = 0;
  std::string isoCurrencyCode;
  std::string transactionId;
  std::uint16_t quantity = 0;
  std::string productId;
  bool validated = false;
};

// Carries no data, since its presence is the whole message.
struct UserActivityEvent {};

enum class TextPropertyType { UserId, AdId, GameLanguage, Experiment };

struct TextProperty {
  TextPropertyType type;
  std::string value;

  // A variant can be compared only if each of its alternatives can, so `UserProperty` relies on
  // this.
  bool operator==(const TextProperty&) const = default;
};

using UserProperty = std::variant<NameValue, TextProperty, StopPubType>;

}  // namespace quillory::Tarvex
