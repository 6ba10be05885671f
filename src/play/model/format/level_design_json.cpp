// The container in which a language's level design is packaged.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

#include "platform/crypto/base64.h"
#include "play/model/format/level_design.h"
#include "play/model/format/utf16.h"

namespace quillory {
namespace {

using Json = nlohmann::ordered_json;

// The library's own conversion would silently truncate a fraction or a number that is too large.
int ReadInt(const Json& object, const char* key) {
  const Json& value = object.at(key);
  // The parser stores a non-negative integer as unsigned and a negative one as signed, so each is
  // range-checked in its own type. 3000000000 is refused as too large, and 2.0 is refused because
  // it is a floating-point number.
  const bool fits = value.is_number_unsigned()
                        ? std::in_range<int>(value.get<std::uint64_t>())
                        : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
  if (!fits) throw std::runtime_error(fmt::format("{} is not a 32-bit integer", key));
  return value.get<int>();
}

GridArrowType ReadArrow(const Json& clue) {
  const int arrow = ReadInt(clue, "arrowType");
  // ReadInt may return a negative number, so both ends are checked before the cast; 0 to 5 are
  // valid.
  if (arrow < 0 || arrow > std::to_underlying(GridArrowType::UpRight))
    throw std::runtime_error(fmt::format("unknown arrow {}", arrow));
  return static_cast<GridArrowType>(arrow);
}

// A missing key or a value of the wrong type makes at or get throw, which FromJson turns into its
// own error.
Def ReadClue(const Json& clue) {
  return {.position = {ReadInt(clue.at("position"), "x"), ReadInt(clue.at("position"), "y")},
          .arrowType = ReadArrow(clue),
          .definition = clue.at("definition").get<std::string>(),
          .word = clue.at("word").get<std::string>(),
          .isFirstDefinition = clue.at("isFirstDefinition").get<bool>()};
}

Json WriteClue(const Def& clue) {
  return {{"position", {{"x", clue.position.x}, {"y", clue.position.y}}},
          {"arrowType", std::to_underlying(clue.arrowType)},
          {"definition", clue.definition},
          {"word", clue.word},
          {"isFirstDefinition", clue.isFirstDefinition}};
}

OptionalFirstDashInfo ReadFirstDash(const Json& info) {
  // Without a value the other keys are not even looked up, and the result keeps its defaults, with
  // a ConfigIndex of -1.
  if (!info.at("hasValue").get<bool>()) return {};
  return {.hasValue = true, .ConfigIndex = ReadInt(info, "ConfigIndex"), .def = ReadClue(info.at("def"))};
}

Json WriteFirstDash(const OptionalFirstDashInfo& info) {
  return {{"hasValue", info.hasValue}, {"ConfigIndex", info.ConfigIndex}, {"def", WriteClue(info.def)}};
}

LightGridList ReadGrids(const Json& list) {
  LightGridList grids;
  // The records are only unpacked from Base64 here; damaged contents show up when GetGrid decodes
  // them.
  for (const Json& record : list.at("save").get_ref<const Json::array_t&>())
    grids.save.push_back({Base64Decode(record.at("config").get_ref<const std::string&>())});
  grids.stringLookupTable = ToUtf16(list.at("stringLookupTable").get_ref<const std::string&>());
  return grids;
}

Json WriteGrids(const LightGridList& grids) {
  // Made an array explicitly so that an empty list is written as [] and not as null, which
  // ReadGrids would refuse.
  Json records = Json::array();
  for (const LightGridConfig& record : grids.save) records.push_back({{"config", Base64Encode(record.config)}});
  return {{"save", std::move(records)}, {"stringLookupTable", ToUtf8(grids.stringLookupTable)}};
}

}  // namespace

GameConfigAsset GameConfigAsset::FromJson(std::string_view text) {
  try {
    const Json root = Json::parse(text);
    return {.GameConfigs = ReadGrids(root.at("GameConfigs")),
            .LevelDesignVersion = ReadInt(root, "LevelDesignVersion"),
            .firsOptionalFirstDashDefInfo = ReadFirstDash(root.at("firsOptionalFirstDashDefInfo"))};
  } catch (const std::exception& error) {
    // Errors from the JSON library and from ToUtf16 have other types; here they become the
    // std::runtime_error that the header promises.
    throw std::runtime_error(fmt::format("Bad level design: {}", error.what()));
  }
}

std::string GameConfigAsset::ToJson() const {
  // The ordered JSON type keeps the keys in the order given here.
  return Json{{"LevelDesignVersion", LevelDesignVersion},
              {"GameConfigs", WriteGrids(GameConfigs)},
              {"firsOptionalFirstDashDefInfo", WriteFirstDash(firsOptionalFirstDashDefInfo)}}
      .dump();
}

}  // namespace quillory
