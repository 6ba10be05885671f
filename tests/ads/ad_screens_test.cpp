/*
 * Opens six full-screen views of the simulated advertising SDK in turn for each available locale,
 * takes a screenshot and closes the view with the back key. Each locale gets a driver of its own,
 * and German is the one run with dark mode on.
 */
#include "ads/mediation/ad_mediation_config.h"
#include "platform/text/localization.h"
#include "standins/ads/screens/sdk_screen.h"
#include "support/advertising.h"
#include "ui/dark_mode_manager.h"

namespace quillory {
namespace {

TEST(AdScreens, EachOpensInEveryLanguageAndClosesWithTheBackKey) {
  for (const Locale& locale : Localization::AvailableLocales()) {
    Driver game;
    Localization::Instance().SelectLocale(locale.code);
    DarkModeManager::Instance().ToggleDarkMode(locale.code == "de");
    game.OpenEmptyWindow(Stage::MinimumSize);
    auto& wrapper = Process::Current().Get<AdMediationConfig>();
    wrapper.InitializeAds(DeviceCapability::Category::Other);
    wrapper.KeepBannerSpace(true);
    wrapper.LoadBanner(BannerPosition::BottomCenter, BannerFormat::None);
    wrapper.ShowBanner();
    wrapper.LoadInterstitial();
    wrapper.LoadRewarded();
    game.Advance(2s);

    // The order matters: "rewarded" uses up the loaded video and at once loads the next, which
    // "reward" then shows. The same kind of show is captured after 2 s and after 6 s, so two
    // stages of it get a screenshot.
    const std::vector<std::tuple<std::string, Seconds, std::function<void()>>> screens{
        {"interstitial", 1s, [&] { wrapper.ShowInterstitial("here"); }},
        {"rewarded", 2s, [&] { wrapper.ShowRewarded("here"), wrapper.LoadRewarded(); }},
        {"reward", 6s, [&] { wrapper.ShowRewarded("here"); }},
        {"consent", 1s, [&] { wrapper.UpdateConsent(); }},
        {"report", 1s, [&] { wrapper.ShowSdkReport(); }},
        {"creatives", 1s, [&] { wrapper.ShowCreativeReport(); }}};
    for (const auto& [name, time, open] : screens) {
      open();
      game.Advance(time);
      EXPECT_TRUE(game.Find<SdkScreen>()) << name;
      game.Screenshot("ads-" + locale.code + "-" + name);
      game.PressBack();
      EXPECT_FALSE(game.Find<SdkScreen>()) << name;
      EXPECT_EQ(FrameLoop::Instance().timeScale, 1);
    }
  }
}

}  // namespace
}  // namespace quillory
