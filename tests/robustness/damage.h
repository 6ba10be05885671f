#pragma once

#include <string>

#include "robustness/dice.h"

namespace quillory {

// Flips, cuts, splices or overwrites some bytes. JSON mostly stays JSON, with extreme numbers, wrong types and
// missing members, so that the damage gets past the parser.
std::string Damaged(std::string bytes, Dice& dice);

// How often a test damages its input: QUILLORY_DAMAGE multiplies the usual count.
inline int Rounds(int usual) { return usual * Knob("QUILLORY_DAMAGE", 1); }

}  // namespace quillory
