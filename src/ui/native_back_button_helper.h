#pragma once

#include "platform/scene/stage.h"
#include "platform/tasks/waits.h"

namespace quillory::NativeBackButtonHelper {

// Completes at the next press of the back key.
inline Task<> OnClickAsync(CancellationToken token) {
  co_await EventAwaiter<int>(Stage::Instance().onKeyDown, std::move(token),
                             [](int key) { return key == Qt::Key_Escape || key == Qt::Key_Back; });
}

}  // namespace quillory::NativeBackButtonHelper
