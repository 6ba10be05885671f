/*
 * Turns sound input into damaged input, with every choice drawn from the caller's `Dice`.
 * `Damaged` changes values inside a JSON object or array and writes it out again; other input, and
 * now and then JSON too, goes to `DamagedBytes`. A string inside JSON may go back through
 * `Damaged`, so a document stored as text in another is damaged from within as well.
 */
#include "robustness/damage.h"

#include <nlohmann/json.hpp>

namespace quillory {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::string_literals;

// Kept as text so that the parser picks the type: "2" becomes an integer, "0.5" and "1e308"
// floating point.
constexpr std::array Numbers{"0",
                             "-1",
                             "2",
                             "99",
                             "0.5",
                             "2147483647",
                             "-2147483648",
                             "4294967296",
                             "253402300799999",
                             "9223372036854775807",
                             "-9223372036854775808",
                             "18446744073709551615",
                             "1e308",
                             "-1e308"};
constexpr std::array Texts{"",
                           "{}{0}%s%1",
                           "<img src='x'>",
                           "a\r\nb",
                           "../..",
                           "9999-12-31T23:59:59.9999999-14:00",
                           "0001-01-01T00:00:00+14:00"};
constexpr std::array OtherTypes{"null", "true", "7", "\"text\"", "[]", "{}", "[null]", "[[]]"};

std::string DamagedBytes(std::string bytes, Dice& dice) {
  if (bytes.empty()) return "\xFF";
  // Headers matter most.
  const std::size_t at = dice.Below(dice.OneIn(3) ? std::min<std::size_t>(bytes.size(), 100) : bytes.size());
  const std::size_t length = dice.Between(1, 40);
  switch (dice.Below(6)) {
    case 0:
      return bytes.erase(at);
    case 1:
      return bytes.erase(at, length);
    case 2:
      return bytes.insert(at, bytes.substr(dice.Below(bytes.size()), length));
    case 3: {
      const std::string extreme = dice.Pick({"\xFF\xFF\xFF\x7F"s, "\0\0\0\x80"s, std::string(8, '\xFF'), "\0\0\0\0"s});
      // Near the end this can lengthen the input: four bytes put at position 8 of 10 replace two
      // and give 12.
      return bytes.replace(at, extreme.size(), extreme);
    }
    default:
      // The shift binds tighter than `^`, so exactly one bit flips and the byte does change.
      bytes[at] = static_cast<char>(bytes[at] ^ 1 << dice.Below(8));
      return bytes;
  }
}

void CollectValues(Json& value, std::vector<Json*>& values) {
  // These pointers hold only until the document changes, so `Damaged` collects them afresh before
  // each further change.
  values.push_back(&value);
  if (value.is_structured())
    for (Json& member : value) CollectValues(member, values);
}

void DamageValue(Json& value, Dice& dice) {
  if (dice.OneIn(5))
    value = Json::parse(dice.Pick(OtherTypes));
  else if (value.is_boolean())
    value = !value.get<bool>();
  else if (value.is_string())
    value = dice.OneIn(2) ? Damaged(value.get<std::string>(), dice) : dice.Pick(Texts);
  else if (!value.is_structured() || value.empty())
    value = Json::parse(dice.Pick(Numbers));
  else if (value.is_array() && dice.OneIn(2))
    value.push_back(Json(value.front()));
  else
    value.erase(std::next(value.begin(), dice.Below(value.size())));
}

}  // namespace

std::string Damaged(std::string bytes, Dice& dice) {
  // With exceptions off, text that is not JSON gives a discarded value, which is not structured
  // and so is damaged as bytes.
  Json document = Json::parse(bytes, nullptr, false);
  if (!document.is_structured() || dice.OneIn(5)) return DamagedBytes(std::move(bytes), dice);
  do {
    std::vector<Json*> values;
    CollectValues(document, values);
    DamageValue(*dice.Pick(values), dice);
  } while (dice.OneIn(3));
  // Damaged strings may no longer be UTF-8, on which a strict dump would throw.
  return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace quillory
