/*
 * Declares the popup that shows medals and badges in one list with three kinds of row. Loaded
 * builds the rows and the adapter, and Lifetime waits until the player closes the popup.
 */
#pragma once

#include <optional>

#include "leagues/popups/rewards/reward_list_item.h"
#include "navigation/popup/popup_exposer.h"
#include "platform/widgets/button.h"
#include "ui/lists/item_async_list_adapter.h"

namespace quillory {

// What the player has won so far: the league medals, then every rung reached, the highest first.
class RewardPresentationPopup : public quillory::PopupWithAnimationExposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::Button* closeButton MEMBER closeButton REQUIRED)
  Q_PROPERTY(quillory::Button* faqButton MEMBER faqButton REQUIRED)
  Q_PROPERTY(quillory::RecyclingList* list MEMBER list REQUIRED)
  Q_PROPERTY(QQmlComponent* badgeTemplate MEMBER badgeTemplate REQUIRED)
  Q_PROPERTY(QQmlComponent* leagueMedalTemplate MEMBER leagueMedalTemplate REQUIRED)
  Q_PROPERTY(QQmlComponent* titleTemplate MEMBER titleTemplate REQUIRED)

 public:
  // Completes when the popup has closed.
  static Task<> ShowPopup(CancellationToken cancellationToken);

  void Loaded(PopupEntityId id, PopupToken token) override;

 private:
  Task<> Lifetime(PopupToken token, CancellationToken cancellationToken) override;
  // Picks the layout by the alternative that the variant holds. What is neither title nor medals
  // gets the badge layout, so a new kind of row needs a case of its own here.
  QQmlComponent& TemplateFor(const RewardListItemModel& model) const;

  Button* closeButton = nullptr;
  Button* faqButton = nullptr;
  RecyclingList* list = nullptr;
  QQmlComponent* badgeTemplate = nullptr;
  QQmlComponent* leagueMedalTemplate = nullptr;
  QQmlComponent* titleTemplate = nullptr;

  // Empty until Loaded, when the layout has set list. It keeps a callback bound to this popup and
  // must not outlive it.
  std::optional<ItemAsyncListAdapter<RewardListItemBehaviour, RewardListItemModel>> rewardsListAdapter;
};

}  // namespace quillory
