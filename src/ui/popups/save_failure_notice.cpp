#include "ui/popups/save_failure_notice.h"

#include "platform/core/process.h"
#include "platform/storage/preference_store.h"
#include "platform/tasks/combinators.h"
#include "platform/tasks/frame_loop.h"
#include "ui/popups/message_popups.h"

namespace quillory {
namespace {

constexpr Seconds RetryInterval = 5s;

// Kept by the process, so that a new scene, after a change of language, does not tell the player again.
struct SaveFailureTold {
  bool told = false;
};

Task<> SaveUntilDone(CancellationToken token) {
  while (PreferenceStore::Instance().SaveFailing()) {
    co_await DelayRealTime(RetryInterval, token);
    PreferenceStore::Instance().Save();
  }
}

}  // namespace

Task<> KeepSavingThroughFailures(CancellationToken token) {
  for (;;) {
    co_await WaitUntil([] { return PreferenceStore::Instance().SaveFailing(); }, token);
    if (std::exchange(Process::Current().Get<SaveFailureTold>().told, true))
      co_await SaveUntilDone(token);
    else
      co_await WhenAll(PopupWithOneButton::ShowPopupWithKey("Common_CannotSave", std::nullopt, true, nullptr, token),
                       SaveUntilDone(token));
  }
}

}  // namespace quillory
