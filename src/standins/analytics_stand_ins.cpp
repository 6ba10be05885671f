#include "standins/analytics_stand_ins.h"

namespace quillory {

Task<bool> AnalyticsSdkStandIn::CheckDependencies() { co_return available; }

void AttributionSdkStandIn::RequestDeviceId(std::function<void(std::string)> answer) {
  if (answersAtOnce && startedWith)
    answer("local-" + startedWith->externalDeviceId);
  else
    unanswered = std::move(answer);
}

}  // namespace quillory
