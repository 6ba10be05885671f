#pragma once

#include <optional>
#include <vector>

#include "levels/compose/word_bank.h"
#include "levels/grid_draft.h"

namespace quillory {

// Finds answers for a layout by backtracking, always keeping each word's candidates consistent with its crossings.
class GridFiller {
 public:
  // An answer that the layout already names is kept.
  GridFiller(const GridDraft& layout, const WordBank& bank);

  // False when no fill was found with a reasonable effort.
  bool Fill();
  // Trades the costliest answers of the fill for more welcome ones, a neighbourhood at a time.
  void Polish();

  int Cost() const { return CostOf(fill); }
  void WriteInto(GridDraft& grid) const;

 private:
  struct Crossing {
    int offset;
    int otherSlot;
    int otherOffset;
  };
  struct Slot {
    const WordShelf* shelf;
    WordShelf::Selection allowed;
    std::vector<Crossing> crossings{};
    int failures = 0;
  };
  using Candidates = std::vector<WordShelf::Selection>;  // By slot.
  using Choices = std::vector<int>;                      // By slot: an index into its shelf, or Open.
  static constexpr int Open = -1;

  Candidates AllCandidates() const;
  std::optional<Choices> Solve(Candidates candidates, int effort);
  bool Search(const Candidates& candidates, Choices& choices);
  std::optional<int> MostConstrainedSlot(const Candidates& candidates, const Choices& choices) const;
  bool Narrow(Candidates& candidates, std::vector<int> changedSlots);
  WordShelf::Selection Compatible(int slot, const WordShelf::Selection& words, const Crossing& crossing) const;
  bool ResemblesAChoice(std::string_view answer, const Choices& choices) const;
  void Rework(int slot, int reach);
  std::vector<bool> SlotsAround(int slot, int reach) const;
  int CostOf(const Choices& choices) const;
  const WordShelf::Word& WordOf(int slot, int choice) const { return slots[slot].shelf->words[choice]; }
  int SlotCount() const { return static_cast<int>(slots.size()); }

  std::vector<Slot> slots;  // In the order of the layout's words.
  Choices fill;
  int effortLeft = 0;
};

}  // namespace quillory
