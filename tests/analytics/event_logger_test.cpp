/*
 * Runs the event logger against a simulated clock and collector and checks what arrives there.
 * Start installs a logger into the current process; a test then records events, lets time pass
 * through the Driver and reads back the uploads. Restart drops the process but keeps the data
 * folder, so what arrives afterwards has come from disk. The timing tests rest on one cadence: the
 * first batch closes about 2.5 s after the start and is sent at about 3 s. The LoggerRules tests
 * at the end check pure calculations without a running logger.
 */
#include "analytics/logger/event_logger.h"

#include "analytics/logger/files/compression_helper.h"
#include "platform/core/device.h"
#include "platform/storage/files.h"
#include "platform/tasks/worker.h"
#include "support/collector.h"

namespace quillory::Tarvex {
namespace {

using namespace testing;
using Collected::Json;

class Logger : public Test {
 protected:
  // The collector accepts this key, which Start also uses by default; another key is answered with
  // 401.
  Logger() { game.UseSettings(R"({"collectorKey": "the key"})"); }

  // Recording begins before the logger is installed, so that its first upload is caught too. Call
  // this before using logger, and again after a process restart.
  void Start(const std::string& key = "the key") {
    game.Web().Record();
    const Collector collector{EndpointAddress("collectorEndpoint"), key};
    logger = &Process::Current().Install(std::make_shared<EventLogger>(collector, "player", ""));
    game.Step();
  }
  void Restart() {
    game.RestartProcess();
    Start();
  }
  void Miss(const std::string& location) { logger->InterstitialOpportunityMissed(location); }
  std::vector<std::string> Missed() const {
    std::vector<std::string> locations;
    for (const Json& event : Collected::List(game, "advertisement_opportunity_missed"))
      locations.push_back(event["location"]);
    return locations;
  }
  // A query such as b=12&h=345 gives 12: substr(2) skips the b= and stoi stops at the ampersand.
  std::vector<int> UploadedIndices() const {
    std::vector<int> indices;
    for (const ServedRequest& upload : Collected::Uploads(game)) indices.push_back(std::stoi(upload.query.substr(2)));
    return indices;
  }
  void Store(BatchId batch, const std::string& bytes = "\x1f\x8b") const {
    files.EnsureFolderForVersion(batch.schema);
    Files::WriteAtomically(files.GetBinaryFilePath(batch), bytes);
  }
  bool IsStored(BatchId batch) const { return std::filesystem::exists(files.GetBinaryFilePath(batch)); }

  // Runs frames without waiting for the worker, which does nothing until the promise is dropped.
  [[nodiscard]] std::promise<void> RunWithSlowDisk(Seconds time) const {
    std::promise<void> hold;
    // Nobody fulfils this promise. Destroying it makes the shared state ready with a
    // broken_promise error, and wait then returns without throwing. The shared future keeps the
    // lambda copyable.
    Worker::Instance().Submit([released = hold.get_future().share()] { released.wait(); });
    for (Seconds passed{}; passed < time; passed += Driver::FrameTime) {
      game.Clock().Advance(Driver::FrameTime);
      FrameLoop::Instance().Tick();
    }
    return hold;
  }

  // Must stay declared before files, which is built from its data folder, since members are
  // constructed in the order of declaration.
  Driver game;
  const FileHelper files{game.DataFolder()};
  // Null until Start, which sets it anew after a restart because the earlier logger belonged to
  // the process that ended.
  EventLogger* logger = nullptr;
};

TEST_F(Logger, AnUploadDescribesItselfAndTheDevice) {
  const std::int64_t started = ToTs(Calendar::Now());
  Start();
  game.Advance(4s);

  ASSERT_THAT(Collected::Uploads(game), SizeIs(1));
  const ServedRequest upload = Collected::Uploads(game)[0];
  const Device& device = Device::Instance();
  EXPECT_THAT(upload.query, MatchesRegex("b=1&h=[0-9]+"));
  EXPECT_THAT(upload.headers, IsSupersetOf(HttpHeaders{{"Content-Type", "application/octet-stream"},
                                                       {"Api-Key", "the key"},
                                                       {"App-Version", device.applicationVersion},
                                                       {"Schema-Version", "2.1.0"},
                                                       {"tarvex-version", "1.0.9"}}));
  // Timestamps count microseconds: the upload leaves 3 s after the start, give or take 0.1 s, and
  // save_ts below lies near 2.5 s.
  EXPECT_NEAR(std::stoll(upload.Header("Ts")) - started, 3e6, 1e5);

  Json batch = Collected::Batches(game)[0];
  EXPECT_EQ(batch["creation_ts"], started);
  EXPECT_NEAR(batch["save_ts"].get<std::int64_t>() - started, 2.5e6, 2e5);
  EXPECT_EQ(batch["device_pseudo_id"], device.UniqueIdentifier());
  EXPECT_EQ(batch["device_info"], Json({{"device_code", device.model},
                                        {"os", device.operatingSystem},
                                        {"platform", "Linux"},
                                        {"memory_size", device.memoryMegabytes},
                                        {"monitoring_id", ""}}));
  EXPECT_EQ(batch["device_status"]["device_available_bytes_known"], true);
  EXPECT_EQ(batch["user_properties"], R"([{"type": "UserId", "user_id_user_property": {"value": "player"}}])"_json);
  // A list without events is left out of the batch, and the file of an accepted batch is deleted.
  EXPECT_FALSE(batch.contains("game_starteds"));
  EXPECT_FALSE(IsStored({1}));
}

TEST_F(Logger, ValuesKeepTheirTypeAndAbsentDiffersFromEmpty) {
  Start();
  // A zero keeps its type but loses its value_long, whereas an empty string keeps its value_string
  // and so differs from a parameter without a value. The long needs more than 32 bits, and true
  // travels as the byte 1.
  logger->BannerDisplay({{"none"}, {"empty", ""}, {"zero", 0}, {"long", -5'000'000'000}, {"real", 0.5}, {"yes", true}});
  Collected::AwaitDelivery(game);
  EXPECT_EQ(Collected::List(game, "advertisement_displays"), R"([{"ad_type": "banner", "parameters": [
      {"name": "none"}, {"name": "empty", "value_string": ""}, {"name": "zero", "type": "LongType"},
      {"name": "long", "type": "LongType", "value_long": -5000000000},
      {"name": "real", "type": "DoubleType", "value_double": 0.5},
      {"name": "yes", "type": "ByteValue", "value_byte": 1}]}])"_json);
}

TEST_F(Logger, OnlyChangesOfPropertiesAreRecordedAndLaterBatchesStartFromThem) {
  Start();
  for (const char* mode : {"light", "light", "dark"}) logger->SetCustomUserProperty({"mode", mode});
  logger->SetExperiment("winter");
  logger->SetNoExperiment();
  logger->SetNoExperiment();
  Collected::AwaitDelivery(game);

  EXPECT_THAT(Collected::PropertyChanges(game),
              ElementsAre("mode=light", "mode=dark", "experiment=winter", "experiment="));
  // The first batch opened before the changes and lists just the user id. The second starts from
  // the values then in force: dark rather than light, and the removed experiment as an empty
  // value.
  EXPECT_THAT(Collected::Batches(game).at(0)["user_properties"], SizeIs(1));
  EXPECT_EQ(Collected::Batches(game).at(1)["user_properties"], R"([
      {"type": "UserId", "user_id_user_property": {"value": "player"}},
      {"custom_user_property": {"key": "mode", "value_string": "dark"}},
      {"type": "Experiment", "experiment": {"value": ""}}])"_json);
}

// The first beat falls at 0 s. GameStarted at 10 s restarts the wait, so the next beat falls at 30
// s. The currency event at 15 s is no user action and leaves the wait alone; otherwise the beat
// would come at 35 s.
TEST_F(Logger, TheHeartbeatComesAfterTwentyQuietSeconds) {
  const std::int64_t started = ToTs(Calendar::Now());
  Start();
  game.Advance(10s);
  logger->GameStarted({});
  game.Advance(5s);
  logger->VirtualCurrency({.userAction = false});
  Collected::AwaitDelivery(game);
  std::vector<std::int64_t> seconds;
  for (const Json& batch : Collected::Batches(game))
    for (const Json& beat : batch.value("user_activities", Json()))
      seconds.push_back((beat["ts"].get<std::int64_t>() - started) / 1'000'000);
  EXPECT_THAT(seconds, ElementsAre(0, 30));
}

TEST_F(Logger, BatchesCloseAtGrowingIntervalsOrWhenLarge) {
  Start();
  for (int step = 1; step <= 20; ++step) {
    // Steps 1-5 share the first batch, followed by 6, 7-8, 9-11 and 12-15 as the interval starts
    // short again and grows. The 3072 bytes of step 18 close the batch of 16-18 early, and 19-20
    // form the last.
    Miss(step == 18 ? std::string(3072, 'x') : "small");
    game.Step(32);
  }
  Collected::AwaitDelivery(game);
  std::vector<std::size_t> stepsPerBatch;
  for (const Json& batch : Collected::Batches(game))
    if (batch.contains("advertisement_opportunity_missed"))
      stepsPerBatch.push_back(batch["advertisement_opportunity_missed"].size());
  EXPECT_THAT(stepsPerBatch, ElementsAre(5, 1, 2, 3, 4, 3, 2));
}

TEST_F(Logger, SendsTheNewestFirstFromEverySchemaAndDropsWhatIsTooOldOrCorrupt) {
  // Batches more than 1000 indices behind the current one are given up: 1004 - 1000 = 4, so batch
  // 3 is dropped and 6 is still sent.
  ASSERT_TRUE((Preferences{.currentBatchIndex = 1004, .lastSchemaKnown = 10000}.Write(files)));
  const std::vector<BatchId> stored{{3, 10000}, {6, 10000}, {500, 20000}, {1003}};
  for (const BatchId batch : stored) Store(batch);
  Store({700}, "junk");
  // The stored bytes hold no real batch, so the route is told to answer 204 to whatever arrives.
  game.Web().Answer("/v1", {204});
  Start();
  game.Advance(50s);

  std::vector<std::string> versions;
  // Bodies of two bytes are the files stored above; the logger's own batches are larger and are
  // passed over.
  for (const ServedRequest& upload : Collected::Uploads(game))
    if (upload.body.size() == 2)
      versions.push_back(upload.query.substr(0, upload.query.find('&')) + " " + upload.Header("Schema-Version"));
  EXPECT_THAT(versions, ElementsAre("b=1003 2.1.0", "b=500 2.0.0", "b=6 1.0.0"));
  EXPECT_EQ(game.log.Take("File corrupted"), 1);
  EXPECT_THAT(files.ListBatches(1004), Each(Field(&BatchId::index, Gt(1004))));
  EXPECT_EQ(Preferences::Read(files).lastSchemaKnown, CurrentSchema);
}

TEST_F(Logger, ABatchThatTheCollectorDidNotTakeArrivesAfterARestart) {
  // Each row holds the trouble, the time to let pass and the expected log line, or null where
  // nothing is expected. A stalled request has timed out after 34 s but is still open after 4 s.
  const std::vector<std::tuple<std::function<void()>, Seconds, const char*>> troubles{
      {[&] { game.Web().Fail("/v1", 500); }, 4s, "Upload failed 500"},
      {[&] { game.Web().Fail("/v1", 504); }, 4s, nullptr},
      {[&] { game.Web().CutConnection("/v1"); }, 4s, "Upload failed 0"},
      {[&] { game.Web().Stall("/v1"); }, 34s, "Upload failed 0 Request timeout"},
      {[&] { game.Web().Stall("/v1"); }, 4s, nullptr},
      {[&] { Device::Instance().offline = true; }, 4s, nullptr}};
  Start();
  for (const auto& [trouble, time, logged] : troubles) {
    trouble();
    Miss("kept");
    game.Advance(time);
    if (logged) EXPECT_EQ(game.log.Take(logged), 1) << logged;
    // The restart ends the trouble and empties the memory, so the event can now come only from its
    // file.
    Restart();
    Collected::AwaitDelivery(game);
    EXPECT_THAT(Missed(), ElementsAre("kept"));
    // The next row needs a fresh logger, whose first upload falls within the 4 s that it waits.
    Restart();
  }
}

TEST_F(Logger, APauseBetweenPackingAndWritingLosesNothingAndStopsTheUploads) {
  Start();
  game.Advance(2.2s);
  Miss("closed");
  {
    // The clock runs from 2.2 s to 2.7 s, past the close of the batch, while the worker is held.
    // The promise outlives the call to SetPaused, so the write happens after the pause has begun.
    const auto hold = RunWithSlowDisk(0.5s);
    Process::Current().SetPaused(true);
  }
  game.Advance(10s);
  EXPECT_THAT(Collected::Uploads(game), IsEmpty());
  Restart();
  Collected::AwaitDelivery(game);
  EXPECT_THAT(Missed(), ElementsAre("closed"));
}

TEST_F(Logger, ASlowDiskNeitherSendsABatchEarlyNorSkipsIt) {
  Start();
  game.Advance(2.2s);
  Miss("late");
  // Time passes the usual first send at 3 s with the write still waiting. The returned promise is
  // a temporary that dies at the end of this statement, which releases the worker.
  std::ignore = RunWithSlowDisk(2s);
  Collected::AwaitDelivery(game);
  EXPECT_THAT(Missed(), ElementsAre("late"));
  EXPECT_THAT(UploadedIndices(), ElementsAre(1, 2));
}

TEST_F(Logger, AnEventThatArrivesDuringAWriteReachesTheFileAtTheNextStep) {
  Start();
  {
    // The event arrives while the worker is held, and just 1.2 s pass before the restart, too
    // little for the batch to close. The event must therefore reach the file of the open batch.
    const auto hold = RunWithSlowDisk(0.6s);
    Miss("during");
  }
  game.Advance(0.6s);
  Restart();
  Collected::AwaitDelivery(game);
  EXPECT_THAT(Missed(), ElementsAre("during"));
}

TEST_F(Logger, WithoutADiskAClosedBatchGoesOutFromMemory) {
  // A file stands where the batch folder belongs and a directory where the state file belongs, so
  // neither batches nor preferences can be stored.
  Files::WriteAtomically(files.GetRootPathForSchema(CurrentSchema), "in the way");
  std::filesystem::create_directory(files.GetPreferencesFilePath());
  Start();
  Miss("unstored");
  game.Advance(4s);
  ASSERT_THAT(Missed(), ElementsAre("unstored"));
  // An upload that comes from memory, without a file behind it, carries f=1 in its query.
  EXPECT_THAT(Collected::Uploads(game), ElementsAre(Field(&ServedRequest::query, EndsWith("&f=1"))));
  EXPECT_EQ(Collected::Batches(game)[0]["device_status"]["disk_error_reported"], true);
  for (const char* text : {"cannot create root folder", "Read prefs failed", "Write failed", "Cannot write batch"})
    EXPECT_GE(game.log.Take(text), 1) << text;
}

// The loops go on at their pace through an outage, which the log tells once at its start and once at its end.
TEST_F(Logger, AnOutageOfTheCollectorOrOfTheDiskIsToldOnceAndSoIsItsEnd) {
  const std::filesystem::path folder = files.GetRootPathForSchema(CurrentSchema);
  // Calling fail starts an outage and mend ends it; failure and recovery are the log lines
  // expected once per outage.
  struct Row {
    std::function<void()> fail;
    std::function<void()> mend;
    const char* failure;
    const char* recovery;
  };
  const Row rows[] = {
      {[&] { game.Web().Fail("/v1", 500); }, [&] { game.Web().Restore(); }, "Upload failed 500",
       "The collector takes the batches again"},
      {[&] { game.Web().CutConnection("/v1"); }, [&] { game.Web().Restore(); }, "Upload failed 0",
       "The collector takes the batches again"},
      {[&] {
         // With a file in place of the folder no batch can be written. Removing that file is
         // enough to mend it, as the logger makes the folder again.
         std::filesystem::remove_all(folder);
         Files::WriteAtomically(folder, "in the way");
       },
       [&] { std::filesystem::remove(folder); }, "Cannot write batch", "The batches are written again"}};
  Start();
  for (const auto& [fail, mend, failure, recovery] : rows) {
    // The second round shows that a recovery makes the logger ready to tell the next outage.
    for (int outage = 0; outage < 2; ++outage) {
      fail();
      const std::size_t before = Collected::Uploads(game).size();
      for (int second = 0; second < 60; ++second) {
        Miss("during");
        game.Advance(1s);
      }
      EXPECT_EQ(game.log.Take(failure), 1) << failure;
      EXPECT_GE(Collected::Uploads(game).size(), before + 5) << failure;
      mend();
      game.Advance(30s);
      EXPECT_EQ(game.log.Take(recovery), 1) << failure;
    }
  }
}

TEST_F(Logger, TheLocalCollectorRefusesAWrongKeyAndWhatIsNoBatch) {
  // A fresh logger numbers its batches from 1, so index 0 does not collide with them.
  Store({0}, CompressionHelper::Compress("not a batch, but long enough"));
  Start("another key");
  game.Advance(4s);
  EXPECT_EQ(game.log.Take("Upload failed 401"), 1);
  Restart();
  game.Advance(15s);
  EXPECT_GE(game.log.Take("Upload failed 400"), 1);
  // The refused batch stays on disk, while the logger's own batches have been accepted and
  // deleted.
  EXPECT_THAT(files.ListBatches(0), ElementsAre(BatchId{0}));
}

TEST(LoggerRules, TheSendDelayMovesAFifthOfTheWayToItsGoal) {
  using enum TaskHelper::TaskRhythmTarget;
  // CruisingSpeed aims at 5 s, Fast at 500 ms and Error at 30 s. From 3720 ms the step is (5000 -
  // 3720) / 5 = 256, which gives 3976. Fractions are cut, so 1524 goes down by 204, not 204.8. At
  // 504 the step would be 0, and the delay lands on the goal instead of stopping short of it.
  // NotApplicable goes to 500 ms at once.
  const TaskHelper::Rhythm rhythm{3s, 500ms, 5s, 30s};
  for (const auto& [delay, target, next] : {std::tuple{3720ms, CruisingSpeed, 3976ms},
                                            {1524ms, Fast, 1320ms},
                                            {5000ms, Error, 10000ms},
                                            {505ms, Fast, 504ms},
                                            {504ms, Fast, 500ms},
                                            {9000ms, NotApplicable, 500ms}})
    EXPECT_EQ(rhythm.Next(delay, target), next) << delay.count();
}

TEST(LoggerRules, PricesRoundToMicrosWithTiesToEven) {
  // 1.0000005 is 1000000.5 micros and goes down to the even 1000000, while 1000001.5 goes up to
  // 1000002 and 2.5 down to 2.
  for (const auto& [price, micros] : {std::pair{0.99, 990'000LL},
                                      {1.0000005, 1'000'000},
                                      {1.0000015, 1'000'002},
                                      {0.0000025, 2},
                                      {1'599'000.0, 1'599'000'000'000}})
    EXPECT_EQ(ToMicros(price), micros) << price;
}

TEST(LoggerRules, ThePlaceholderDeviceIdGivesWayToTheStoredGuid) {
  // The GUID loses its hyphens, turns to lower case and gets the prefix FB-.
  EXPECT_EQ(GetDevicePseudoId("cd9e459ea708a948d5c2f5a6ca8838cf", QUuid("33323130-3534-3736-3839-6162636465FF")),
            "FB-333231303534373638396162636465ff");
}

}  // namespace
}  // namespace quillory::Tarvex
