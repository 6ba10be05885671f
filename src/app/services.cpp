#include "app/services.h"

#include "platform/core/process.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/settings.h"

namespace quillory {

void InstallProcessServices(Process& process) {
  // The oldest services are destroyed last, so the others can use these two to the end.
  process.Get<Settings>();
  process.Get<PreferenceStore>();
}

}  // namespace quillory
