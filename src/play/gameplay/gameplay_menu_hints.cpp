/*
 * Gives the player a letter for the selected square in return for a hint token or a watched video,
 * and runs the hint key's animations. A press first chooses the payment, which may suspend on a
 * video, then pays, places the letter and saves in one stretch without suspending. The
 * interstitial and the offers that follow a grid are chained here too.
 */
#include "ads/ads_service.h"
#include "common/config_value_service.h"
#include "economy/offers/offer_services.h"
#include "economy/wallet/currency_service.h"
#include "feedback/sfx_manager.h"
#include "feedback/vibration_service.h"
#include "platform/storage/preference_store.h"
#include "play/gameplay/gameplay_menu.h"
#include "play/model/progress/in_game_save.h"

namespace quillory {

Task<> GameplayMenu::HandleHintPressed(CancellationToken token) {
  // Looked up before any payment, so a square with nothing to reveal costs neither a token nor a
  // video. ChooseHintPayment itself spends nothing.
  const auto letter = Grid().GetLetterForHint(currentLetterPosition);
  if (!letter) co_return;
  const HintPayment payment = co_await ChooseHintPayment(token);
  if (payment == HintPayment::None)
    co_return keyboard->UpdateHintButtonVisualState(HintCurrencyService::Instance().TokenAmount(), token);

  {
    // The payment, the video that paid it and the letter go in one write: after a kill the hint is whole or not taken.
    const PreferenceStore::Batch together(PreferenceStore::Instance());
    PayForHint(payment);
    keyboard->UpdateHintButtonVisualState(HintCurrencyService::Instance().TokenAmount(), token);
    SetCurrentLetter(*letter, true);
    VibrationService::Vibrate();
    SFXManager::Instance().Play(Sound::Hint);
    HandleWordCompleted();
    InGameSaveService::Save(Grid());
  }
  HandleNavigationOnLetterPlaced();
}

// With a token or, when there is none, with a video watched to its end.
Task<GameplayMenu::HintPayment> GameplayMenu::ChooseHintPayment(CancellationToken token) {
  if (HintCurrencyService::Instance().CanSpend(1)) co_return HintPayment::Token;
  AdsService& ads = AdsService::Instance();
  if (!ads.IsRewardedAdReady() || !co_await ads.ShowRewarded(RewardedAdReason::InGame, token))
    co_return HintPayment::None;
  co_return HintPayment::Video;
}

void GameplayMenu::PayForHint(HintPayment payment) {
  const auto transact = [](int amount, CurrencyUpdateReason reason) {
    CurrencyService::Instance().CurrencyTransaction(CurrencyType::Hint, amount, reason, Grid().GridId());
  };
  // A video credits one token and the next line spends it, so a balance of 0 goes to 1 and back to
  // 0, with each move recorded under its own reason.
  if (payment == HintPayment::Video) transact(1, CurrencyUpdateReason::InGameRewardedAds);
  transact(-1, CurrencyUpdateReason::GameplayUsed);
  if (payment == HintPayment::Video) HintCurrencyService::Instance().FlushAmountChangedChanel();
}

Task<> GameplayMenu::HandleHintIncrementTask(CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    const auto [before, after] = co_await HintCurrencyService::Instance().ReadTotalValueUpdate(token);
    // A fall or no change is skipped: 3 to 2 plays nothing, 2 to 5 animates to 5.
    if (after <= before) continue;
    VibrationService::Vibrate();
    // Runs on the screen's lifetime token, since the token passed in is cancelled by the player's
    // next action and would cut the animation short.
    co_await keyboard->Hint().IncreaseHintTokenAnimation(after, lifeTimeTokenSource.Token());
    SFXManager::Instance().Play(Sound::HintReward);
  }
}

Task<> GameplayMenu::WiggleHintButtonWhenIdle(CancellationToken token) {
  if (!Grid().IsModifiable(currentLetterPosition) || ShouldShowHintTutorial()) co_return;
  co_await Delay(Seconds(ConfigValueService::InactivityDelayBeforeWiggleHintButtonSecond), token);
  co_await keyboard->Hint().Wiggle(token);
}

// At most one offer follows a grid: the first that reports success ends the chain.
Task<> GameplayMenu::ShowInterstitial(CancellationToken token) {
  // The stop-ads offer depends on an interstitial having been shown; otherwise the chain begins
  // with the first-buy offer.
  if (AdsService::Instance().ShowInterstitialIfCan(AdsService::InterstitialDisplayedScreen::EndGame)) {
    co_await DelayFrames(3, token);
    if (co_await StopAdsPresentationService::Instance().HandlePresentation(token)) co_return;
  }
  if (co_await FirstBuyOfferService::Instance().HandlePostGameplayPresentation(token)) co_return;
  if (co_await SpecialOfferService::Instance().HandlePostGameplayPresentation(token)) co_return;
  co_await SeasonPackPresentationService::Instance().HandlePostGameplayPresentation(token);
}

}  // namespace quillory
