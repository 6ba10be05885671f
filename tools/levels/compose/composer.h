#pragma once

#include "levels/compose/lexicon.h"
#include "levels/language_draft.h"

namespace quillory {

// Composes `notes.count` grids; the same lexicon and `notes.seed` always give the same ones.
// Throws std::runtime_error when the lexicon is too poor for some level.
LanguageDraft ComposeLanguage(const Lexicon& lexicon, DesignNotes notes);

}  // namespace quillory
