/*
 * Checks how a device's category is looked up in a list of six-byte records, and how long the
 * answer is kept. StartWith plays one start of the application with a given list and version, so a
 * test can chain several starts on one driver and see what outlives a restart.
 */
#include "ads/device_capability.h"

#include "platform/core/device.h"
#include "platform/storage/assets.h"
#include "support/driver.h"

namespace quillory {
namespace {

using namespace std::string_literals;
using DeviceCapability::Category;

// The MD5 digest of "abc" begins 90 01 50 98.
std::string RecordOfAbc(char length, char category) { return std::string{length, category} + "\x90\x01\x50\x98"; }

Category StartWith(Driver& game, const std::string& list, const std::string& version) {
  // The restart comes first because the model, version and list set below must belong to the new
  // process before the look-up reads them.
  game.RestartProcess();
  Device::Instance().model = "abc";
  Device::Instance().applicationVersion = version;
  Assets::Instance().Override(DeviceCapability::FileName, list);
  return game.Await(DeviceCapability::GetDeviceCategory());
}

TEST(DeviceCapability, TheFirstRecordWithTheModelsLengthAndHashDecides) {
  struct Row {
    std::string name;
    std::string list;
    Category expected;
    int errors = 0;
  };
  Driver game;
  for (const auto& [name, list, expected, errors] :
       {Row{"empty", "", Category::Other}, Row{"twice", RecordOfAbc(3, 9) + RecordOfAbc(3, 0), Category::Excluded},
        Row{"other length", RecordOfAbc(4, 9) + RecordOfAbc(3, 0), Category::NoBanner},
        Row{"other hash", "\x03\x09\x90\x01\x50\x99"s, Category::Other},
        Row{"cut short", RecordOfAbc(4, 9) + RecordOfAbc(3, 9).substr(0, 5), Category::Other, 1}}) {
    // The row's name serves as the application version, so each row counts as a new version and
    // its list is really read.
    EXPECT_EQ(StartWith(game, list, name), expected) << name;
    EXPECT_EQ(game.log.Take("ends inside a record"), errors) << name;
  }
}

TEST(DeviceCapability, TheListIsReadOncePerVersion) {
  Driver game;
  EXPECT_EQ(StartWith(game, RecordOfAbc(3, 9), "1"), Category::Excluded);
  EXPECT_EQ(StartWith(game, "", "1"), Category::Excluded);
  EXPECT_EQ(StartWith(game, "", "2"), Category::Other);
  // The default answer is remembered too: this list would give Excluded, but version 2 has already
  // settled on Other.
  EXPECT_EQ(StartWith(game, RecordOfAbc(3, 9), "2"), Category::Other);
}

TEST(DeviceCapability, EarlyCallersShareOneLookUp) {
  Driver game;
  // Three bytes cannot fill a record, so one reading logs one error. A single error at the end
  // therefore proves that both callers were served by the same look-up.
  Assets::Instance().Override(DeviceCapability::FileName, "odd");
  Task<Category> first = DeviceCapability::GetDeviceCategory();
  EXPECT_FALSE(DeviceCapability::GetDeviceCategorySync());
  EXPECT_EQ(game.Await(DeviceCapability::GetDeviceCategory()), Category::Other);
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_EQ(game.log.Take("ends inside a record"), 1);
}

}  // namespace
}  // namespace quillory
