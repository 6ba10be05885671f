/*
 * Keeps two facts about the player as preferences: the rank last seen, as JSON text, and a mark
 * for the profile name. Each write is followed at once by a save.
 */
#include "leagues/records/player_records.h"

#include "gameservices/json/json_reader.h"
#include "gameservices/json/json_writer.h"
#include "platform/core/log.h"
#include "platform/storage/preference_store.h"

namespace quillory {
namespace {

// These name stored entries, so a new spelling would no longer find what is already saved.
constexpr std::string_view LastSeenRankKey = "PlayerLastSeenRankKey";
constexpr std::string_view NameAlreadySetKey = "profile_info_name_AlreaySet";

PlayerRankInfo ReadRankInfo(const JsonReader& json) {
  return {json.Get<bool>("hasValue"), json.Get<double>("score"), json.Get<int>("rank"),
          json.Get<std::int64_t>("periodId")};
}

}  // namespace

PlayerRankInfo PlayerLastSeenRankInfoService::GetLastSeenRankInfo() {
  PlayerRankInfo info;
  const std::string text = PreferenceStore::Instance().GetString(LastSeenRankKey);
  // The record is read whole before it is assigned, so a field that throws leaves info at its
  // defaults, just as an empty text does.
  if (!text.empty()) Log::Guard([&] { info = ReadRankInfo(JsonReader::Parse(text)); });
  return info;
}

void PlayerLastSeenRankInfoService::SaveLastSeenRankInfo(const PlayerRankInfo& info) {
  JsonWriter json;
  json.Add("hasValue", info.hasValue).Add("score", info.score).Add("rank", info.rank).Add("periodId", info.periodId);
  PreferenceStore::Instance().SetString(LastSeenRankKey, json.ToString());
  PreferenceStore::Instance().Save();
}

// Until this key exists, the ranking popup opens the name editor before it waits for any action.
bool ProfileInfoService::IsProfileInfoAlreadySet() { return PreferenceStore::Instance().HasKey(NameAlreadySetKey); }

void ProfileInfoService::SetProfileInfoAlreadySet(bool value) {
  PreferenceStore::Instance().SetBool(NameAlreadySetKey, value);
  PreferenceStore::Instance().Save();
}

}  // namespace quillory
