/*
 * Defines what a ranking row holds, how it is shown and the list it belongs to. A RankedMember
 * becomes a LeagueRankItemModel, Configure puts the model into a row's properties, and a tap on
 * the player's own row reaches the ranking popup through the adapter's event.
 */
#pragma once

#include <string>

#include "leaderboard/ranked_list/ranked_list_controller.h"
#include "leagues/leaderboard_info.h"
#include "platform/scene/component.h"
#include "platform/widgets/button.h"
#include "ui/lists/item_async_list_adapter.h"

namespace quillory {

struct LeagueRankItemModel {
  static LeagueRankItemModel From(const RankedMember& member);

  std::string userId;
  bool isActualUser = false;
  // From 1.
  int rank = 0;
  int score = 0;
  std::string displayName;
  Reward reward;
};

// One row of the ranking. `LeagueRankRow` is its layout.
class LeagueRankItemExposer : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::Button* actualPlayerButton MEMBER actualPlayerButton REQUIRED)
  Q_PROPERTY(bool isActualUser MEMBER isActualUser NOTIFY changed)
  Q_PROPERTY(int rank MEMBER rank NOTIFY changed)
  Q_PROPERTY(QString name MEMBER name NOTIFY changed)
  Q_PROPERTY(QString score MEMBER score NOTIFY changed)
  Q_PROPERTY(int reward MEMBER reward NOTIFY changed)

 public:
  // Shows the model. The player's own row then passes its taps on, until the token is cancelled.
  Task<> Configure(LeagueRankItemModel model, Event<>* onOwnRowClicked, CancellationToken token);

 signals:
  // One signal serves all five value properties, so a single emit makes the layout read them all
  // again.
  void changed();

 private:
  Button* actualPlayerButton = nullptr;
  bool isActualUser = false;
  int rank = 0;
  QString name;
  QString score;
  int reward = 0;
};

class LeaguesListAdapter : public StickyItemAsyncListAdapter<LeagueRankItemExposer, LeagueRankItemModel> {
 public:
  LeaguesListAdapter(RecyclingList& list, QQmlComponent& rowTemplate);

  void UpdateItemPlayerName(const std::string& name);

  // Carries no row data, as it stands for the player's own row alone; the popup answers it with
  // the name editor.
  Event<> onOwnRowClicked;
};

}  // namespace quillory
