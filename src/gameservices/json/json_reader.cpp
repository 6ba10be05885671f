/*
 * Parses a text once and then hands out readers that each point into that one shared document.
 * Every reader carries its path from the root "$", and `Demand` puts that path into the exception
 * when a value is not of the kind asked for.
 */
#include "gameservices/json/json_reader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

#include "platform/storage/json_parse.h"

namespace quillory {
namespace {

constexpr int MaximumDepth = 32;

}  // namespace

JsonReader::JsonReader(std::shared_ptr<const nlohmann::json> value, std::string path)
    : value(std::move(value)), path(std::move(path)) {}

JsonReader JsonReader::Parse(std::string_view text) {
  try {
    return {std::make_shared<nlohmann::json>(JsonParse::Parse(text, MaximumDepth)), "$"};
  } catch (const JsonParse::TooDeep& error) {
    throw JsonFormatException(error.what());
  } catch (const nlohmann::json::parse_error& error) {
    // Gives only the position, because the library's own message can quote the text.
    throw JsonFormatException(fmt::format("Malformed JSON at byte {}", error.byte));
  } catch (const nlohmann::json::out_of_range&) {
    throw JsonFormatException("The JSON holds a number that is too large");
  }
}

bool JsonReader::IsNull() const { return value->is_null(); }

bool JsonReader::IsObject() const { return value->is_object(); }

bool JsonReader::Has(std::string_view key) const {
  Demand(value->is_object(), "an object");
  const auto member = value->find(key);
  // A null member counts as absent, so `Find` comes back empty for it and `Member` throws.
  return member != value->end() && !member->is_null();
}

JsonReader JsonReader::Member(std::string_view key) const {
  Demand(Has(key), fmt::format("an object with the key \"{}\"", key));
  // The aliasing `shared_ptr` points at the member but owns the whole document, so the result may
  // outlive the reader it came from.
  return {{value, &value->at(key)}, fmt::format("{}.{}", path, key)};
}

std::int64_t JsonReader::AsInteger(std::int64_t minimum, std::int64_t maximum) const {
  Demand(value->is_number_integer(), "an integer");
  const auto number = value->get<std::int64_t>();
  // The library holds large positive numbers as unsigned, and reading them as signed wraps:
  // 18446744073709551615 would come out as -1 and could pass the range check.
  const bool wrapped = value->is_number_unsigned() && number < 0;
  Demand(!wrapped && minimum <= number && number <= maximum, "within range");
  return number;
}

std::string JsonReader::AsText() const {
  Demand(value->is_string(), "a text");
  return value->get<std::string>();
}

bool JsonReader::AsBoolean() const {
  Demand(value->is_boolean(), "a boolean");
  return value->get<bool>();
}

double JsonReader::AsDouble() const {
  // Whole numbers pass too, so 3 reads as 3.0, whereas `AsInteger` refuses 3.0.
  Demand(value->is_number(), "a number");
  return value->get<double>();
}

std::vector<JsonReader> JsonReader::Elements() const {
  Demand(value->is_array(), "an array");
  std::vector<JsonReader> elements;
  for (const nlohmann::json& element : *value)
    elements.push_back({{value, &element}, fmt::format("{}[{}]", path, elements.size())});
  return elements;
}

void JsonReader::Demand(bool holds, std::string_view what) const {
  if (!holds) throw JsonFormatException(fmt::format("The JSON value {} is not {}", path, what));
}

}  // namespace quillory
