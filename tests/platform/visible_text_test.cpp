/*
 * Runs names through VisibleText and checks both the cleaned text and its length as a reader would
 * count it. Controls, direction marks and blank-looking letters vanish and runs of spaces shrink
 * to one, yet joiners stay where they shape an emoji or a word.
 */
#include "platform/text/visible_text.h"

#include <gmock/gmock.h>

namespace quillory {
namespace {

struct Row {
  std::string typed;
  std::string shown;
  // Counts visible characters, not bytes or code points: a family joined from three emoji, a flag
  // of two code points and an e with a combining accent make 3.
  int length;
};

TEST(VisibleText, ANameShowsAndCountsAsAReaderSeesIt) {
  using namespace std::string_literals;
  // The row with \0 needs the s suffix, since a plain literal would end at that zero byte.
  const Row rows[] = {
      {"Ada", "Ada", 3},
      {"   ", "", 0},
      {" \t Anne \u00a0 Marie\r\n", "Anne Marie", 10},
      {"ab\ncd", "ab cd", 5},
      {"a\u200b\u200b", "a", 1},
      {"\u202eevil", "evil", 4},
      {"\u202etxt.exe", "txt.exe", 7},
      {"\u2066a\u2069b\u200e\u200fc\u061c\u202a\u202c", "abc", 3},
      {"a\0b\x7f"s, "ab", 2},
      {"\xef\xbb\xbf\u2060Zo\u00eb\u00ad", "Zo\u00eb", 3},
      {"\u3164\u3164\u3164", "", 0},
      {"\u2800 \u115f\u1160\uffa0", "", 0},
      {"\u0301\u200d\ufe0f", "", 0},
      {"ab \u0301c", "ab c", 4},
      {"\U0001F600\U0001F600", "\U0001F600\U0001F600", 2},
      {"\U0001F468\u200d\U0001F469\u200d\U0001F467\U0001F1EB\U0001F1F7e\u0301",
       "\U0001F468\u200d\U0001F469\u200d\U0001F467\U0001F1EB\U0001F1F7e\u0301", 3},
      {"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\U0001F1EE", "\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\U0001F1EE", 3},
      {"\u0645\u06cc\u200c\u062e\u0648\u0627\u0645", "\u0645\u06cc\u200c\u062e\u0648\u0627\u0645", 6},
      {"\U000E0041\U000E0042x", "x", 1},
      {"\xff", "\ufffd", 1},
  };
  for (const auto& [typed, shown, length] : rows) {
    EXPECT_EQ(VisibleText::Of(typed), shown) << typed;
    EXPECT_EQ(VisibleText::Length(typed), length) << typed;
  }
}

}  // namespace
}  // namespace quillory
