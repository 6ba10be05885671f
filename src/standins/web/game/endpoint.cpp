/*
 * Reads typed members out of a request's JSON body for the endpoints. Whatever is absent or of the
 * wrong type ends the request through one thrown `Refusal`, so an endpoint needs no checks of its
 * own for that.
 */
#include "standins/web/game/endpoint.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quillory::local {
namespace {

// The game asks for a group at a time, and a group has 30 players.
constexpr std::size_t MaxListSize = 100;

void Demand(bool holds) {
  if (!holds) throw Refusal{EnvelopeStatus::InvalidParameter};
}

}  // namespace

bool Call::Has(const char* key) const { return body.contains(key); }

std::string Call::Text(const char* key, bool mayBeEmpty) const {
  // `Has` must come first: indexing a const JSON object with an absent key is undefined.
  Demand(Has(key) && body[key].is_string() && (mayBeEmpty || !body[key].get_ref<const std::string&>().empty()));
  return body[key];
}

std::vector<std::string> Call::Texts(const char* key) const {
  Demand(Has(key) && body[key].is_array() && body[key].size() <= MaxListSize &&
         std::ranges::all_of(body[key], &nlohmann::json::is_string));
  return body[key];
}

std::int64_t Call::Integer(const char* key) const {
  // 5 passes but 5.0 does not; `Number` takes both.
  Demand(Has(key) && body[key].is_number_integer());
  return body[key];
}

double Call::Number(const char* key) const {
  Demand(Has(key) && body[key].is_number());
  return body[key];
}

}  // namespace quillory::local
