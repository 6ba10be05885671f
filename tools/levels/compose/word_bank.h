#pragma once

#include <array>
#include <bitset>
#include <set>
#include <string_view>
#include <vector>

#include "levels/compose/level_plan.h"
#include "levels/compose/lexicon.h"
#include "levels/compose/seeded_dice.h"
#include "levels/compose/series_history.h"

namespace quillory {

// The answers of one length that a level may use, the most welcome first, indexed by their letters.
struct WordShelf {
  static constexpr std::size_t Capacity = 1024;
  static constexpr int Letters = 26;
  using Selection = std::bitset<Capacity>;

  struct Word {
    std::string_view answer;
    int cost;  // Grows with past use, and with how badly the word's rarity suits the level.
    int lot;   // Settles ties, which would otherwise favour the start of the alphabet.
  };

  std::vector<Word> words;
  std::vector<std::array<Selection, Letters>> withLetterAt;  // By offset, then by letter.

  Selection StartingWith(std::string_view letters) const;
  Selection CheaperThan(int cost) const;
};

// By word length. It refers to the lexicon's strings.
using WordBank = std::vector<WordShelf>;

// The answers that a level may not use, being forms of one that the player met in the last grids.
using RestingAnswers = std::set<std::string_view, std::less<>>;
RestingAnswers FindRestingAnswers(const Lexicon& lexicon, const SeriesHistory& history, const LevelPlan& plan);

WordBank StockWordBank(const Lexicon& lexicon, const SeriesHistory& history, const RestingAnswers& resting,
                       const LevelPlan& plan, SeededDice& dice);

}  // namespace quillory
