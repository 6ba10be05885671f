#include "app/services.h"

#include "platform/core/process.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/settings.h"
#include "standins/web/local_web_server.h"

namespace quillory {

void InstallProcessServices(Process& process) {
  // The oldest services are destroyed last, so the others can use these two to the end.
  process.Get<Settings>();
  process.Get<PreferenceStore>();

  const auto webServer = std::make_shared<LocalWebServer>();
  process.Install<LocalWebServer>(webServer);
  process.Install<ILocalWebHost>(webServer);
}

}  // namespace quillory
