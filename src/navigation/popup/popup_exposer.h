#pragma once

#include "navigation/entity_ids.h"
#include "navigation/popup/popup_token.h"
#include "platform/animation/playable_asset_data.h"
#include "platform/scene/component.h"
#include "platform/widgets/arrivals.h"

namespace quillory {

// The base of every popup. A popup writes its `Lifetime`, and closes when that ends.
class PopupExposer : public quillory::Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  // The place for set-up that needs the opening's data, before the popup is shown.
  virtual void Loaded(PopupEntityId /*id*/, PopupToken /*token*/) {}
  virtual Task<> Open(int depth, CancellationToken cancellationToken);
  Task<> LivingLoop(PopupToken token, CancellationToken cancellationToken);

  void SetDepth(int depth) { setZ(depth); }
  // Whether the screen beneath keeps taking taps while this opening is in front.
  virtual bool LeavesInputOpen(PopupToken /*token*/) const { return false; }
  // Cancelled when the popup's object is destroyed.
  CancellationToken LifeTimeToken() const { return tasks.Token(); }
  // How this opening came to be asked for.
  Arrival arrival = Arrival::Opened;
  // While its opening plays; its life has begun already, and its closing waits for the opening to end.
  bool opening = false;
  Seconds openedAt{};

 protected:
  virtual Task<> Lifetime(PopupToken token, CancellationToken cancellationToken) = 0;
  // Enter presses the button of a popup that has only one.
  void PressItsOnlyButton(int key);
  // The exit; it runs only after a `Lifetime` that ended normally.
  virtual Task<> Close(PopupToken token, CancellationToken cancellationToken);
};

// A popup that plays a sequence on its way in and another on its way out. Either may be left unset.
class PopupWithAnimationExposer : public quillory::PopupExposer {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(quillory::PlayableAssetData* openAnimation MEMBER openAnimation)
  Q_PROPERTY(quillory::PlayableAssetData* closeAnimation MEMBER closeAnimation)

 public:
  void Loaded(PopupEntityId id, PopupToken token) override;
  Task<> Open(int depth, CancellationToken cancellationToken) override;

 protected:
  Task<> Close(PopupToken token, CancellationToken cancellationToken) override;

  PlayableAssetData* openAnimation = nullptr;
  PlayableAssetData* closeAnimation = nullptr;
};

}  // namespace quillory
