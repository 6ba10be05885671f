/*
 * Shows messages and hands back how they ended. A static method packs its arguments into a
 * PopupConfig and gives it to NavigationManager; Lifetime of the opened popup reads it back by
 * token through Present, waits for a tap or the caller's task, and plays the way out through
 * Leave. Where there is an answer, Lifetime stores it under the same token before it returns, and
 * Ask passes it to the caller once the popup has closed.
 */
#include "ui/popups/message_popups.h"

#include "feedback/sfx_manager.h"
#include "navigation/navigation_manager.h"
#include "platform/tasks/frame_loop.h"
#include "platform/tasks/waits.h"
#include "ui/widgets/localization_reference.h"

namespace quillory {
namespace {

using TextLocalisationService::GetTextFromKey;

// Opens a popup that gives an answer and waits until it has closed. If it closed without a result,
// the caller gets a default TResult, whose flag is false, which reads as not clicked or not
// accepted.
template <class TResult>
Task<TResult> Ask(PopupEntityId id, MessagePopup::PopupConfig config, CancellationToken token) {
  auto& navigation = NavigationManager::Instance();
  const auto result =
      co_await navigation.ShowAndWaitForPopupClosedAsync<MessagePopup::PopupConfig, TResult>(id, config, token);
  co_return result.value_or(TResult{});
}

}  // namespace

// Without a grey zone, the player goes on typing beneath the message.
bool MessagePopup::LeavesInputOpen(PopupToken token) const {
  const auto& openings = PopupDataManager<PopupConfig>::Instance();
  // GetData is reached only for a token with data; without data the answer is false.
  return openings.HasData(token) && !openings.GetData(token).withBackground;
}

MessagePopup::PopupConfig MessagePopup::Present(PopupToken token) {
  // A copy is returned, so Lifetime can hold the config, and with it the caller's task, across its
  // waits.
  PopupConfig config = PopupDataManager<PopupConfig>::Instance().GetData(token);
  description->SetText(config.text);
  background->setVisible(config.withBackground);
  if (config.withBackground) background->SetPosAndSizeToGivenTransform(config.objectToHighlight);
  KeepClearOf(config.withBackground ? nullptr : GameplayTuto::Shown());
  return config;
}

// A message without a grey zone stays off what the first tutorial's overlay lights up, wherever that moves.
void MessagePopup::KeepClearOf(const Spotlight* overlay) {
  // A popup presented again must drop its link to the earlier overlay, or that one would go on
  // changing keepClear.
  disconnect(following);
  const auto follow = [this, overlay = QPointer(overlay)] {
    keepClear.clear();
    if (overlay)
      for (const QRectF& hole : overlay->Holes()) keepClear.push_back(overlay->mapRectToItem(this, hole));
    emit keepClearChanged();
  };
  if (overlay) following = connect(overlay, &Spotlight::cutChanged, this, follow);
  // cutChanged comes only with a later change, so the present holes are read now; with no overlay
  // this empties keepClear.
  follow();
}

// Its life goes on while it comes in, so that a quick tap on the highlighted item is not lost.
Task<> MessagePopup::Open(int depth, CancellationToken cancellationToken) {
  co_await PopupExposer::Open(depth, cancellationToken);
  co_await openAnimation->PlayThenWhenPausedAsync(cancellationToken);
}

// A message that came by itself over keys left open takes no tap on its own buttons until it has settled: such a tap
// was meant for what lay there before.
Task<> MessagePopup::Click(Button* button, CancellationToken token) {
  // A tap that comes too early is used up and the wait starts again, so it makes no sound and
  // gives no answer. With openedAt 10 and Settling 2, a tap at 11 is dropped and one at 12 counts,
  // provided the way in has ended.
  do co_await button->OnClickAsync(token);
  while (arrival == Arrival::ByItself && (opening || Arrivals::Now() < openedAt + Arrivals::Settling));
  SFXManager::Instance().Play(Sound::BasicButtonClick);
}

Task<> MessagePopup::Leave(CancellationToken cancellationToken) {
  // A tap or a finished task can come during the way in; without this wait both animations would
  // run at once.
  co_await WaitWhile([this] { return opening; }, cancellationToken);
  co_await closeAnimation->PlayThenWhenPausedAsync(cancellationToken);
}

Task<> PopupWithOneButton::Lifetime(PopupToken token, CancellationToken cancellationToken) {
  const PopupConfig config = Present(token);
  // An empty optional means that a wait was cancelled. If this popup's own token was, the next
  // line ends it without the way out. If only the caller's task was, the message still plays its
  // way out, then throws the cancellation on and stores no answer.
  const std::optional<bool> clicked = co_await UnlessCancelled(
      FirstOf(On(Click(button, cancellationToken), true), On(config.task(cancellationToken), false)));
  cancellationToken.ThrowIfCancellationRequested();

  co_await Leave(cancellationToken);
  if (!clicked) throw OperationCanceledException();
  PopupDataManager<PopupWithOneButtonReturnValue>::Instance().SetData(token, {*clicked});
}

Task<bool> PopupWithOneButton::ShowPopupFromText(std::string text, TaskCreator taskToWait, bool withBackground,
                                                 QQuickItem* objectToHighlight, CancellationToken token) {
  const PopupConfig config{text, taskToWait, withBackground, objectToHighlight};
  co_return (co_await Ask<PopupWithOneButtonReturnValue>(PopupEntityId::PopupWithOneButton, config, token))
      .hasClickedOnButton;
}

Task<> PopupWithOneButton::ShowPopupFromText(std::string text, bool withBackground, QQuickItem* objectToHighlight,
                                             CancellationToken token) {
  // Lifetime calls the task in every case, and an empty TaskCreator would throw, so Never fills
  // the place. Discard drops the answer.
  return Discard(ShowPopupFromText(std::move(text), Never, withBackground, objectToHighlight, std::move(token)));
}

Task<bool> PopupWithOneButton::ShowPopupWithKey(TaskCreator taskCreator, const std::string& localizationKey,
                                                const std::optional<std::string>& defaultValue, bool withBackground,
                                                QQuickItem* objectToHighlight, CancellationToken token,
                                                const TextArguments& args) {
  // The text is looked up before this function returns. If it were a coroutine, it could still
  // hold references to the caller's key and arguments after those are gone.
  return ShowPopupFromText(GetTextFromKey(localizationKey, defaultValue, args), std::move(taskCreator), withBackground,
                           objectToHighlight, std::move(token));
}

Task<> PopupWithOneButton::ShowPopupWithKey(const std::string& localizationKey,
                                            const std::optional<std::string>& defaultValue, bool withBackground,
                                            QQuickItem* objectToHighlight, CancellationToken token,
                                            const TextArguments& args) {
  return ShowPopupFromText(GetTextFromKey(localizationKey, defaultValue, args), withBackground, objectToHighlight,
                           std::move(token));
}

Task<> PopupWithTwoButton::Lifetime(PopupToken token, CancellationToken cancellationToken) {
  Present(token);
  // A cancellation thrown here is not caught, so it skips both the way out and the answer.
  const bool accept = co_await FirstOf(On(Click(acceptButton, cancellationToken), true),
                                       On(Click(rejectButton, cancellationToken), false));
  co_await Leave(cancellationToken);
  PopupDataManager<PopupReturnValue>::Instance().SetData(token, {accept});
}

Task<bool> PopupWithTwoButton::ShowPopupFromText(std::string text, bool withBackground, QQuickItem* objectToHighlight,
                                                 CancellationToken token) {
  // The task can stay empty, since this Lifetime waits only for the buttons.
  const PopupConfig config{text, {}, withBackground, objectToHighlight};
  co_return (co_await Ask<PopupReturnValue>(PopupEntityId::PopupWithTwoButtons, config, token)).accept;
}

Task<bool> PopupWithTwoButton::ShowPopupWithKey(const std::string& localizationKey,
                                                const std::optional<std::string>& defaultValue, bool withBackground,
                                                QQuickItem* objectToHighlight, CancellationToken token,
                                                const TextArguments& args) {
  return ShowPopupFromText(GetTextFromKey(localizationKey, defaultValue, args), withBackground, objectToHighlight,
                           std::move(token));
}

Task<> PopupWithoutButton::Lifetime(PopupToken token, CancellationToken cancellationToken) {
  const PopupConfig config = Present(token);
  // A cancelled task still leads to Leave, and a cancelled Leave still lets Lifetime end normally.
  co_await SuppressCancellation(config.task(cancellationToken));
  co_await SuppressCancellation(Leave(cancellationToken));
}

Task<> PopupWithoutButton::ShowPopupFromText(TaskCreator taskToWait, std::string text, bool withBackground,
                                             QQuickItem* objectToHighlight, CancellationToken token) {
  return NavigationManager::Instance().ShowAndWaitForPopupClosedAsync(
      PopupEntityId::PopupWithoutButton,
      PopupConfig{std::move(text), std::move(taskToWait), withBackground, objectToHighlight}, std::move(token));
}

Task<> PopupWithoutButton::ShowPopupWithKey(TaskCreator taskToWait, const std::string& localizationKey,
                                            const std::optional<std::string>& defaultValue, bool withBackground,
                                            QQuickItem* objectToHighlight, CancellationToken token,
                                            const TextArguments& args) {
  return ShowPopupFromText(std::move(taskToWait), GetTextFromKey(localizationKey, defaultValue, args), withBackground,
                           objectToHighlight, std::move(token));
}

}  // namespace quillory
