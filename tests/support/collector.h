#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "support/driver.h"

// What reached the analytics collector since `game.Web().Record()`, as JSON. An absent field or a default is left out.
namespace quillory::Collected {

using Json = nlohmann::json;

std::vector<ServedRequest> Uploads(const Driver& game);
// In the order of their indices, each once.
std::vector<Json> Batches(const Driver& game);
// One list of the schema, such as "game_starteds", joined over the batches and without the timestamps.
Json List(const Driver& game, const std::string& name);
// The values that the user properties were changed to, in order, as in "game_language=en" or "rank=Gold_2".
std::vector<std::string> PropertyChanges(const Driver& game);

// Lets the current batch close and everything stored go out.
inline void AwaitDelivery(Driver& game) { game.Advance(30s); }

}  // namespace quillory::Collected
