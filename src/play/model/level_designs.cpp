/*
 * Keeps one parsed design and replaces it when the loaded text differs, as after a change of
 * language.
 */
#include "play/model/level_designs.h"

#include "platform/core/process.h"
#include "platform/storage/assets.h"

namespace quillory {

LevelDesigns& LevelDesigns::Instance() { return Process::Current().Get<LevelDesigns>(); }

const std::shared_future<GameConfigAsset>& LevelDesigns::Parse(const std::string& localeCode, std::launch policy) {
  std::string current = Assets::Instance().LoadConfig("GridConfig_" + localeCode);
  if (!design.valid() || current != text) {
    text = std::move(current);
    // The task owns a copy because `text` may be replaced while it runs.
    design = std::async(policy, [copy = text] { return GameConfigAsset::FromJson(copy); }).share();
  }
  return design;
}

}  // namespace quillory
