#pragma once

#include <optional>

#include <QPointer>

#include "platform/scene/component.h"

namespace quillory {

// What a list asks of whoever has its items.
class IListAdapter {
 public:
  virtual ~IListAdapter() = default;

  // A view is reused only for an item with the same template.
  virtual QQmlComponent& PrefabAt(int index) const = 0;
  // The token is cancelled as soon as the view is needed for anything else.
  virtual Task<> FillView(int index, QQuickItem& view, CancellationToken token) const = 0;
};

// A scrolling list that has views only for the items in sight. `ScrollList` is its layout.
class RecyclingList : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int count READ Count NOTIFY itemsReset)
  // The item that stays in sight at the edge of the list, or -1.
  Q_PROPERTY(int stickyIndex MEMBER stickyIndex NOTIFY itemsReset)

 public:
  int Count() const { return count; }
  std::optional<int> StickyIndex() const { return stickyIndex < 0 ? std::nullopt : std::optional(stickyIndex); }
  // Shows other items, from the top.
  void ResetItems(int newCount, std::optional<int> newStickyIndex);
  // Fills every view again where it is.
  void Refill();

  const IListAdapter* adapter = nullptr;
  Event<> onCancelFills;
  Event<> onFill;

 signals:
  void itemsReset();

 private:
  int count = 0;
  int stickyIndex = -1;
};

// A place in a list, with the view of the item that is there at the moment.
class ListSlot : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::RecyclingList* list MEMBER list REQUIRED)
  // -1 while the slot waits to be reused.
  Q_PROPERTY(int itemIndex MEMBER itemIndex WRITE SetItemIndex)
  Q_PROPERTY(QQuickItem* view READ View NOTIFY viewChanged)

 public:
  QQuickItem* View() const { return view; }
  void SetItemIndex(int index);

 signals:
  void viewChanged();

 private:
  void Awake() override;
  void Fill();
  void UsePrefab(QQmlComponent& wanted);

  QPointer<RecyclingList> list;
  int itemIndex = -1;
  QQmlComponent* prefab = nullptr;
  QQuickItem* view = nullptr;
  std::optional<LinkedSource> fill;
};

}  // namespace quillory
