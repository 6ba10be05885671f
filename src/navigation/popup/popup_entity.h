#pragma once

#include "navigation/entity_ids.h"
#include "navigation/popup/popup_token.h"
#include "platform/tasks/task.h"
#include "platform/widgets/arrivals.h"

namespace quillory {

// A popup that another one awaits must be more urgent than it, or `Extreme`: otherwise both wait for ever.
enum class PopupPriority { Normal, High, Extreme };
// Whether asking for a popup that is already on its way joins it or makes another.
enum class PopupDuplicationType { Merge, Additive };

// What the popup manager needs of a popup.
class IPopupEntity {
 public:
  virtual ~IPopupEntity() = default;
  virtual PopupEntityId Id() const = 0;
  virtual PopupPriority Priority() const = 0;
  virtual PopupDuplicationType DuplicationType() const = 0;

  virtual Task<> Load(PopupToken token, CancellationToken cancellationToken) = 0;
  // Completes once the popup is open, while its own life goes on. `arrival` says how it came to be asked for.
  virtual Task<> Open(PopupToken token, int depth, Arrival arrival, CancellationToken cancellationToken) = 0;
  virtual void Pause(PopupToken token, int backDepth) = 0;
  virtual void Resume(PopupToken token, int frontDepth) = 0;
  virtual bool IsAlive(PopupToken token) const = 0;
  virtual bool CanOpen(PopupToken token) const = 0;
  // A popup that the player types through, such as a message without a grey zone, leaves presses alone.
  virtual bool LeavesInputOpen(PopupToken token) const = 0;
};

// What a popup needs of its manager.
class IPopupManager {
 public:
  virtual ~IPopupManager() = default;
  virtual void Remove(PopupToken token) = 0;
};

}  // namespace quillory
