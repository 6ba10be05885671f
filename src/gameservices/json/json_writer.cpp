/*
 * Encodes texts and numbers through the JSON library and joins finished entries with commas.
 */
#include "gameservices/json/json_writer.h"

#include <nlohmann/json.hpp>

namespace quillory {

std::string JsonWriter::Text(std::string_view text) {
  // Invalid UTF-8 becomes the replacement character; the default handler would throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// NaN and infinities come out as null.
std::string JsonWriter::Number(double number) { return nlohmann::json(number).dump(); }

void JsonWriter::Append(std::string& list, const std::string& entry) {
  if (!list.empty()) list += ',';
  list += entry;
}

}  // namespace quillory
