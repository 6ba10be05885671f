/*
 * Draws the banner from a single BannerLook. Setters change the look and call Draw only when a
 * value differs; Draw creates the component when needed and hands it the whole look, so earlier
 * settings are not lost.
 */
#include "standins/ads/placeholder_banner.h"

#include <array>

#include "platform/scene/stage.h"
#include "platform/tasks/frame_loop.h"
#include "platform/text/localization.h"

namespace quillory {

void PlaceholderBannerExposer::SetLook(const BannerLook& value) {
  look = value;
  emit changed();
}

// Unlike the screens of the scene, the banner is still there after a change of language.
Task<> PlaceholderBannerExposer::FollowLanguage() {
  const Localization& localization = Localization::Instance();
  while (true) {
    // Remembered before the wait, so each change of locale wakes the loop once to translate the
    // caption again.
    const std::string language = localization.SelectedLocaleCode();
    caption = QString::fromStdString(Localize("Ads_Banner"));
    emit changed();
    co_await WaitUntil([&] { return localization.SelectedLocaleCode() != language; }, tasks.Token());
  }
}

void PlaceholderBanner::SetPosition(BannerPosition position) {
  // Indexed by the value of BannerPosition, so the order must match that enum; at() throws beyond
  // the ninth entry.
  static constexpr std::array<QPointF, 9> Alignments{
      {{0, 0}, {0.5, 0}, {1, 0}, {0.5, 0.5}, {0, 0.5}, {1, 0.5}, {0, 1}, {0.5, 1}, {1, 1}}};
  Change(look.alignment, Alignments.at(static_cast<std::size_t>(position)));
}

void PlaceholderBanner::Draw() {
  Stage* stage = Stage::Find();
  // The look is already updated, so the first change made once a stage exists draws everything.
  if (!stage) return;
  if (!exposer) exposer = stage->Instantiate<PlaceholderBannerExposer>("PlaceholderBanner", stage->Overlay());
  exposer->SetLook(look);
  // Follows the reserved space, not visibility: a hidden banner can still keep its strip.
  stage->SetBottomInset(look.spaceKept ? PlaceholderBannerExposer::StripHeight : 0);
}

}  // namespace quillory
