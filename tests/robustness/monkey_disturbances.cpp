#include "navigation/restart_game_service.h"
#include "robustness/monkey.h"
#include "standins/ads/bid_partner_stand_in.h"
#include "support/advertising.h"

namespace quillory {
namespace {

constexpr std::array<TimeSpan, 6> Absences{2s, 3min, 2h, 25h, 8 * 24h, 400 * 24h};

}  // namespace

// The bounds add up: a roll of 0 relaunches, 1 to 3 restart, and 60 to 84 upset the services,
// which is a chance of 25 in 100.
void Monkey::Disturb() {
  const int roll = dice.Below(100);
  if (roll < 1)
    game.Relaunch();
  else if (roll < 4)
    RestartGameService::RestartGame();
  else if (roll < 8)
    game.Resize(dice.Pick({Stage::MinimumSize, Stage::ReferenceSize, QSize(768, 1024), QSize(1100, 640)}));
  else if (roll < 25)
    Process::Current().SetFocus(!Process::Current().HasFocus());
  else if (roll < 45)
    LeaveAndReturn();
  else if (roll < 60)
    JumpClock();
  else if (roll < 85)
    UpsetServices();
  else
    UpsetAdvertising();
  // The reach holds bare item pointers, which a relaunch or restart may leave dangling.
  reach.reset();
}

void Monkey::LeaveAndReturn() {
  Process& process = Process::Current();
  process.SetFocus(false);
  process.SetPaused(true);
  // The time passes while the game is paused and unfocused, so it meets the whole absence at once.
  game.Clock().Advance(dice.Pick(Absences));
  game.StepUnpainted(Driver::FrameTime);
  process.SetPaused(false);
  process.SetFocus(true);
}

void Monkey::JumpClock() {
  if (dice.OneIn(5)) return game.Clock().SetZone(dice.Pick({"Europe/Paris", "Pacific/Kiritimati", "America/Santiago"}));
  const TimeSpan jump = dice.Pick(Absences);
  game.Clock().SetNow(game.Clock().Now() + (dice.OneIn(2) ? jump : -jump));
}

void Monkey::UpsetServices() {
  WebScript& web = game.Web();
  const char* path = dice.Pick({"/", "/User", "/Login", "/Config", "/Leaderboard", "/Leaderboard/AddScore", "/v1"});
  const int times = dice.Pick({1, 3, 20});
  switch (dice.Below(8)) {
    case 0:
      return web.Fail(path, dice.Pick({400, 401, 429, 500, 503}), times);
    case 1:
      return web.CutConnection(path, times);
    case 2:
      return web.LoseReply(path, times);
    case 3:
      // A draw of 20 stalls three calls here.
      return web.Stall(path, std::min(times, 3));
    default:
      // Cases 4 to 7 land here, so half of the rolls end the trouble.
      return web.Restore();
  }
}

void Monkey::UpsetAdvertising() {
  const auto someFormats = [this] {
    std::set<AdFormat> formats;
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
      if (dice.OneIn(4)) formats.insert(format);
    return formats;
  };
  MediationStandIn::Script& script = Mediation().script;
  script.noFill = someFormats();
  script.failingShows = someFormats();
  script.loadTime = dice.Pick({0s, 1s, 20s});
  script.revenue = dice.Pick({0.0, 0.02, -1.0, 1e12});
  script.rewardsAfterHidden = dice.OneIn(2);
  Mediation().callsBackOffMainThread = dice.OneIn(3);
  Process::Current().Get<BidPartnerStandIn>().bids = dice.OneIn(2);
}

}  // namespace quillory
