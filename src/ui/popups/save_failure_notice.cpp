#include "ui/popups/save_failure_notice.h"

#include <cerrno>

#include "platform/core/process.h"
#include "platform/storage/preference_store.h"
#include "platform/tasks/combinators.h"
#include "platform/tasks/frame_loop.h"
#include "platform/text/localization.h"
#include "ui/popups/message_popups.h"

namespace quillory {
namespace {

constexpr Seconds RetryInterval = 5s;

// Kept by the process, so that a new scene, after a change of language, does not tell the player again.
struct SaveFailureTold {
  bool told = false;
};

// Says what keeps the progress from the disk, so that the player can set it right.
std::string Notice(const std::optional<std::filesystem::filesystem_error>& failure) {
  const std::string file = failure ? failure->path1().string() : "";
  switch (failure ? failure->code().value() : ENOSPC) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Localize("Common_CannotSave");
    case EACCES:
    case EPERM:
    case EROFS:
      return Localize("Common_CannotSave_ReadOnly", file);
    case EISDIR:
    case ENOTDIR:
    case ENOENT:
    case ELOOP:
      return Localize("Common_CannotSave_InTheWay", file);
    default:
      return Localize("Common_CannotSave_Other", failure->code().message());
  }
}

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
      co_await WhenAll(PopupWithOneButton::ShowPopupFromText(Notice(PreferenceStore::Instance().SaveFailure()), true,
                                                             nullptr, token),
                       SaveUntilDone(token));
  }
}

}  // namespace quillory
