#include "levels/clue_text.h"

#include <algorithm>
#include <array>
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

// Forms of a verb or a plural that keep only two letters of their word: IRAS and IRONT, SIA and SIETE, EI and EIEREN.
constexpr std::array<std::string_view, 6> ShortStemEndings = {"AS", "ES", "ONT", "ETE", "AMO", "EREN"};

// Whether `ending`, or no ending, may follow a stem of that length in a form of the same word. After three letters
// an ending of two is a vowel and an inflection: VATI and VATER, OSSEO and OSSA, EAT and EATEN.
bool IsEnding(std::string_view ending, std::size_t stem) {
  if (ending.empty()) return true;
  if (stem >= 4) return ending.size() <= 4;
  if (stem == 3)
    return IsInflection(ending) ||
           (ending.size() == 2 && IsVowel(ending.substr(0, 1)) && IsInflection(ending.substr(1)));
  return IsVowel(ending) || std::ranges::count(ShortStemEndings, ending) > 0;
}

std::size_t CommonBeginning(std::string_view a, std::string_view b) {
  return static_cast<std::size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
}

// The prefixes that make one word of another in our languages.
constexpr std::array<std::string_view, 9> Prefixes = {"A", "E", "BE", "DE", "EN", "GE", "IN", "RE", "UN"};
constexpr std::size_t LongestPrefix = 2;
constexpr std::size_t ShortestHeldAnswer = 4;

// Whether the word holds the answer after a beginning of its own, give or take the answer's last letter and an
// ending of the word: SITOT in AUSSITOT, PORTER in SUPPORTER, TENUS in MAINTENUS.
bool Holds(std::string_view word, std::string_view answer) {
  for (std::size_t start = 1; start < word.size(); ++start) {
    const std::string_view rest = word.substr(start);
    const std::size_t common = CommonBeginning(rest, answer);
    if (common >= ShortestHeldAnswer && common + 1 >= answer.size() && rest.size() - common <= 4) return true;
  }
  return false;
}

bool IsConsonant(char letter) { return !std::string_view("AEIOU").contains(letter); }

// A root of three letters is a syllable closed by consonants, MET or NOM; the little words that would pass for one,
// IST, GLI or EIN, are not.
bool IsShortRoot(std::string_view prefix, std::string_view root) {
  return std::ranges::count(Prefixes, prefix) > 0 && IsConsonant(root[0]) && !IsConsonant(root[1]) &&
         IsConsonant(root[2]);
}

// Whether the word is the answer without a prefix of one or two letters: MET for EMET, NOM for RENOM, TERRE for
// ATTERRIR.
bool IsRootOf(std::string_view word, std::string_view answer) {
  for (std::size_t start = 1; start <= LongestPrefix && start + 3 <= answer.size(); ++start) {
    const std::string_view root = answer.substr(start);
    const std::size_t common = CommonBeginning(root, word);
    if (common >= 3 && ShareStem(root, word) && (common >= 4 || IsShortRoot(answer.substr(0, start), root)))
      return true;
  }
  return false;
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

std::string GivenAwayBy(std::string_view clue, std::string_view answer) {
  // Around a blank, the words are those of the saying, which may hold the answer's letters by chance.
  const bool isSaying = HasBlank(clue);
  for (const std::string& word : WordsAsAnswers(clue))
    if (!word.empty() && (ShareStem(word, answer) || (!isSaying && (Holds(word, answer) || IsRootOf(word, answer)))))
      return word;
  return {};
}

bool HintsAt(std::string_view clue, std::string_view answer) { return !GivenAwayBy(clue, answer).empty(); }

bool ShareStem(std::string_view a, std::string_view b) {
  const std::size_t stem = CommonBeginning(a, b);
  return stem >= 2 && IsEnding(a.substr(stem), stem) && IsEnding(b.substr(stem), stem);
}

std::string StraightQuoteIn(std::string_view clue) {
  if (clue.contains('\'')) return "a straight apostrophe: write ’";
  if (clue.contains('"')) return "a straight quote: write the language’s own quotation marks";
  return {};
}

}  // namespace quillory::ClueText
