#include "platform/text/visible_text.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace quillory::VisibleText {
namespace {

// Letters and symbols that draw as blanks.
bool IsBlank(char32_t c) {
  return QChar::isSpace(c) || c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800;
}

// Controls and format characters, the direction marks and overrides among them, draw nothing of their own.
bool DrawsNothing(char32_t c) {
  const QChar::Category category = QChar::category(c);
  return category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Other_Surrogate;
}

// A joiner or a mark belongs to the character before it, and without one it is drawn on nothing.
bool NeedsABase(char32_t c) { return c == 0x200C || c == 0x200D || QChar::isMark(c); }

bool IsRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

bool IsPictograph(char32_t c) {
  return c >= 0x1F000 || (c >= 0x2600 && c <= 0x27BF) || QChar::category(c) == QChar::Symbol_Other;
}

// The toolkit's boundaries split two emoji that a joiner binds into one picture, such as a family, and a flag that
// follows such a picture, which a reader sees as one character each.
bool SplitsACharacter(const std::u32string& text, std::size_t at) {
  if (text[at - 1] == 0x200D && IsPictograph(text[at])) return true;
  if (!IsRegionalIndicator(text[at - 1]) || !IsRegionalIndicator(text[at])) return false;
  std::size_t before = 0;
  while (before < at && IsRegionalIndicator(text[at - 1 - before])) ++before;
  return before % 2 == 1;
}

}  // namespace

std::string Of(std::string_view text) {
  std::u32string kept;
  bool blank = false;
  for (const char32_t c : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdU32String()) {
    if (IsBlank(c)) {
      blank = !kept.empty();
    } else if (NeedsABase(c) && (kept.empty() || blank)) {
      continue;
    } else if (!DrawsNothing(c) || c == 0x200C || c == 0x200D) {
      if (std::exchange(blank, false)) kept.push_back(U' ');
      kept.push_back(c);
    }
  }
  return QString::fromStdU32String(kept).toStdString();
}

int Length(std::string_view text) {
  const QString shown = QString::fromStdString(Of(text));
  const std::u32string characters = shown.toStdU32String();
  QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, shown);
  int count = 0;
  for (qsizetype end = clusters.toNextBoundary(); end > 0; end = clusters.toNextBoundary()) {
    const std::size_t at = QStringView(shown).left(end).toUcs4().size();
    if (at == characters.size() || !SplitsACharacter(characters, at)) ++count;
  }
  return count;
}

}  // namespace quillory::VisibleText
