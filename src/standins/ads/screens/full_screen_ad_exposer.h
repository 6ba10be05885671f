#pragma once

#include "standins/ads/screens/sdk_screen.h"

namespace quillory {

// The placeholder of an interstitial, which closes by itself, and of a rewarded video, which waits to be closed.
class FullScreenAdExposer : public quillory::SdkScreen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool rewarded MEMBER rewarded NOTIFY changed)
  Q_PROPERTY(int duration MEMBER duration NOTIFY changed)
  Q_PROPERTY(int secondsLeft MEMBER secondsLeft NOTIFY changed)

 public:
  static constexpr int InterstitialSeconds = 3;
  static constexpr int RewardedSeconds = 5;

  // Completes when it has closed; true when a reward was earned.
  static Task<bool> Play(bool rewarded);

  bool IsRewardEarned() const { return rewarded && secondsLeft == 0; }

 signals:
  void changed();

 private:
  Task<> CountDown(bool isRewarded);

  bool rewarded = false;
  int duration = 0;
  int secondsLeft = 0;
};

}  // namespace quillory
