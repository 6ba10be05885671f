/*
 * Declares the popup whose layout supplies the widgets and whose coroutines drive them. Loaded has
 * to run before Lifetime, which then alternates between WaitForAction and HandleAction until an
 * action ends the popup.
 */
#pragma once

#include <optional>

#include "leagues/popups/ranking/league_rank_item.h"
#include "navigation/popup/popup_exposer.h"
#include "platform/widgets/text_widget.h"

namespace quillory {

// The ranking of the player's group in the running period. When the period's result comes, it hands over to the reward.
class LeagueRankingPopup : public quillory::PopupWithAnimationExposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::Button* backButton MEMBER backButton REQUIRED)
  Q_PROPERTY(quillory::Button* playButton MEMBER playButton REQUIRED)
  Q_PROPERTY(quillory::Button* faqButton MEMBER faqButton REQUIRED)
  Q_PROPERTY(QQuickItem* fullScreenSpinner MEMBER fullScreenSpinner REQUIRED)
  Q_PROPERTY(quillory::RecyclingList* list MEMBER list REQUIRED)
  Q_PROPERTY(QQmlComponent* rowTemplate MEMBER rowTemplate REQUIRED)
  Q_PROPERTY(QQuickItem* remainingTimePanel MEMBER remainingTimePanel REQUIRED)
  Q_PROPERTY(quillory::TextWidget* remainingTimeText MEMBER remainingTimeText REQUIRED)
  Q_PROPERTY(QQuickItem* remainingTimeSpinner MEMBER remainingTimeSpinner REQUIRED)

 public:
  // Completes when the popup has closed.
  static Task<> ShowPopup(CancellationToken cancellationToken);

  void Loaded(PopupEntityId id, PopupToken token) override;

 private:
  // The outcomes of one wait. ChangeName and OpenFAQ return to the popup; the others end it.
  enum class PopupAction { Back, ChangeName, ShowResultPopup, OpenFAQ, LeaderboardError };

  Task<> Lifetime(PopupToken token, CancellationToken cancellationToken) override;
  Task<PopupAction> WaitForAction(CancellationToken token);
  // False when the action ends the popup.
  Task<bool> HandleAction(PopupAction action, CancellationToken token);
  Task<> EditNamePopup(CancellationToken token);
  Task<> ManageRemainingTime();
  Task<> ShowCurrentRanking();

  // The layout sets these pointers through the REQUIRED properties. They are null until then, so
  // the constructor is too early to use them.
  Button* backButton = nullptr;
  Button* playButton = nullptr;
  Button* faqButton = nullptr;
  QQuickItem* fullScreenSpinner = nullptr;
  RecyclingList* list = nullptr;
  QQmlComponent* rowTemplate = nullptr;
  QQuickItem* remainingTimePanel = nullptr;
  TextWidget* remainingTimeText = nullptr;
  QQuickItem* remainingTimeSpinner = nullptr;

  // Empty until Loaded, since the adapter is built from list and rowTemplate, which the layout has
  // to set first.
  std::optional<LeaguesListAdapter> listAdapter;
  // Set by ShowCurrentRanking and read by Lifetime and WaitForAction, so a failure counts whether
  // it comes before or after the loop starts.
  bool showLeagueError = false;
};

}  // namespace quillory
