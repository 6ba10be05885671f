// The save as JSON in the preference store.

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/storage/json_parse.h"
#include "platform/storage/preference_store.h"
#include "play/model/progress/in_game_save.h"

namespace quillory {
namespace {

// Written in the order of its fields; read into plain objects, whose members are found without searching them all.
using Json = nlohmann::ordered_json;
using Document = nlohmann::json;

// Only damage nests deeper, and a value is copied by recursion, which could overflow the stack.
constexpr int MaximumDepth = 8;
// The one key that saving, loading and deleting share, so a new save replaces the previous one.
constexpr std::string_view SaveKey = "InGameSave";
constexpr int LastLetterCode = 0xD7FF;  // Surrogates follow, and they are no letters.

Json Write(GridPosition position) { return {{"x", position.x}, {"y", position.y}}; }

// The letter is stored as the number of its UTF-16 code unit, so `A` becomes 65, and `ReadLetter`
// turns the number back.
Json Write(const InGameLetterSaveData& placed) {
  return {{"position", Write(placed.position)}, {"letter", int{placed.letter}}};
}

Json Write(const InGameWordSaveData& word) {
  return {{"word", word.word}, {"isFailed", word.isFailed}, {"isValidated", word.isValidated}};
}

Json WriteList(const auto& entries) {
  // Starting from an explicit array makes an empty list come out as `[]`; a default `Json` would
  // stay null.
  Json list = Json::array();
  for (const auto& entry : entries) list.push_back(Write(entry));
  return list;
}

Json Write(const InGameSaveData& save) {
  return {{"LevelDesignVersion", save.LevelDesignVersion},
          {"wordList", WriteList(save.wordList)},
          {"hintedLetters", WriteList(save.hintedLetters)},
          {"placedLetter", WriteList(save.placedLetter)},
          {"SaveVersion", save.SaveVersion},
          {"GridId", save.GridId},
          {"TimerTotalSeconds", save.TimerTotalSeconds},
          {"DisplayLevelIndex", save.DisplayLevelIndex}};
}

// Goes through `double`, which holds any JSON number, so that one too large is refused and not truncated.
int ReadInt(const Document& object, const char* key, int lowest = std::numeric_limits<int>::min(),
            int highest = std::numeric_limits<int>::max()) {
  // A missing key counts as 0, while a value that is no number makes the library throw. The cast
  // below drops decimals, so 3.7 becomes 3.
  const double value = object.value(key, 0.0);
  // Both bounds are allowed values. Converting 3000000000 to a 32-bit `int` would be undefined
  // behaviour, so it throws here.
  if (value < lowest || value > highest) throw std::out_of_range(fmt::format("{} is out of range", key));
  return static_cast<int>(value);
}

GridPosition ReadPosition(const Document& position) { return {ReadInt(position, "x"), ReadInt(position, "y")}; }

InGameLetterSaveData ReadLetter(const Document& placed) {
  // A placed letter must have a position, because `at` throws without one; a missing `letter` is
  // merely read as 0.
  return {ReadPosition(placed.at("position")), static_cast<char16_t>(ReadInt(placed, "letter", 0, LastLetterCode))};
}

InGameWordSaveData ReadWord(const Document& word) {
  return {word.value("word", ""), word.value("isFailed", false), word.value("isValidated", false)};
}

template <class Entry>
std::vector<Entry> ReadList(const Document& object, const char* key, Entry (*read)(const Document&)) {
  std::vector<Entry> entries;
  // A missing list is an empty one. Exceptions from `read` are not caught here, so a single
  // damaged entry rejects the whole save.
  if (object.contains(key))
    for (const Document& entry : object.at(key)) entries.push_back(read(entry));
  return entries;
}

// The versions and the grid id are carried over without a comparison, so a save of another grid
// loads too; `IsSaveValid` tells them apart.
InGameSaveData ReadSave(const Document& save) {
  return {.LevelDesignVersion = ReadInt(save, "LevelDesignVersion"),
          .wordList = ReadList(save, "wordList", ReadWord),
          .hintedLetters = ReadList(save, "hintedLetters", ReadPosition),
          .placedLetter = ReadList(save, "placedLetter", ReadLetter),
          .SaveVersion = ReadInt(save, "SaveVersion"),
          .GridId = save.value("GridId", ""),
          .TimerTotalSeconds = ReadInt(save, "TimerTotalSeconds"),
          .DisplayLevelIndex = ReadInt(save, "DisplayLevelIndex")};
}

}  // namespace

void InGameSaveService::Save(const GridData& grid) {
  PreferenceStore& store = PreferenceStore::Instance();
  store.SetString(SaveKey, Write(InGameSaveData::Of(grid)).dump());
  store.Save();
}

std::optional<InGameSaveData> InGameSaveService::Load() {
  const std::string text = PreferenceStore::Instance().GetString(SaveKey);
  // Empty text counts as no save, and returns before the parser so that no error is logged.
  if (text.empty()) return std::nullopt;
  try {
    // A well-formed save is deepest at a placed letter's position: save, list, entry, position.
    // That makes four levels of the eight allowed.
    return ReadSave(JsonParse::Parse(text, MaximumDepth));
  } catch (const std::exception& error) {
    Log::Error("The in-game save cannot be read: {}", error.what());
    return std::nullopt;
  }
}

void InGameSaveService::Delete() { PreferenceStore::Instance().DeleteKey(SaveKey); }

}  // namespace quillory
