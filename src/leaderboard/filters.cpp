/*
 * Parses a season's filters from text and tests a player's facts against them, either as an exact
 * set or condition by condition.
 */
#include "leaderboard/filters.h"

#include <algorithm>

#include <QRegularExpression>

namespace quillory {
namespace {

// An unequal condition still needs a fact with its key: "lg!=fr" is met by lg=de, but not by a
// player without any lg. A fact that is itself a NotEquals meets nothing.
bool Meets(const Filter& fact, const Filter& condition) {
  const bool wantsSameValue = condition.filterOperator == FilterOperator::Equals;
  return fact.filterOperator == FilterOperator::Equals && fact.key == condition.key &&
         (fact.value == condition.value) == wantsSameValue;
}

}  // namespace

std::string Filter::ToString() const { return key + (filterOperator == FilterOperator::Equals ? "=" : "!=") + value; }

// "lg=fr, ver!=2" gives two filters. A value ends at the first character that is not a word
// character, so "lg=fr-CA" gives lg=fr.
FilterCollection::FilterCollection(std::string_view text) {
  // A key is only looked for where a word starts, which keeps a long word without an operator from being rescanned.
  static const QRegularExpression FilterRegex(R"(\b(\w++)(=|!=)(\w+))");
  for (const auto& match :
       FilterRegex.globalMatch(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())))) {
    const auto filterOperator = match.captured(2) == "=" ? FilterOperator::Equals : FilterOperator::NotEquals;
    filters.push_back({match.captured(1).toStdString(), match.captured(3).toStdString(), filterOperator});
  }
}

bool FilterCollection::Matches(const std::vector<Filter>& inputFilters, bool isStrictFilteringEnabled) const {
  // Repeats count here, and an empty collection matches only empty input. In the other mode an
  // empty collection matches everyone.
  if (isStrictFilteringEnabled) return std::ranges::is_permutation(filters, inputFilters);
  return std::ranges::all_of(filters, [&](const Filter& condition) {
    return std::ranges::any_of(inputFilters, [&](const Filter& fact) { return Meets(fact, condition); });
  });
}

std::string FilterCollection::ToString() const {
  std::string text;
  for (const Filter& filter : filters) text += (text.empty() ? "" : ",") + filter.ToString();
  return "[" + text + "]";
}

}  // namespace quillory
