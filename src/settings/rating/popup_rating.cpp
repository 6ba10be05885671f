/*
 * Runs the rating prompt as a loop over a channel that merges the buttons, the stars and the back
 * key into one Action. Star taps relight the row and keep the loop going; the first other action
 * ends it. Only the rate button with enough stars goes on to the store. After either ending the
 * level is recorded, so the prompt is not due there again.
 */
#include "settings/rating/popup_rating.h"

#include "common/config_value_service.h"
#include "feedback/sfx_manager.h"
#include "navigation/navigation_manager.h"
#include "platform/core/enum_name.h"
#include "platform/desktop/link_opener.h"
#include "platform/sdk/store_review.h"
#include "platform/storage/settings.h"
#include "settings/rating/rate_the_game_popup_service.h"
#include "ui/native_back_button_helper.h"

namespace quillory {
namespace {

constexpr int DelayFrameBetweenStars = 4;

void FallBackToStorePage(std::string_view operation, ReviewError error) {
  Log::Exception("PlayReview {} Error: {}", operation, EnumName(error));
  ILinkOpener::Instance().Open(Settings::Instance().Text("storePageUrl"));
}

// A failed request skips the launch, which needs its ticket. Errors end in the store page rather
// than reaching the caller.
Task<> RateTheGame(CancellationToken token) {
  IStoreReview& store = IStoreReview::Instance();
  const auto ticket = co_await store.Request(token);
  if (!ticket) co_return FallBackToStorePage("requestReviewOperation", ticket.error());
  const auto launch = co_await store.Launch(*ticket, token);
  if (!launch) FallBackToStorePage("launchReviewOperation", launch.error());
}

}  // namespace

Task<> PopupRating::ShowRateTheGamePopup(CancellationToken token) {
  return NavigationManager::Instance().ShowAndWaitForPopupClosedAsync(PopupEntityId::RateTheGame, std::move(token));
}

void PopupRating::Loaded(PopupEntityId id, PopupToken token) {
  // No star is chosen yet; ChangeStars enables the button at the first choice.
  rateButton->SetInteractable(false);
  PopupWithAnimationExposer::Loaded(id, token);
}

Task<> PopupRating::Lifetime(PopupToken, CancellationToken cancellationToken) {
  WhenAnyChannel<Action> channel(cancellationToken);
  SetupChannel(channel);

  Action action{};
  while ((action = co_await channel.WaitForFreshValue(cancellationToken)) == Action::ChangeStars) ChangeStars();
  if (action == Action::Rate)
    co_await HandleRateButtonClicked(cancellationToken);
  else
    SFXManager::Instance().Play(Sound::BasicButtonClick);
  RateTheGamePopupService::SetRateTheGamePopupShown();
}

void PopupRating::SetupChannel(WhenAnyChannel<Action>& channel) {
  channel.RegisterClicks(backgroundButton, Action::Close);
  channel.RegisterClicks(closeButton, Action::Close);
  channel.Register(std::bind_front(NativeBackButtonHelper::OnClickAsync, this), Action::Close);
  channel.RegisterClicks(rateButton, Action::Rate);
  for (int index = 0; index < stars.size(); ++index)
    channel.Register(std::bind_front(&PopupRating::WaitForStar, this, index), Action::ChangeStars);
}

// The stars share one action, so the index is stored before the task completes, ready for
// ChangeStars to read.
Task<> PopupRating::WaitForStar(int index, CancellationToken token) {
  co_await stars.at(index)->OnClickAsync(token);
  lastStarIndexClicked = index;
}

void PopupRating::ChangeStars() {
  if (lastStarIndexClicked == currentActivatedStarIndex) return;
  SFXManager::Instance().Play(Sound::BasicButtonClick);
  // Only stars above the old choice are lit, one after another. From none to index 2, firstUnlit
  // is 0 and the delays are 0, 4 and 8 frames. From 4 down to 1 it is 5, so nothing is lit and the
  // next loop puts out 2 and up.
  const int firstUnlit = std::exchange(currentActivatedStarIndex, lastStarIndexClicked) + 1;
  for (int index = firstUnlit; index <= lastStarIndexClicked; ++index)
    stars.at(index)->ShowStar((index - firstUnlit) * DelayFrameBetweenStars);
  for (int index = lastStarIndexClicked + 1; index < stars.size(); ++index) stars.at(index)->HideStar();
  rateButton->SetInteractable(true);
}

Task<> PopupRating::HandleRateButtonClicked(CancellationToken token) {
  // The index counts from zero, the minimum from one. Too few stars leave the validated mark
  // unset, so the prompt can return at a later level.
  if (currentActivatedStarIndex + 1 < ConfigValueService::RateTheGamePopupMinStarToRate) co_return;
  co_await RateTheGame(token);
  RateTheGamePopupService::SetRateTheGamePopupValidated();
}

}  // namespace quillory
