#pragma once

#include <functional>
#include <map>
#include <string_view>

// The tuning numbers of the whole game.
namespace quillory::ConfigValueService {

// Play. Durations without a unit in their name are in seconds.
inline constexpr int EndGameNextLevelTimeSeconds = 10;
inline constexpr float InactivityDelayBeforeTutorialHint = 5;
inline constexpr float InactivityDelayBeforeWiggleHintButtonSecond = 10;
inline constexpr float PinchTutorialDuration = 3;
inline constexpr float PinchTutorialMinLevelIndex = 1;
inline constexpr int GridEasyCost = 1;
inline constexpr int GridNormalCost = 1;
inline constexpr int GridMediumCost = 1;
inline constexpr int GridHardlCost = 1;
inline constexpr int DarkModeTutorialLevelIndex = 14;

// Notifications. The quiet hours are on the local clock.
inline constexpr int NotificationOffStartHour = 0;
inline constexpr int NotificationOffDurationHour = 8;
inline constexpr int GameplayLetterReminderNotificationDelayMinutes = 1440;
inline constexpr int GameplayWordReminderNotificationDelayMinutes = 2160;

// Advertising.
inline constexpr float InterstitialCooldown = 105;
inline constexpr float MinInterstitialCooldownAfterRewarded = 60;
inline constexpr int ShopAdsHintTokenAmount = 1;
inline constexpr float MinLevelIndexToShowInterstitial = 3;

// Gifts, offers and what they grant.
inline constexpr int HintTokenWelcomPackValue = 6;
inline constexpr int TimeLimitedStopAdsDurationInDays = 30;
inline constexpr int TimeLimitedStarBoosterDurationInDays = 30;
inline constexpr int SeasonPackDayDuration = 30;
inline constexpr int StopAdsPresentationPopupMinLevelIndex = 3;
inline constexpr int StopAdsPresentationPopupDelayLevel = 10;
inline constexpr int DailyRewardUnlockLevel = 2;
inline constexpr int FirstBuyOfferUnlockLevel = 9;
inline constexpr int FirstBuyOfferCooldownLevel = 10;
inline constexpr int SpecialOfferUnlockLevel = 21;
inline constexpr int SpecialOfferCooldownDays = 4;
inline constexpr int SeasonPackFirstPresentationLevelIndex = 14;
inline constexpr int SeasonPackPresentationLevelCooldown = 15;

// Leagues.
inline constexpr int ProfileDisplayNameMaxLength = 15;
inline constexpr int ProfileDisplayNameMinLength = 3;
inline constexpr int LeaguesUnlockLevelIndex = 20;

// The rating prompt.
inline constexpr int RateTheGamePopupLevelInterval = 11;
inline constexpr float RateTheGamePopupMinStarToRate = 5;
inline constexpr int RateTheGamePopupFirstLevelIndex = 3;

// The grid from which a language's sequence starts again. A language without an entry replays its last grid.
inline const std::map<std::string_view, int, std::less<>> GameLoopLevelsForLanguages{
    {"en", 92}, {"fr", 92}, {"de", 92}};

}  // namespace quillory::ConfigValueService
