/*
 * Checks the small services that keep the player's settings in the preference store: switches,
 * user id, language and dates. They are read through the service and, where the stored form
 * matters, directly from the store. Damaged or unexpected values are planted there to see which
 * default the service falls back to. The last test measures the free space of the data folder.
 */
#include "common/localisation_pref_service.h"
#include "common/preference_service.h"
#include "common/preference_store_extension.h"
#include "common/storage_helper.h"
#include "common/user_info_service.h"
#include "support/driver.h"

namespace quillory {
namespace {

TEST(PlayerSettings, SwitchesHaveTheirDefaultsAndAreStoredAsIntegers) {
  using namespace PreferenceService;
  struct Row {
    const char* key;
    bool (*get)();
    void (*set)(bool);
    bool byDefault;
  };
  Driver game;
  // Each switch is set to the opposite of its default, so the stored 0 or 1 must come from the
  // setter.
  for (auto [key, get, set, byDefault] :
       {Row{"MusicActive", MusicActive, SetMusicActive, true}, Row{"SoundActive", SoundActive, SetSoundActive, true},
        Row{"VibrationActive", VibrationActive, SetVibrationActive, true},
        Row{"IsDarkModeEnabled", DarkModeEnabled, SetDarkModeEnabled, false},
        Row{"NotificationActive", NotificationActive, SetNotificationActive, false}}) {
    EXPECT_EQ(get(), byDefault) << key;
    set(!byDefault);
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(PreferenceStore().GetInt(key, -1), byDefault ? 0 : 1) << key;
    // A switch is on for a stored 1 and not for other numbers, so 2 reads as off even where the
    // default is on.
    game.Preferences().SetInt(key, 2);
    EXPECT_FALSE(get()) << key;
  }
  // Holds because the loop has stored a choice for the notifications.
  EXPECT_TRUE(UserInfoService::NotificationPopupAlreadyShown());
}

TEST(PlayerSettings, TheUserIdIsMadeOnceAndKept) {
  Driver game;
  // Ask this before GetUid, which makes the id when there is none.
  EXPECT_FALSE(UserInfoService::HasUid());
  const std::string uid = UserInfoService::GetUid();
  EXPECT_THAT(uid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  game.RestartProcess();
  EXPECT_EQ(UserInfoService::GetUid(), uid);
}

TEST(PlayerSettings, AnUnavailableLanguageIsLoggedAndStillStored) {
  Driver game;
  LocalisationPrefService::SetPrefToLanguage("xx");
  EXPECT_EQ(game.log.Take("Trying to set language to xx but it is not available"), 1);
  // The code is stored despite the error, so readers of this preference must be ready for a
  // language that is not available.
  EXPECT_EQ(LocalisationPrefService::GetCurrentPrefLanguageCode(), "xx");
}

TEST(PlayerSettings, DatesRoundTripAndADamagedOneGivesTheDefault) {
  Driver game;
  const DateTime now = Calendar::Now();
  PreferenceStoreExtension::SetDateTime("When", now);
  // The comparison is exact, so the stored text must keep the full precision of the time.
  EXPECT_EQ(PreferenceStoreExtension::GetDateTime("When"), now);
  game.Preferences().SetString("When", "soon");
  EXPECT_EQ(PreferenceStoreExtension::GetDateTime("When"), MinDateTime);
  EXPECT_EQ(game.log.Take("Fail to load DateTime "), 1);
}

TEST(StorageHelper, AFolderThatCannotBeMeasuredGivesNothing) {
  Driver game;
  EXPECT_GT(StorageHelper::AvailableBytesInPersistentDataPath(), 0u);
  std::filesystem::remove_all(game.DataFolder());
  // A folder that cannot be measured gives nullopt rather than 0, which would look like a full
  // disk.
  EXPECT_EQ(StorageHelper::AvailableBytesInPersistentDataPath(), std::nullopt);
  EXPECT_EQ(game.log.Take("No such file"), 1);
}

}  // namespace
}  // namespace quillory
