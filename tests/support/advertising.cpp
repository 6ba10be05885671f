#include "support/advertising.h"

#include "ads/ads_manager.h"
#include "platform/widgets/arrivals.h"
#include "standins/ads/screens/full_screen_ad_exposer.h"

namespace quillory {
namespace {

void EndAd(Driver& game, Seconds watchFor) {
  if (!game.RunUntil([&] { return IsAdOnScreen(game); })) throw std::runtime_error("No advertisement came");
  std::ignore = game.RunUntil([&] { return !IsAdOnScreen(game); }, watchFor);
  if (IsAdOnScreen(game)) game.Tap("closeAd");
  game.Advance(0.6s);
}

}  // namespace

void LoadAds(Driver& game) {
  AdsManager::Instance().InitAsync();
  game.Advance(3s);
}

bool IsAdOnScreen(const Driver& game) { return game.Find<FullScreenAdExposer>() != nullptr; }

void WatchAd(Driver& game) { EndAd(game, Seconds(FullScreenAdExposer::RewardedSeconds) + 0.5s); }

// An advertisement that comes by itself takes no tap in its first half second, so the quickest skip waits for that.
void CloseAd(Driver& game) { EndAd(game, Arrivals::Settling + 0.1s); }

}  // namespace quillory
