#pragma once

#include "standins/ads/screens/sdk_screen.h"

namespace quillory {

class ConsentFormExposer : public quillory::SdkScreen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::Button* acceptButton MEMBER acceptButton REQUIRED)
  Q_PROPERTY(quillory::Button* declineButton MEMBER declineButton REQUIRED)
  Q_PROPERTY(bool consented MEMBER consented NOTIFY consentedChanged)

 public:
  // Gives the player's choice, which is the present one when they close the form.
  static Task<bool> Ask(bool consented);

 signals:
  void consentedChanged();

 private:
  Button* acceptButton = nullptr;
  Button* declineButton = nullptr;
  bool consented = false;
};

}  // namespace quillory
