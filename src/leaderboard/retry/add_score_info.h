/*
 * Holds the unsent scores of players and teams in two records of the same shape, so that common
 * code can store them by key and compare where they are going.
 */
#pragma once

#include <string>
#include <tuple>

#include "gameservices/json/json_reader.h"
#include "gameservices/json/json_writer.h"

namespace quillory {

// A score increase that did not reach one season.
struct AddScoreInfo {
  std::string id;
  std::string gameId;
  int seasonId = 0;
  std::string userId;
  double score = 0;

  static AddScoreInfo FromJson(const JsonReader& json);
  JsonWriter ToJson() const;
  std::string ToString() const;
  // The id is the key, so two entries for one season can be kept side by side.
  const std::string& GetCacheKey() const { return id; }
  // A tuple of references into this record, good for comparing but not for keeping longer than the
  // record. User and score play no part.
  auto Destination() const { return std::tie(gameId, seasonId); }
};

struct AddTeamScoreInfo {
  std::string id;
  std::string gameId;
  std::string teamId;
  int seasonId = 0;
  std::string userId;
  double score = 0;

  static AddTeamScoreInfo FromJson(const JsonReader& json);
  JsonWriter ToJson() const;
  const std::string& GetCacheKey() const { return id; }
  // Scores for two teams in one season have different destinations.
  auto Destination() const { return std::tie(gameId, teamId, seasonId); }
};

}  // namespace quillory
