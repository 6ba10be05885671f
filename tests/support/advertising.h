#pragma once

#include "standins/ads/mediation_stand_in.h"
#include "support/driver.h"

namespace quillory {

inline MediationStandIn& Mediation() { return Process::Current().Get<MediationStandIn>(); }

// Starts advertising, unless the game has, and waits until both full-screen formats have had time to load.
void LoadAds(Driver& game);
bool IsAdOnScreen(const Driver& game);

// Both wait for a full-screen advertisement, and throw when none comes; when they return the game has learnt its end.
// The first sits through it and collects any reward, the second closes it at once.
void WatchAd(Driver& game);
void CloseAd(Driver& game);

}  // namespace quillory
