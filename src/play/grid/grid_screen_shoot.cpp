/*
 * Photographs the current level's grid with its letters removed. TakeScreenshot makes a temporary
 * card, lets it fill its grid and grab itself, and destroys it on every way out through the scope
 * guard.
 */
#include "play/grid/grid_screen_shoot.h"

#include <QQuickItemGrabResult>

#include "platform/scene/stage.h"
#include "play/model/grid_provider.h"
#include "play/model/progress/level_progression.h"

namespace quillory {

Task<std::optional<QImage>> GridScreenShoot::TakeScreenshot(CancellationToken token) {
  const QPointer instance = Stage::Instance().Instantiate("ScreenshotCurrentGrid", Scene::Current().Root());
  const ScopeGuard release([&] { Destroy(instance); });
  auto* card = qobject_cast<GridScreenShoot*>(instance);
  if (!card) {
    Log::Exception("GridScreenShoot component not found on the instantiated prefab.");
    co_return std::nullopt;
  }
  // The work ends with the caller's token or with the card's own, whichever is cancelled first.
  const CancellationSource life(token, card->Tasks().Token());
  if (QImage picture = co_await card->Screenshot(life.Token()); !picture.isNull()) co_return picture;
  Log::Exception("Failed to take screenshot.");
  co_return std::nullopt;
}

Task<QImage> GridScreenShoot::Screenshot(CancellationToken token) {
  const auto gridData = GridProvider::GetGridFromLevelDesign(LevelProgressionService::GetCurrentLevelIndex());
  gridData->RemoveAllLetter();
  gridExposer->SetMaxContainerSize(gridContainer->size());
  gridExposer->InitGrid(*gridData, token);
  co_await DelayFrames(5, token);

  const auto grab = grabToImage();
  if (!grab) co_return QImage();
  // The grab finishes later and its image stays null until then. After five seconds the wait gives
  // up, and the null image passes through the conversion to TakeScreenshot, which logs it and
  // returns nothing.
  co_await FirstOf(WaitWhile([grab] { return grab->image().isNull(); }, token), DelayRealTime(5s, token));
  co_return grab->image().convertToFormat(QImage::Format_RGB888);
}

}  // namespace quillory
