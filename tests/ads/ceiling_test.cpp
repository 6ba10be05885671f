/*
 * Checks how the ceiling of an advertisement unit follows from its recorded revenues, how the
 * table of units survives being written and read, and how the delegate ties both to SDK events.
 * The delegate takes up the saved table once the SDK is initialised, then updates the ceiling with
 * each payment but writes the file at intervals.
 */
#include <cmath>

#include "ads/ceiling/ceiling_data_optimization_delegate.h"
#include "ads/ceiling/ceiling_data_serialization.h"
#include "platform/storage/files.h"
#include "support/advertising.h"

namespace quillory {
namespace {

using namespace std::string_literals;
using namespace CeilingDataSerialization;
using AdType = CeilingData::AdTypeEnum;

CeilingData After(int impressions, double firstRevenue) {
  CeilingData data;
  // The revenue under test goes in first, so it stays the best until 50 later impressions push it
  // out.
  for (int index = 0; index < impressions; ++index) data.AddImpression(index == 0 ? firstRevenue : 0.001, {});
  return data;
}

TEST(AdCeiling, FollowsTheBestOfTheLastFiftyRevenues) {
  struct Row {
    int impressions;
    double firstRevenue;
    std::optional<std::string> expected;
  };
  // 0.0123 gives 17.22, the best revenue times 1400, while 0.005 would give 7 and is raised to 10.
  // Nine impressions are too few for a ceiling, and at 50 and 100 it is 100000 instead.
  for (const auto& [impressions, revenue, expected] :
       {Row{9, 0.01, {}}, Row{10, 0.01, "14"}, Row{49, 0.0123, "17.22"}, Row{10, 0.005, "10"}, Row{50, 0.01, "100000"},
        Row{51, 0.01, "10"}, Row{100, 0.01, "100000"}, Row{10, INFINITY, "10"}, Row{10, NAN, "10"}})
    EXPECT_EQ(After(impressions, revenue).Ceiling({}), expected) << impressions << " " << revenue;
}

const std::string EntryA = "\x01\x01\0a\x0c\0\0\0\0\0\0\0\x02\xe8\x03\0\0\0\0\0\0"s;
const CeilingTable TableA{{"a", {AdType::Interstitial, {0.01, 0}, 12}}};

TEST(AdCeiling, TheFileKeepsFiveDecimalsOfWhatFits) {
  EXPECT_EQ(Serialize({{"a", {AdType::Interstitial, {0.01, 0.000009}, 12}}}), "\x01" + EntryA);
  // Amounts are kept as 32-bit counts of 0.00001, so 1e30 is held at 2147483647 of them, or
  // 21474.83647, and a value that is no number becomes 0.
  EXPECT_THAT(Deserialize(Serialize({{"a", {AdType::Rewarded, {1e30, -1e30, NAN}, 3}}})).at("a").bidHistory,
              testing::ElementsAre(21474.83647, -21474.83648, 0));
}

TEST(AdCeiling, DamageCostsOnlyTheEntriesFromThereOn) {
  Driver game;
  std::vector tails{EntryA, "\x04\x01\0b\0\0\0\0\0\0\0\0\0"s, "\x01\xff\xff"s + "b"};
  for (std::size_t length = 1; length < EntryA.size(); ++length) tails.push_back(EntryA.substr(0, length));
  for (const std::string& tail : tails) {
    EXPECT_EQ(Deserialize("\x01" + EntryA + tail), TableA);
    EXPECT_EQ(game.log.Take("The ad ceiling file is damaged"), 1);
  }
  EXPECT_TRUE(Deserialize("\x02" + EntryA).empty());
  EXPECT_TRUE(Deserialize("").empty());
}

TEST(AdCeiling, ReachesTheSdkAndIsSavedAtMostEveryTwentySeconds) {
  Driver game;
  const auto path = game.DataFolder() / RelativePath;
  SerializeToFile(TableA, path);
  MediationEvents events;
  CeilingDataOptimizationDelegate ceiling;
  ceiling.Prepare(events);
  const auto payAfter = [&](TimeSpan pause, double revenue) {
    game.Clock().Advance(pause);
    events.On(AdFormat::Interstitial, AdEventType::RevenuePaid).Invoke({.adUnit = "a", .info = {.revenue = revenue}});
    game.Step();
    return DeserializeFromFile(path).at("a").displayCount;
  };
  auto& parameters = Mediation().units["a"].extraParameters;

  EXPECT_EQ(payAfter(0s, 0.5), 12) << "before the table has loaded";
  events.onSdkInitialized.Invoke();
  game.Step();
  EXPECT_EQ(parameters["mCv4b"], "14");
  EXPECT_EQ(payAfter(10s, 0.02), 12);
  EXPECT_EQ(parameters["mCv4b"], "28");
  // The ceiling followed the 0.02 at once, but the file is written only now, 21 s after loading.
  // Its 14 is the saved 12 and the two payments since; the 0.5 paid before loading is not among
  // them.
  EXPECT_EQ(payAfter(11s, 0), 14);
  EXPECT_EQ(payAfter(19s, 0), 14);
}

}  // namespace
}  // namespace quillory
