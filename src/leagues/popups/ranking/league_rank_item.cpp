/*
 * Turns ranking members into row models and shows them in a recycled list. The adapter hands each
 * model to a row's Configure, which fills the properties and, on the player's own row, keeps
 * listening for clicks. Those clicks reach the adapter's onOwnRowClicked event.
 */
#include "leagues/popups/ranking/league_rank_item.h"

#include <QLocale>

#include "leagues/league_manager.h"
#include "platform/core/device.h"

namespace quillory {

LeagueRankItemModel LeagueRankItemModel::From(const RankedMember& member) {
  std::string name = member.displayName;
  // Hyphens go before ShownName decides: "Ann-Lee" becomes "AnnLee", and "---" becomes empty and
  // so gets the default name.
  std::erase(name, '-');
  return {.userId = member.userId,
          .isActualUser = member.userId == LeagueManager::Instance().LeagueUserId(),
          .rank = member.rank,
          .score = WholeScore(member.score),
          .displayName = LeagueManager::ShownName(name, member.userId),
          .reward = Reward::FromJson(member.reward.value_or(""))};
}

Task<> LeagueRankItemExposer::Configure(LeagueRankItemModel model, Event<>* onOwnRowClicked, CancellationToken token) {
  isActualUser = model.isActualUser;
  rank = model.rank;
  name = QString::fromStdString(model.displayName);
  score = QLocale(QString::fromStdString(Device::Instance().cultureName)).toString(model.score);
  reward = model.reward.c;
  emit changed();

  // Other rows skip the loop and finish at once. The own row stays in it until the token is
  // cancelled, which must happen before the row is given another model.
  while (model.isActualUser) {
    co_await actualPlayerButton->OnClickAsync(token);
    onOwnRowClicked->Invoke();
  }
}

LeaguesListAdapter::LeaguesListAdapter(RecyclingList& list, QQmlComponent& rowTemplate)
    : StickyItemAsyncListAdapter(
          list, [&rowTemplate](const LeagueRankItemModel&) -> QQmlComponent& { return rowTemplate; },
          [this](LeagueRankItemExposer* row, LeagueRankItemModel model, CancellationToken token) {
            // The row keeps a pointer to the adapter's event, so the adapter must outlive the
            // rows' tasks.
            return row->Configure(std::move(model), &onOwnRowClicked, std::move(token));
          }) {}

void LeaguesListAdapter::UpdateItemPlayerName(const std::string& name) {
  // Without a row of the player's own in the list, there is nothing to rename.
  const std::optional<int> own = StickyIdx();
  if (!own) return;
  // A copy is edited and handed back through UpdateItemModel, so rank, score and reward stay as
  // they were.
  LeagueRankItemModel model = Data().at(*own);
  model.displayName = name;
  UpdateItemModel(std::move(model), *own, true);
}

}  // namespace quillory
