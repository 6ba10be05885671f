/*
 * Fills a row of the rewards list, choosing the Show overload by the kind of content the model
 * holds.
 */
#include "leagues/popups/rewards/reward_list_item.h"

namespace quillory {

void RewardListItemBehaviour::Configure(const RewardListItemModel& model) {
  std::visit([this](const auto& content) { Show(content); }, model);
  emit changed();
}

void RewardListItemBehaviour::Show(const std::vector<PointRankConfig>& rungs) {
  // A short row hides its spare badges: with one rung and three badges, the last two disappear.
  // SetVisualState makes them visible again when the row is reused.
  for (qsizetype index = 0; index < badges.size(); ++index) {
    if (index < std::ssize(rungs))
      badges[index]->SetVisualState(rungs[index]);
    else
      badges[index]->setVisible(false);
  }
}

void RewardListItemBehaviour::Show(const std::vector<RewardMedalsConfig>& configs) {
  medals.clear();
  for (const auto [type, count] : configs)
    medals.push_back(QVariantMap{{"place", std::to_underlying(type)}, {"count", count}});
}

}  // namespace quillory
