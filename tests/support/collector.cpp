/*
 * Turns the uploads recorded by the local collector back into JSON that tests can compare. The
 * queries build on one another, from raw requests through decoded batches to a single list, and
 * start again from the recorded requests at every call.
 */
#include "support/collector.h"

#include <flatbuffers/minireflect.h>

#include "analytics/logger/batch/batch_generated.h"
#include "standins/web/local_collector.h"

namespace quillory::Collected {
namespace {

Json Decode(const std::string& body) {
  const std::string buffer = UnpackBatch(body).value();
  // true puts the field names in quotes, without which Json::parse would refuse the text.
  flatbuffers::ToStringVisitor text("", true, "");
  flatbuffers::IterateFlatBuffer(reinterpret_cast<const std::uint8_t*>(buffer.data()),
                                 Vantor::Analytics::Data::BatchTypeTable(), &text);
  return Json::parse(text.s);
}

// Taken by value because type is erased, which must leave the one table to describe.
std::string Describe(Json property) {
  property.erase("type");
  const auto table = property.begin();
  if (table->contains("key")) return table->value("key", "") + "=" + table->value("value_string", "");
  return table.key() + "=" + table->value("value", "(default)");
}

}  // namespace

std::vector<ServedRequest> Uploads(const Driver& game) { return game.Web().Requests("/v1/event"); }

std::vector<Json> Batches(const Driver& game) {
  // The map sorts by index and keeps the last upload of a repeated one: 2, 1, 2 gives 1, 2.
  std::map<std::uint64_t, Json> byIndex;
  for (const ServedRequest& upload : Uploads(game)) {
    const Json batch = Decode(upload.body);
    byIndex[batch.at("batch_index")] = batch;
  }
  std::vector<Json> batches;
  for (const auto& [index, batch] : byIndex) batches.push_back(batch);
  return batches;
}

Json List(const Driver& game, const std::string& name) {
  Json all = Json::array();
  for (const Json& batch : Batches(game))
    for (Json entry : batch.value(name, Json::array())) {
      // Also fails the calling test when an entry carries no timestamp.
      EXPECT_EQ(entry.erase("ts"), 1u) << name;
      all.push_back(entry);
    }
  return all;
}

std::vector<std::string> PropertyChanges(const Driver& game) {
  std::vector<std::string> changes;
  for (const Json& change : List(game, "user_property_changed"))
    changes.push_back(Describe(change.at("user_property")));
  return changes;
}

}  // namespace quillory::Collected
