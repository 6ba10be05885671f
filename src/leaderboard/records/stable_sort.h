#pragma once

#include <functional>
#include <map>
#include <type_traits>
#include <vector>

namespace quillory {

// Items of equal key keep their order. The standard library's stable sort trips over a deprecation of its own.
template <class Item, class Key, class Order = std::less<>>
void StableSort(std::vector<Item>& items, Key key, Order = {}) {
  std::multimap<std::decay_t<std::invoke_result_t<Key&, Item&>>, Item, Order> sorted;
  for (Item& item : items) {
    const auto itemKey = std::invoke(key, item);
    sorted.emplace(itemKey, std::move(item));
  }
  items.clear();
  for (auto& entry : sorted) items.push_back(std::move(entry.second));
}

}  // namespace quillory
