#include "levels/clue_text.h"

#include <algorithm>
#include <vector>

#include "play/model/format/utf16.h"

namespace quillory::ClueText {
namespace {

constexpr int LineWidth = 11;

int VisibleLength(std::u16string_view text) { return static_cast<int>(text.size() - std::ranges::count(text, u'~')); }

// How much of `text` the first line takes; 0 when it cannot be broken early enough.
std::size_t FirstLineLength(std::u16string_view text) {
  if (VisibleLength(text) <= LineWidth) return text.size();
  std::size_t length = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool isHyphen = text[i] == u'-' || text[i] == u'~';
    if ((isHyphen || text[i] == u' ') && VisibleLength(text.substr(0, i)) + isHyphen <= LineWidth) length = i + 1;
  }
  return length;
}

bool FitsLines(std::u16string_view text, int lines) {
  for (; lines > 0; --lines) text.remove_prefix(FirstLineLength(text));
  return text.empty();
}

// How a character is spelled in an answer; empty for anything but a letter.
std::string AnswerSpelling(char16_t character) {
  constexpr std::u16string_view Accented = u"àáâçèéêëìíîïñòóôùúûÀÁÂÇÈÉÊËÌÍÎÏÑÒÓÔÙÚÛ";
  constexpr std::string_view Plain = "AAACEEEEIIIINOOOUUUAAACEEEEIIIINOOOUUU";
  constexpr std::u16string_view Doubled = u"äÄöÖœŒüÜß";
  constexpr std::string_view Pairs = "AEAEOEOEOEOEUEUESS";
  if (character >= u'A' && character <= u'Z') return {static_cast<char>(character)};
  if (character >= u'a' && character <= u'z') return {static_cast<char>(character - u'a' + u'A')};
  if (Accented.contains(character)) return {Plain[Accented.find(character)]};
  if (Doubled.contains(character)) return std::string(Pairs.substr(2 * Doubled.find(character), 2));
  return {};
}

std::vector<std::string> WordsAsAnswers(std::string_view clue) {
  std::vector<std::string> words(1);
  for (const char16_t character : ToUtf16(clue)) {
    const std::string spelling = AnswerSpelling(character);
    if (spelling.empty() && character != u'~') words.emplace_back();
    words.back() += spelling;
  }
  return words;
}

}  // namespace

std::string WithSoftHyphens(std::string_view clue) {
  std::u16string text = ToUtf16(clue);
  std::ranges::replace(text, u'~', u'\u00AD');
  return ToUtf8(text);
}

bool HasBlank(std::string_view clue) { return clue.contains("___"); }

bool Fits(std::string_view clue, bool isSquareShared) {
  const std::u16string text = ToUtf16(clue);
  return VisibleLength(text) <= (isSquareShared ? 18 : 28) && FitsLines(text, isSquareShared ? 2 : 4);
}

bool Mentions(std::string_view clue, std::string_view answer) {
  return std::ranges::count(WordsAsAnswers(clue), answer) > 0;
}

bool HintsAt(std::string_view clue, std::string_view answer) {
  return std::ranges::any_of(WordsAsAnswers(clue), [&](std::string_view word) { return ShareStem(word, answer); });
}

bool ShareStem(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  const std::size_t longestEnding = a.size() < 3 ? 0 : a.size() == 3 ? 1 : 3;
  return b.starts_with(a) && b.size() - a.size() <= longestEnding;
}

}  // namespace quillory::ClueText
