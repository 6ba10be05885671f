#pragma once

#include <map>
#include <utility>

#include "platform/sdk/ad_mediation.h"
#include "platform/tasks/event.h"

namespace quillory {

// The callbacks of the mediation SDK as events of the main thread, in the order in which the SDK made them.
class MediationEvents {
 public:
  // What to give the SDK. It refers to this object.
  IAdMediation::Listener MakeListener();

  Event<AdEvent>& On(AdFormat format, AdEventType type) { return adEvents[{format, type}]; }

  Event<> onSdkInitialized;

 private:
  std::map<std::pair<AdFormat, AdEventType>, Event<AdEvent>> adEvents;
};

}  // namespace quillory
