/*
 * Checks how a season's filter text is parsed, and how the resulting filters are matched against a
 * player's in strict and in loose mode.
 */
#include "leaderboard/filters.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

TEST(SeasonFilters, WhateverIsNoFilterIsIgnored) {
  // A filter is a name, = or != and a value, with no spaces around the operator. Reading stops
  // where the pattern ends and starts again after it: "a=b=c" gives a=b and leaves "=c" over, and
  // "pt-BR" is cut at the hyphen. The last row has a million letters without an operator before
  // its one filter.
  const std::pair<std::string, std::string> rows[] = {{"lg=fr", "[lg=fr]"},
                                                      {"lg!=fr; ct=a_1", "[lg!=fr,ct=a_1]"},
                                                      {"lg = fr,lg==fr", "[]"},
                                                      {"a=b=c", "[a=b]"},
                                                      {"lg=pt-BR", "[lg=pt]"},
                                                      {"été=là", "[]"},
                                                      {"", "[]"},
                                                      {std::string(1'000'000, 'a') + " x=y", "[x=y]"}};
  // Only the first 20 characters go into the message, which keeps the long row readable.
  for (const auto& [text, parsed] : rows) EXPECT_EQ(FilterCollection(text).ToString(), parsed) << text.substr(0, 20);
}

TEST(SeasonFilters, StrictMatchingWantsTheSameFiltersAndLooseMatchingOnlyTheConditions) {
  const Filter french{"lg", "fr"};
  const Filter english{"lg", "en"};
  const Filter country{"ct", "x"};
  const Filter notFrench{"lg", "fr", FilterOperator::NotEquals};
  struct Row {
    std::string season;
    std::vector<Filter> player;
    bool strict;
    bool loose;
  };
  // In loose mode the player may have more filters than the season names. A != condition still
  // needs the player to have that name: "lg!=fr" accepts lg=en but refuses a player with only ct.
  // "lg=fr,lg=fr" against lg and ct has two filters on each side, yet is no strict match, so
  // comparing counts is not enough.
  const Row rows[] = {{"lg=fr", {french}, true, true},
                      {"lg=fr", {english}, false, false},
                      {"lg=fr", {french, country}, false, true},
                      {"lg=fr", {notFrench}, false, false},
                      {"ct=x,lg=fr", {french, country}, true, true},
                      {"ct=x,lg=fr", {french}, false, false},
                      {"lg=fr,lg=fr", {french, country}, false, true},
                      {"lg!=fr", {english}, false, true},
                      {"lg!=fr", {french}, false, false},
                      {"lg!=fr", {country}, false, false},
                      {"", {french}, false, true},
                      {"", {}, true, true}};
  for (const auto& [season, player, strict, loose] : rows) {
    EXPECT_EQ(FilterCollection(season).Matches(player, true), strict) << season;
    EXPECT_EQ(FilterCollection(season).Matches(player, false), loose) << season;
  }
}

}  // namespace
}  // namespace quillory
