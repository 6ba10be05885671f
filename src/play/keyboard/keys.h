#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/widgets/button.h"

namespace quillory {

// A key that can be hidden and then brought in. It takes presses once the whole keyboard is in.
class KeyboardKey : public quillory::Button {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::AnimationClip* appearAnimation MEMBER appearAnimation REQUIRED)

 public:
  void Reset();
  Task<> Appear(int afterFixedSteps, CancellationToken token);
  void SetKeyboardIn() { keyboardIn = true; }

 protected:
  bool TakesPresses() const override { return keyboardIn && Button::TakesPresses(); }

 private:
  AnimationClip* appearAnimation = nullptr;
  bool keyboardIn = false;
};

class KeyboardLetter : public quillory::KeyboardKey {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ Text NOTIFY letterChanged)

 public:
  char16_t Letter() const { return letter; }
  QString Text() const { return letter == 0 ? QString() : QString(QChar(letter)); }
  void SetLetter(char16_t value);

 signals:
  void letterChanged();

 protected:
  // Its letter's key, whatever layout the desktop's keyboard has and whether or not Shift is held.
  bool AnswersKey(int key) const override {
    return letter >= u'A' && letter <= u'Z' && key == Qt::Key_A + letter - u'A';
  }

 private:
  char16_t letter = 0;
};

// Shows the hints left or, without any, the offer of one for a video.
class HintButton : public quillory::KeyboardKey {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int tokenAmount MEMBER tokenAmount NOTIFY visualStateChanged)
  Q_PROPERTY(bool adsNotAvailable MEMBER adsNotAvailable NOTIFY visualStateChanged)
  Q_PROPERTY(quillory::AnimationClip* wiggleAnimation MEMBER wiggleAnimation REQUIRED)
  Q_PROPERTY(quillory::AnimationClip* incrementAnimation MEMBER incrementAnimation REQUIRED)

 public:
  int TokenAmount() const { return tokenAmount; }

  // Without tokens and without a video, it completes when one is ready.
  Task<> UpdateVisualState(int amount, CancellationToken token);
  Task<> IncreaseHintTokenAnimation(int amount, CancellationToken token);
  // Calls for attention, in bursts, until it is cancelled.
  Task<> Wiggle(CancellationToken token);

 signals:
  void visualStateChanged();

 private:
  void Show(int amount, bool waitingForAds);

  int tokenAmount = 0;
  bool adsNotAvailable = false;
  AnimationClip* wiggleAnimation = nullptr;
  AnimationClip* incrementAnimation = nullptr;
};

}  // namespace quillory
