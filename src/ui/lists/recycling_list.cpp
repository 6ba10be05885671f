/*
 * Lets a list tell its slots, through two events, to cancel and to start filling their views. A
 * slot takes a view made from its item's template and starts the adapter's fill with a token of
 * its own, whose source it keeps in fill.
 */
#include "ui/lists/recycling_list.h"

namespace quillory {

void RecyclingList::ResetItems(int newCount, std::optional<int> newStickyIndex) {
  onCancelFills.Invoke();
  count = newCount;
  stickyIndex = newStickyIndex.value_or(-1);
  // A slot that gets a new index here fills itself, and the fill it then holds makes the onFill
  // below pass it by.
  emit itemsReset();
  onFill.Invoke();
}

void RecyclingList::Refill() {
  onCancelFills.Invoke();
  onFill.Invoke();
}

void ListSlot::Awake() {
  tasks.Keep(list->onCancelFills.Subscribe([this] { fill.reset(); }));
  tasks.Keep(list->onFill.Subscribe([this] { Fill(); }));
  Fill();
}

void ListSlot::SetItemIndex(int index) {
  if (std::exchange(itemIndex, index) == index || !isComponentComplete()) return;
  fill.reset();
  Fill();
}

void ListSlot::Fill() {
  if (fill || !list || !list->adapter || itemIndex < 0 || itemIndex >= list->Count()) return;
  UsePrefab(list->adapter->PrefabAt(itemIndex));
  if (view) tasks.Spawn(list->adapter->FillView(itemIndex, *view, fill.emplace(tasks.Token()).Token()));
}

void ListSlot::UsePrefab(QQmlComponent& wanted) {
  if (std::exchange(prefab, &wanted) == &wanted) return;
  if (view) view->setVisible(false);
  Destroy(std::exchange(view, InstantiateTemplate(wanted, *this)));
  emit viewChanged();
}

}  // namespace quillory
