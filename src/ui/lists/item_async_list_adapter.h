#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/lists/recycling_list.h"

namespace quillory {

// Shows models in a list. A view's fill is started and never awaited: only its token tells it to stop.
template <class TView, class TModel>
class ItemAsyncListAdapter : public IListAdapter {
 public:
  using GetPrefabFromModelFunc = std::function<QQmlComponent&(const TModel&)>;
  using UpdateItemViewFromItemModelAsyncFunc = std::function<Task<>(TView*, TModel, CancellationToken)>;

  ItemAsyncListAdapter(RecyclingList& list, GetPrefabFromModelFunc getPrefab,
                       UpdateItemViewFromItemModelAsyncFunc updateView)
      : list(list), getPrefab(std::move(getPrefab)), updateView(std::move(updateView)) {
    list.adapter = this;
  }
  ItemAsyncListAdapter(const ItemAsyncListAdapter&) = delete;
  ItemAsyncListAdapter& operator=(const ItemAsyncListAdapter&) = delete;
  ~ItemAsyncListAdapter() override { list.adapter = nullptr; }

  const std::vector<TModel>& Data() const { return data; }

  void RepopulateList(std::vector<TModel> models) { Repopulate(std::move(models), std::nullopt); }

  void UpdateItemModel(TModel model, int index, bool refreshImmediate) {
    data.at(index) = std::move(model);
    if (refreshImmediate) UpdateAllItems();
  }

  void UpdateAllItems() { list.Refill(); }

 protected:
  void Repopulate(std::vector<TModel> models, std::optional<int> stickyIndex) {
    data = std::move(models);
    list.ResetItems(static_cast<int>(data.size()), stickyIndex);
  }

  RecyclingList& list;

 private:
  QQmlComponent& PrefabAt(int index) const override { return getPrefab(data.at(index)); }

  // The list owns the row, and cancels its fill before it recycles or frees it.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
  Task<> FillView(int index, QQuickItem& view, CancellationToken token) const override {
    co_await updateView(&dynamic_cast<TView&>(view), data.at(index), token);
  }

  GetPrefabFromModelFunc getPrefab;
  UpdateItemViewFromItemModelAsyncFunc updateView;
  std::vector<TModel> data;
};

// The same with one item that never scrolls out of sight. All rows of such a list are equally tall.
template <class TView, class TModel>
class StickyItemAsyncListAdapter : public ItemAsyncListAdapter<TView, TModel> {
 public:
  using ItemAsyncListAdapter<TView, TModel>::ItemAsyncListAdapter;

  std::optional<int> StickyIdx() const { return this->list.StickyIndex(); }

  void RepopulateList(std::vector<TModel> models, std::optional<int> stickyIndex) {
    this->Repopulate(std::move(models), stickyIndex);
  }
};

}  // namespace quillory
