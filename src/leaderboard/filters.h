#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillory {

enum class FilterOperator { Equals = 0, NotEquals = 1 };

// A condition that a season sets, such as "lg=fr", or a fact about the player that is held against it.
struct Filter {
  std::string key;
  std::string value;
  FilterOperator filterOperator = FilterOperator::Equals;

  bool operator==(const Filter&) const = default;
  std::string ToString() const;
};

// Says which players a season is meant for.
class FilterCollection {
 public:
  FilterCollection() = default;
  // Anything may stand between the filters, and text that is no filter is ignored.
  explicit FilterCollection(std::string_view text);

  // Strict matching wants the very same filters in any order; otherwise the input only has to meet each condition.
  bool Matches(const std::vector<Filter>& inputFilters, bool isStrictFilteringEnabled) const;
  std::string ToString() const;

 private:
  std::vector<Filter> filters;
};

}  // namespace quillory
