#pragma once

#include <functional>

#include <QPointer>

#include "platform/scene/stage.h"
#include "platform/tasks/combinators.h"
#include "platform/tasks/frame_loop.h"
#include "platform/tasks/waits.h"
#include "platform/widgets/arrivals.h"

namespace quillory::NativeBackButtonHelper {

inline Task<> NextPress(std::function<bool()> hears, CancellationToken token) {
  co_await EventAwaiter<int>(Stage::Instance().onKeyDown, std::move(token),
                             [hears](int key) { return Stage::IsBackKey(key) && hears(); });
}

// Completes at the next press of the back key that reaches `surface`: only the surface in front hears it, as only it
// would take a tap, and only while it takes keys. What lies beneath, paused or covered, never does. A press that
// nothing heard a moment ago, while the surface was on its way, counts too.
inline Task<> OnClickAsync(QQuickItem* surface, CancellationToken token) {
  const auto hears = [surface = QPointer(surface)] {
    return surface && Arrivals::IsInFront(*surface) && Arrivals::TakesPress(std::nullopt);
  };
  co_await FirstOf(NextPress(hears, token), WaitUntil([=] { return Arrivals::HasUnheardBack() && hears(); }, token));
  Arrivals::ForgetUnheardBack();
  Arrivals::Acted(std::nullopt);
}

}  // namespace quillory::NativeBackButtonHelper
