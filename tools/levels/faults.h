#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "levels/source_text.h"

namespace quillory {

// What the checks of the level files find. The build stops at the first fault; an author may list them all at once.
class Faults {
 public:
  enum class Mode { StopAtFirst, ListAll };

  explicit Faults(Mode mode = Mode::StopAtFirst) : listsAll(mode == Mode::ListAll) {}

  template <typename... Args>
  void Add(fmt::format_string<Args...> fault, Args&&... args) {
    Add(fmt::format(fault, std::forward<Args>(args)...));
  }
  void Add(std::string fault) {
    if (!listsAll) SourceText::Refuse("{}", fault);
    std::string line;
    for (const std::string& place : places) line += place + ": ";
    listed.push_back(line + fault);
  }

  // Places what `action` finds in `place`, a file or a line. When all are listed, what it throws is one more fault.
  void In(std::string_view place, auto action) {
    if (!listsAll) return SourceText::At(place, action);
    places.emplace_back(place);
    try {
      action();
    } catch (const std::exception& error) {
      Add(error.what());
    }
    places.pop_back();
  }

  const std::vector<std::string>& Listed() const { return listed; }

 private:
  bool listsAll;
  std::vector<std::string> places;
  std::vector<std::string> listed;
};

}  // namespace quillory
