/*
 * Takes a screenshot of the grid and passes it with a localized subject and text to the share
 * sheet; without a picture it logs an error and shares nothing.
 */
#include "play/native_share_service.h"

#include "platform/core/log.h"
#include "platform/desktop/share_sheet.h"
#include "platform/text/localization.h"
#include "play/grid/grid_screen_shoot.h"

namespace quillory::NativeShareService {

Task<> ShareGame(CancellationToken token) {
  const std::optional<QImage> picture = co_await GridScreenShoot::TakeScreenshot(token);
  if (!picture) co_return Log::Error("Screenshot failed.");
  co_await ShareSheet::Share({Localize("NativeShareSubject"), Localize("NativeShareText"), *picture, "Image.png"});
}

}  // namespace quillory::NativeShareService
