/*
 * Exercises the cache of many items and the cache of a single one, both in memory and through
 * their files. Items carry a running number and the time they were set; the number decides the
 * order of eviction and the time decides expiry. Files are loaded when a cache is constructed and
 * written by Save or by the save interval. The fixture's clock is moved by hand, so ages are exact
 * to the millisecond.
 */
#include "gameservices/cache/cache.h"

#include "gameservices/cache/single_item_cache.h"
#include "gameservices/team/team_service.h"
#include "platform/storage/files.h"
#include "support/driver.h"

namespace quillory {
namespace {

using Team = TeamMinimalInfo;

class ServiceCache : public testing::Test {
 protected:
  // One letter per team, the oldest first.
  static std::string Ids(const std::vector<Team>& teams) {
    std::string ids;
    for (const Team& team : teams) ids += team.id;
    return ids;
  }

  // Builds the stored form of one item: v is the value, i its running number and t the time it was
  // set, in milliseconds since the epoch. A positive age puts that time before the start of the
  // test.
  std::string Item(const char* id, int number, TimeSpan age = {}) const {
    return fmt::format(R"({{"v":{{"id":"{}"}},"i":{},"t":{}}})", id, number, (start - age).time_since_epoch() / 1ms);
  }

  Driver game;
  const DateTime start = game.Clock().Now();
  const IoService io{"sixteen-byte-key", "sixteen-byte-vec"};
  const std::filesystem::path file = game.DataFolder() / "teams.json";
  CacheConfig config{
      .size = 3, .itemLifetime = 3h, .persistentFilePath = file, .persistenceEnabled = true, .saveInterval = 30s};
};

TEST_F(ServiceCache, EvictsWhatWasSetLongestAgo) {
  // Setting an item again makes it the newest: after A, B, C, A the oldest is B, so D pushes B
  // out. Setting C twice takes up no second place.
  for (const auto& [sets, kept] :
       {std::pair<std::string, std::string>{"ABCD", "BCD"}, {"ABCAD", "CAD"}, {"ABCC", "ABC"}}) {
    Cache<Team> cache({.size = 3}, io);
    for (const char id : sets) {
      cache.Set({{id}});
      // Reading A after each set must not keep it alive; in the first row it is still the one
      // evicted.
      cache.Get("A");
    }
    EXPECT_EQ(Ids(cache.GetRawItemsDeepCopy()), kept) << sets;
  }
}

TEST_F(ServiceCache, AnItemLivesForExactlyItsLifetime) {
  Cache<Team> cache(config, io);
  ExpiringItem<int> single(3h);
  cache.SetRange({{"A"}, {"B"}});
  single.Set(1);
  game.Clock().Advance(3h);
  // The result follows the order of the request and leaves out unknown ids.
  EXPECT_EQ(Ids(cache.GetRange({"B", "missing", "A"})), "BA");
  EXPECT_EQ(single.Get(), 1);

  game.Clock().Advance(1ms);
  EXPECT_FALSE(cache.Get("A"));
  EXPECT_FALSE(single.Get());
  // An expired item is removed when it is looked up. B is just as old, but nobody has asked for
  // it, so it is still held.
  EXPECT_EQ(Ids(cache.GetRawItemsDeepCopy()), "B");
}

TEST_F(ServiceCache, GoesOnFromItsFileAndSavesOnlyChanges) {
  Files::WriteAtomically(
      file, fmt::format(R"({{"d":[{},{},{},{}]}})", Item("A", 7), Item("B", 9), Item("C", 4), Item("X", 12, 4h)));
  Cache<Team> cache(config, io);
  cache.Set({"D"});
  game.Advance(31s);
  EXPECT_EQ(Files::Read(file), fmt::format(R"({{"d":[{},{},{}]}})", Item("A", 7), Item("B", 9), Item("D", 10)));

  // With the file gone and nothing changed, the next interval must not write it again.
  std::filesystem::remove(file);
  game.Advance(31s);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ServiceCache, ADamagedFileIsDeletedAndTheCacheStartsEmpty) {
  // The rows are a text that breaks off, a time too large to be used, a sound item beside a broken
  // one, and plain text where encryption is expected. A single broken entry discards the whole
  // file, including the good item A.
  for (const auto& [content, encrypted] : {std::pair<std::string, bool>{"{\"d\":[", false},
                                           {R"({"d":[{"v":{"id":"A"},"i":0,"t":9223372036854775807}]})", false},
                                           {fmt::format(R"({{"d":[{},7]}})", Item("A", 0)), false},
                                           {fmt::format(R"({{"d":[{}]}})", Item("A", 0)), true}}) {
    Files::WriteAtomically(file, content);
    config.encryptionEnabled = encrypted;
    EXPECT_EQ(Ids(Cache<Team>(config, io).GetRawItemsDeepCopy()), "") << content;
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(game.log.Take("[COMMON_CACHE]  [TeamMinimalInfo] teams.json is damaged"), 1);
  }
}

TEST_F(ServiceCache, IsBoundedInBytesAsWellAsInEntries) {
  Cache<Team> cache({.size = 3, .maxBytes = 250}, io);
  // Each item takes about a hundred bytes.
  for (const char id : std::string("ABC")) cache.Set({std::string(60, id)});
  EXPECT_EQ(Ids(cache.GetRawItemsDeepCopy()), std::string(60, 'B') + std::string(60, 'C'));
  // Three large items would exceed 250 bytes, so A had to go although three entries are allowed. D
  // is small enough to fit beside the other two.
  cache.Set({"D"});
  EXPECT_EQ(Ids(cache.GetRawItemsDeepCopy()), std::string(60, 'B') + std::string(60, 'C') + "D");
}

TEST_F(ServiceCache, AFileLargerThanTheCacheCouldWriteIsDeletedUnread) {
  const std::string huge = std::string(4 * CacheConfig{}.maxBytes, 'H');
  for (const bool single : {false, true}) {
    // The single item cache stores an object under d, the other cache an array, so each gets the
    // huge item in its own form.
    Files::WriteAtomically(file, fmt::format(R"({{"d":{}}})", single ? Item(huge.c_str(), 0)
                                                                     : fmt::format("[{}]", Item(huge.c_str(), 0))));
    if (single)
      EXPECT_FALSE(SingleItemCache<Team>({.persistentFilePath = file, .persistenceEnabled = true}, io).Get());
    else
      EXPECT_TRUE(Cache<Team>(config, io).GetRawItemsDeepCopy().empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(game.log.Take("teams.json is larger than a cache keeps and is deleted"), 1);
  }
}

TEST_F(ServiceCache, ASaveWithoutAFolderIsLoggedAndTriedAgain) {
  Files::WriteAtomically(file, "in the way");
  // A plain file stands where the folder should be, so the folder cannot be created and the save
  // fails.
  config.persistentFilePath = file / "inner.json";
  Cache<Team> cache(config, io);
  cache.Set({"A"});
  cache.Save();
  EXPECT_EQ(game.log.Take("[COMMON_CACHE]  [TeamMinimalInfo] "), 1);

  std::filesystem::remove(file);
  // Nothing has been set since the failure, so the change must still count as unsaved for this
  // call to write it.
  cache.Save();
  EXPECT_TRUE(Cache<Team>(config, io).Get("A"));
}

TEST_F(ServiceCache, ASingleItemReachesItsFileOnlyWhenSaved) {
  const SingleItemCacheConfig single{.persistentFilePath = file, .persistenceEnabled = true};
  SingleItemCache<Team> cache(single, io);
  cache.Set({"A"});
  cache.Save();
  cache.Clear();
  // Clear empties the memory only. The file keeps A until the next Save, and a new cache can still
  // load it unless persistence is switched off.
  EXPECT_EQ(Files::Read(file), fmt::format(R"({{"d":{}}})", Item("A", 0)));
  EXPECT_TRUE(SingleItemCache<Team>(single, io).Get());
  EXPECT_FALSE(SingleItemCache<Team>({.persistentFilePath = file}, io).Get());

  cache.Save();
  EXPECT_FALSE(SingleItemCache<Team>(single, io).Get());
}

}  // namespace
}  // namespace quillory
