#include "levels/clue_text.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "play/model/format/utf16.h"

namespace quillory::ClueText {
namespace {

// Clues are measured at a few sizes of square only, and a language has some thousands of them. The composer measures
// from several threads, and text is shaped by one at a time.
int LaidOutSize(std::string_view clue, QSizeF box) {
  static std::mutex measuring;
  static std::map<std::tuple<std::string, double, double>, int> sizes;
  const std::scoped_lock lock(measuring);
  const auto key = std::tuple(std::string(clue), box.width(), box.height());
  const auto found = sizes.find(key);
  if (found != sizes.end()) return found->second;
  return sizes[key] = ClueType::LaidOutSize(QString::fromStdString(WithSoftHyphens(clue)), box);
}

// Squares run between whole pixels, so some are a pixel smaller than others, and hold smaller type.
GridPosition SmallestSquare(const ClueType::ReadingScreen& screen, QSize grid) {
  const auto side = [&](GridPosition square) { return ClueType::ClueBox(screen, grid, square, 0, 1); };
  GridPosition smallest{0, 0};
  for (int x = 1; x < grid.width(); ++x)
    if (side({x, 0}).width() < side(smallest).width()) smallest.x = x;
  for (int y = 1; y < grid.height(); ++y)
    if (side({0, y}).height() < side(smallest).height()) smallest.y = y;
  return smallest;
}

// Letters that end a form of a word in all our languages, such as a plural, a gender or an infinitive.
bool IsInflection(std::string_view ending) {
  return ending.size() == 1 && std::string_view("AEIOUNRS").contains(ending[0]);
}

bool IsVowel(std::string_view ending) { return ending.size() == 1 && std::string_view("AEIOU").contains(ending[0]); }

// Whether `ending`, or no ending, may follow a stem of that length in a form of the same word.
bool IsEnding(std::string_view ending, std::size_t stem) {
  if (ending.empty()) return true;
  if (stem >= 4) return ending.size() <= 4;
  return stem == 3 ? IsInflection(ending) : IsVowel(ending);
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

std::string Unhyphenated(std::string_view clue) {
  std::string text(clue);
  std::erase(text, '~');
  return text;
}

double ShownSize(std::string_view clue, const ClueType::ReadingScreen& screen, const CluePlace& place) {
  const QSizeF box = ClueType::ClueBox(screen, place.grid, place.square, place.slot, place.clues);
  return ClueType::Enlargement(screen, place.grid) * LaidOutSize(clue, box);
}

bool IsReadable(std::string_view clue, const CluePlace& place) {
  return std::ranges::all_of(ClueType::ReadingScreens, [&](const ClueType::ReadingScreen& screen) {
    return ShownSize(clue, screen, place) >= screen.smallestSize;
  });
}

bool Fits(std::string_view clue, bool isSquareShared, QSize grid) {
  return std::ranges::all_of(ClueType::ReadingScreens, [&](const ClueType::ReadingScreen& screen) {
    const CluePlace place{grid, SmallestSquare(screen, grid), isSquareShared ? 1 : 0, isSquareShared ? 2 : 1};
    return ShownSize(clue, screen, place) >= screen.smallestSize;
  });
}

bool Mentions(std::string_view clue, std::string_view answer) {
  return std::ranges::count(WordsAsAnswers(clue), answer) > 0;
}

bool HintsAt(std::string_view clue, std::string_view answer) {
  return std::ranges::any_of(WordsAsAnswers(clue), [&](std::string_view word) { return ShareStem(word, answer); });
}

bool ShareStem(std::string_view a, std::string_view b) {
  const std::size_t stem = std::ranges::mismatch(a, b).in1 - a.begin();
  const std::string_view first = a.substr(stem);
  const std::string_view second = b.substr(stem);
  return stem >= 2 && IsEnding(first, stem) && IsEnding(second, stem);
}

}  // namespace quillory::ClueText
