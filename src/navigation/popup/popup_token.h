#pragma once

#include <compare>
#include <map>
#include <string>

#include "platform/core/process.h"

namespace quillory {

// The handle of one opening of a popup. Numbers go on across restarts of the scene, so none is ever used twice.
struct PopupToken {
  static PopupToken Generate() { return {true, Process::Current().Get<Counter>().tokenCount++}; }

  std::string ToString() const { return hasValue ? std::to_string(token) : "Empty"; }
  auto operator<=>(const PopupToken&) const = default;

  bool hasValue = false;
  int token = 0;

 private:
  struct Counter {
    int tokenCount = 0;
  };
};

// The inputs, or the results, of one type, by the opening that they belong to.
template <class T>
struct PopupDataManager {
  static PopupDataManager& Instance() { return Process::Current().Get<PopupDataManager>(); }

  bool HasData(PopupToken token) const { return data.contains(token); }
  // Throws for a token without an entry.
  T GetData(PopupToken token) const {
    if (!HasData(token)) throw std::out_of_range("No data is stored for the popup token " + token.ToString());
    return data.at(token);
  }
  void SetData(PopupToken token, T value) { data.insert_or_assign(token, std::move(value)); }
  void DeleteData(PopupToken token) { data.erase(token); }

  std::map<PopupToken, T> data;
};

}  // namespace quillory
