/*
 * Fills a layout by constraint search: each word is a slot holding the set of shelf words still
 * possible for it, and slots that share a square are linked by crossings. Choosing a word narrows
 * the crossing slots, and their crossings in turn, until nothing changes or a slot runs dry. Fill
 * finds a first solution, and Polish then solves small neighbourhoods again to lower the cost.
 * Polish, Cost and WriteInto read the stored fill and need a successful Fill first.
 */
#include "levels/compose/grid_filler.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "levels/clue_text.h"

namespace quillory {
namespace {

// Effort is counted in words tried, not in time, so that the outcome is the same on every machine.
constexpr int FillEffort = 1000;
constexpr int FillRestarts = 4;
// Polish makes four passes over all slots, so 20 slots mean 80 reworks; each gets a small budget.
constexpr int ReworkEffort = 200;

WordShelf::Selection Only(int index) { return WordShelf::Selection().set(index); }

}  // namespace

GridFiller::GridFiller(const GridDraft& layout, const WordBank& bank) {
  struct Visit {
    int slot;
    int offset;
  };
  // By square: the slot that passed through it first, and at which of its letters.
  std::vector<std::optional<Visit>> firstVisits(layout.matrix.Area());
  for (const DraftWord& word : layout.words) {
    const int slot = SlotCount();
    // Keeps a pointer into the bank, so the bank must outlive the filler.
    slots.push_back({&bank[word.run.length], bank[word.run.length].StartingWith(word.answer)});
    for (int offset = 0; offset < word.run.length; ++offset) {
      auto& visit = firstVisits[layout.matrix.IndexOf(word.run.SquareAt(offset))];
      // A second word through the square links both slots, each from its own side. If letter 2 of
      // slot 5 lies on letter 0 of slot 1, slot 5 gets {2, 1, 0} and slot 1 gets {0, 5, 2}.
      if (visit) {
        slots[slot].crossings.push_back({offset, visit->slot, visit->offset});
        slots[visit->slot].crossings.push_back({visit->offset, slot, offset});
      }
      visit = Visit{slot, offset};
    }
  }
}

// The search has no dice, so only the failure counts left in the slots make a restart take another
// path.
bool GridFiller::Fill() {
  // A restart begins with the slots that failed most, which is where the grid is really tight.
  for (int restart = 0; restart < FillRestarts && fill.empty(); ++restart)
    fill = Solve(AllCandidates(), FillEffort).value_or(Choices{});
  return !fill.empty();
}

void GridFiller::Polish() {
  for (const int reach : {2, 3, 1, 2})
    for (int slot = 0; slot < SlotCount(); ++slot) Rework(slot, reach);
}

// The grid must have the same words in the same order as the layout given to the constructor. A
// crossing square is written twice, with the same letter, because narrowing keeps crossing words
// in agreement.
void GridFiller::WriteInto(GridDraft& grid) const {
  for (int slot = 0; slot < SlotCount(); ++slot) {
    DraftWord& word = grid.words[slot];
    word.answer = WordOf(slot, fill[slot]).answer;
    for (int offset = 0; offset < word.run.length; ++offset)
      grid.matrix[word.run.SquareAt(offset)] = word.answer[offset];
  }
}

GridFiller::Candidates GridFiller::AllCandidates() const {
  Candidates candidates;
  for (const Slot& slot : slots) candidates.push_back(slot.allowed);
  return candidates;
}

std::optional<GridFiller::Choices> GridFiller::Solve(Candidates candidates, int effort) {
  std::vector<int> everySlot(slots.size());
  std::iota(everySlot.begin(), everySlot.end(), 0);
  Choices choices(slots.size(), Open);
  // Even a search without a wrong turn spends one try per slot, so the slots are added on top: 20
  // slots and an effort of 200 give 220 tries.
  effortLeft = effort + SlotCount();
  // The first narrowing starts from all slots, since Search later spreads changes only from the
  // slot it has just filled.
  if (Narrow(candidates, everySlot) && Search(candidates, choices)) return choices;
  return std::nullopt;
}

bool GridFiller::Search(const Candidates& candidates, Choices& choices) {
  const auto slot = MostConstrainedSlot(candidates, choices);
  if (!slot) return true;
  // With one candidate left, choosing it changes nothing for the crossings, so narrowing again
  // would be wasted.
  const bool isForced = candidates[*slot].count() == 1;
  // The effort is shared by the whole recursion: once it is spent, every level above stops trying
  // too.
  for (int index = 0; index < std::ssize(slots[*slot].shelf->words) && effortLeft > 0; ++index) {
    // Narrowing knows only letters, so likeness to words already chosen is tested here, at no cost
    // in effort.
    if (!candidates[*slot][index] || ResemblesAChoice(WordOf(*slot, index).answer, choices)) continue;
    --effortLeft;
    Candidates narrowed = candidates;
    narrowed[*slot] = Only(index);
    choices[*slot] = index;
    if ((isForced || Narrow(narrowed, {*slot})) && Search(narrowed, choices)) return true;
    // Left in place, the rejected word would be compared with the next one, and callers would take
    // the slot for filled.
    choices[*slot] = Open;
  }
  return false;
}

std::optional<int> GridFiller::MostConstrainedSlot(const Candidates& candidates, const Choices& choices) const {
  std::optional<int> best;
  double bestFreedom = std::numeric_limits<double>::max();
  for (int slot = 0; slot < SlotCount(); ++slot) {
    if (choices[slot] != Open) continue;
    // Few candidates, many crossings and past failures all bring a slot forward. Five candidates
    // with 3 crossings and 1 failure give 4 / 4 = 1; nine with 4 crossings and 12 failures give 8
    // / 16 = 0.5 and go first.
    const double freedom = (candidates[slot].count() - 1.0) / (slots[slot].crossings.size() + slots[slot].failures);
    if (freedom >= bestFreedom) continue;
    best = slot;
    bestFreedom = freedom;
  }
  return best;
}

// Spreads the consequences of a change; false when some slot is left without a candidate.
bool GridFiller::Narrow(Candidates& candidates, std::vector<int> changedSlots) {
  // Ends because a slot is queued again only after losing candidates. The sets are changed in
  // place, so after a false return they are half narrowed and must be discarded.
  while (!changedSlots.empty()) {
    const int slot = changedSlots.front();
    changedSlots.erase(changedSlots.begin());
    for (const Crossing& crossing : slots[slot].crossings) {
      const int other = crossing.otherSlot;
      const auto remaining = candidates[other] & Compatible(slot, candidates[slot], crossing);
      if (remaining == candidates[other]) continue;
      if (remaining.none()) {
        // Both ends of the failed crossing are blamed. The counts outlive this search and steer
        // MostConstrainedSlot in later ones.
        ++slots[slot].failures;
        ++slots[other].failures;
        return false;
      }
      candidates[other] = remaining;
      // Once in the queue is enough, as a slot's candidates are read when its turn comes.
      if (std::ranges::count(changedSlots, other) == 0) changedSlots.push_back(other);
    }
  }
  return true;
}

// The words of the crossing slot that agree with at least one of `words`.
WordShelf::Selection GridFiller::Compatible(int slot, const WordShelf::Selection& words,
                                            const Crossing& crossing) const {
  const auto& here = slots[slot].shelf->withLetterAt[crossing.offset];
  const auto& there = slots[crossing.otherSlot].shelf->withLetterAt[crossing.otherOffset];
  WordShelf::Selection compatible;
  // If the words have only A or E at this crossing, the result joins the other shelf's words with
  // A there and those with E there.
  for (int letter = 0; letter < WordShelf::Letters; ++letter)
    if ((words & here[letter]).any()) compatible |= there[letter];
  return compatible;
}

bool GridFiller::ResemblesAChoice(std::string_view answer, const Choices& choices) const {
  for (int slot = 0; slot < SlotCount(); ++slot)
    if (choices[slot] != Open && ClueText::ShareStem(answer, WordOf(slot, choices[slot]).answer)) return true;
  return false;
}

// Refills the surroundings of `slot` around a cheaper word, and keeps the result if the whole has gained.
void GridFiller::Rework(int slot, int reach) {
  // Starts from the full sets, so freed slots may take any word the layout allows, while those out
  // of reach are pinned to their present word.
  Candidates candidates = AllCandidates();
  const std::vector<bool> isFree = SlotsAround(slot, reach);
  for (int other = 0; other < SlotCount(); ++other)
    if (!isFree[other]) candidates[other] = Only(fill[other]);
  // Only this slot must get cheaper; its neighbours may get dearer. Saving 5 here while they lose
  // 6 is a worse fill, which is why the total is compared before the new one is kept.
  candidates[slot] &= slots[slot].shelf->CheaperThan(WordOf(slot, fill[slot]).cost);
  if (const auto choices = Solve(candidates, ReworkEffort); choices && CostOf(*choices) < Cost()) fill = *choices;
}

std::vector<bool> GridFiller::SlotsAround(int slot, int reach) const {
  std::vector<bool> reached(slots.size());
  reached[slot] = true;
  for (; reach > 0; --reach) {
    // Spreading from a copy keeps each round to one step: a reach of 1 gives the slot and the
    // words that cross it, 2 adds the words crossing those.
    const std::vector<bool> before = reached;
    for (int from = 0; from < SlotCount(); ++from)
      for (const Crossing& crossing : slots[from].crossings)
        if (before[from]) reached[crossing.otherSlot] = true;
  }
  return reached;
}

// Needs a word in every slot, since Open is no valid index into a shelf.
int GridFiller::CostOf(const Choices& choices) const {
  int cost = 0;
  for (int slot = 0; slot < SlotCount(); ++slot) cost += WordOf(slot, choices[slot]).cost;
  return cost;
}

}  // namespace quillory
