#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "platform/core/device.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/driver.h"
#include "support/player.h"
#include "ui/popups/message_popups.h"

namespace quillory {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// No file of this process can grow past a few bytes while it lives.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{4, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &limit); }

 private:
  rlimit limit{};
};

TEST(Preferences, ValuesKeepTheirTypesAcrossARestart) {
  Driver game;
  game.Preferences().SetInt("number", -7);
  game.Preferences().SetString("text", "7 é\n");
  game.Preferences().SetBool("flag", true);
  game.Preferences().Save();
  game.RestartProcess();

  EXPECT_EQ(game.Preferences().GetInt("number"), -7);
  EXPECT_EQ(game.Preferences().GetString("text"), "7 é\n");
  EXPECT_TRUE(game.Preferences().GetBool("flag"));
  EXPECT_EQ(game.Preferences().GetInt("text", 3), 3);
  EXPECT_EQ(std::filesystem::status(game.DataFolder()).permissions(), std::filesystem::perms::owner_all);
}

TEST(Preferences, EveryUnreadableFileIsSetAside) {
  Driver game;
  int number = 0;
  for (const std::string damaged : {R"({"number": 1)", "[1]", ""}) {
    game.Quit();
    Files::WriteAtomically(game.DataFolder() / "preferences.json", damaged);
    game.StartProcess();
    EXPECT_FALSE(game.Preferences().HasKey("number"));
    EXPECT_EQ(game.log.Take("is unreadable"), 1);
    EXPECT_EQ(Files::Read(game.DataFolder() / fmt::format("preferences.json.unreadable-{}", ++number)), damaged);
  }
}

TEST(Preferences, ADamagedFileGivesWayToItsLastGoodCopy) {
  Driver game;
  const std::filesystem::path file = game.DataFolder() / "preferences.json";
  const std::filesystem::path copy = game.DataFolder() / "preferences.last-good.json";
  const auto cutInHalf = [](const std::filesystem::path& path) {
    const std::string whole = Files::Read(path);
    Files::WriteAtomically(path, whole.substr(0, whole.size() / 2));
  };
  for (const bool copyDamagedToo : {false, true}) {
    game.Preferences().SetInt("LevelIndex_0", 12);
    game.Preferences().SetString("InGameSave", R"({"letters":"AB"})");
    game.Quit();
    EXPECT_EQ(std::filesystem::status(copy).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    cutInHalf(file);
    if (copyDamagedToo) cutInHalf(copy);
    game.StartProcess();

    EXPECT_EQ(game.Preferences().GetInt("LevelIndex_0"), copyDamagedToo ? 0 : 12);
    EXPECT_EQ(game.Preferences().HasKey("InGameSave"), !copyDamagedToo);
    EXPECT_EQ(game.log.Take("is unreadable"), copyDamagedToo ? 2 : 1);
    EXPECT_EQ(game.log.Take("start from their last good copy, preferences.last-good.json"), copyDamagedToo ? 0 : 1);
    EXPECT_EQ(std::filesystem::exists(copy.string() + ".unreadable-1"), copyDamagedToo);
    game.RestartProcess();
    EXPECT_EQ(game.log.Take("unreadable"), 0) << "The file is whole again";
  }
}

TEST(Preferences, AMissingFileGivesWayToItsLastGoodCopy) {
  Driver game;
  const std::filesystem::path file = game.DataFolder() / "preferences.json";
  game.Preferences().SetInt("LevelIndex_0", 12);
  game.Quit();
  std::filesystem::remove(file);
  game.StartProcess();

  EXPECT_EQ(game.Preferences().GetInt("LevelIndex_0"), 12);
  EXPECT_EQ(game.log.Take("start from their last good copy"), 1);
  game.Preferences().Save();
  EXPECT_THAT(Files::Read(file), HasSubstr("\"LevelIndex_0\": 12"));
  EXPECT_THAT(Files::Read(game.DataFolder() / "preferences.last-good.json"), HasSubstr("\"LevelIndex_0\": 12"));
}

TEST(Preferences, AFullDiskLeavesThePreviousFileWhole) {
  Driver game;
  game.Preferences().SetInt("number", 1);
  game.Preferences().Save();
  const std::string before = Files::Read(game.DataFolder() / "preferences.json");

  {
    const FullDisk full;
    game.Preferences().SetInt("number", 2);
    game.Preferences().Save();
  }

  EXPECT_EQ(game.log.Take("were not saved"), 1);
  EXPECT_EQ(Files::Read(game.DataFolder() / "preferences.json"), before);
}

TEST(InstallationKeys, AKeyIsReadLenientlyAndComesBackFromItsCopy) {
  Driver game;
  const std::filesystem::path file = game.DataFolder() / "device.key";
  const std::filesystem::path copy = game.DataFolder() / "device.last-good.key";
  const std::string id = Device::Instance().UniqueIdentifier();
  const std::string stored = Files::Read(file);
  EXPECT_EQ(Files::Read(copy), stored);
  EXPECT_EQ(std::filesystem::status(copy).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  struct Row {
    std::string key;
    std::string copy;
    const char* logged;
  };
  // As an editor or `echo` leaves it, damaged with its copy whole, gone with its copy whole.
  for (const auto& [key, copyKey, logged] :
       {Row{stored + "\n", stored, "device.key"}, Row{" " + stored + "\r\n", "", "device.key"},
        Row{stored.substr(0, 10), stored, "device.last-good.key"}, Row{"", stored, "device.last-good.key"}}) {
    game.Quit();
    std::filesystem::remove(file);
    std::filesystem::remove(copy);
    if (!key.empty()) Files::WriteAtomically(file, key);
    if (!copyKey.empty()) Files::WriteAtomically(copy, copyKey);
    game.StartProcess();
    game.log.Allow("is unreadable");
    EXPECT_EQ(Device::Instance().UniqueIdentifier(), id) << key;
    EXPECT_EQ(game.log.Take(fmt::format("The key device is read from {}", logged)), 1) << key;
    EXPECT_EQ(Files::Read(file), stored) << key;
    EXPECT_EQ(Files::Read(copy), stored) << key;
  }
}

TEST(InstallationKeys, AKeyIsMadeAfreshOnlyWhenNeitherCopyReads) {
  Driver game;
  const std::string id = Device::Instance().UniqueIdentifier();
  EXPECT_EQ(game.log.Text(), "") << "A first start is nothing to tell";
  game.Quit();
  Files::WriteAtomically(game.DataFolder() / "device.key", "damaged");
  Files::WriteAtomically(game.DataFolder() / "device.last-good.key", "damaged too");
  game.StartProcess();
  EXPECT_NE(Device::Instance().UniqueIdentifier(), id);
  EXPECT_EQ(game.log.Take("is unreadable"), 2);
  EXPECT_EQ(game.log.Take("The key device is made afresh"), 1);
}

TEST(Preferences, AFullDiskIsToldOnceAndTheProgressSavedWhenSpaceReturns) {
  Driver game;
  Player::LaunchAtLevel(game, 2);
  const std::filesystem::path file = game.DataFolder() / "preferences.json";
  const std::string before = Files::Read(file);
  game.log.Allow("were not saved");
  game.log.Allow("File too large");

  std::optional<FullDisk> full(std::in_place);
  Player::Type(game, "E");
  game.WaitFor<PopupWithOneButton>();
  EXPECT_TRUE(game.Shows("Your progress cannot be saved"));
  game.Tap("okButton");
  game.Advance(1s);
  Player::WaitForGrid(game);
  Player::Type(game, "E");
  game.Advance(10s);
  EXPECT_FALSE(game.Find<PopupWithOneButton>()) << "Told once a session";
  EXPECT_EQ(Files::Read(file), before);

  full.reset();
  game.Advance(10s);
  EXPECT_NE(Files::Read(file), before);
  EXPECT_EQ(Files::Read(file), Files::Read(game.DataFolder() / "preferences.last-good.json"));
  EXPECT_EQ(game.log.Take("The preferences are saved again"), 1);
}

// Read-only to its owner, and to the superuser as well while it lives.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(std::filesystem::path file) : file(std::move(file)) {
    std::filesystem::permissions(this->file, std::filesystem::perms::owner_read);
    SetImmutable(true);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  ~ReadOnlyFile() {
    SetImmutable(false);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }

 private:
  void SetImmutable(bool immutable) const {
    const int descriptor = open(file.c_str(), O_RDONLY);
    int flags = 0;
    ioctl(descriptor, FS_IOC_GETFLAGS, &flags);
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
    close(descriptor);
  }

  std::filesystem::path file;
};

TEST(Preferences, AFailedSaveSaysWhatHappenedAndTheOtherFileStillTakesTheProgress) {
  struct Row {
    const char* blocked;
    std::function<std::shared_ptr<void>(const std::filesystem::path&)> block;
    const char* logged;
    const char* told;
  };
  const Row rows[] = {{"preferences.json", [](const auto& file) { return std::make_shared<ReadOnlyFile>(file); },
                       "cannot write a read-only file", "the game is not allowed to write"},
                      {"preferences.json",
                       [](const auto& file) {
                         std::filesystem::remove(file);
                         std::filesystem::create_symlink(file.parent_path() / "gone" / "preferences.json", file);
                         return std::shared_ptr<void>(nullptr, [file](void*) { std::filesystem::remove(file); });
                       },
                       "cannot write through a link to nothing", "a folder or a broken link stands where"},
                      {"preferences.last-good.json",
                       [](const auto& file) {
                         std::filesystem::remove(file);
                         std::filesystem::create_directory(file);
                         return std::shared_ptr<void>(nullptr, [file](void*) { std::filesystem::remove(file); });
                       },
                       "cannot write over a folder", "a folder or a broken link stands where"}};
  for (const auto& [blocked, block, logged, told] : rows) {
    Driver game;
    Player::LaunchAtLevel(game, 2);
    const std::filesystem::path file = game.DataFolder() / blocked;
    const std::filesystem::path other =
        game.DataFolder() / (file.filename() == "preferences.json" ? "preferences.last-good.json" : "preferences.json");
    const std::string before = Files::Read(other);
    std::shared_ptr<void> obstacle = block(file);
    Player::Type(game, "E");
    game.WaitFor<PopupWithOneButton>();
    EXPECT_TRUE(game.Shows(told)) << blocked;
    EXPECT_TRUE(game.Shows(file.string())) << blocked;
    EXPECT_EQ(game.log.Take(fmt::format("The preferences were not saved: filesystem error: {}", logged)), 1) << blocked;
    EXPECT_NE(Files::Read(other), before) << blocked;

    game.Tap("okButton");
    obstacle.reset();
    game.Advance(10s);
    EXPECT_EQ(Files::Read(file), Files::Read(other)) << blocked;
    EXPECT_EQ(game.log.Take("The preferences are saved again"), 1) << blocked;
  }
}

TEST(Settings, TheUsersFileOverlaysTheDefaults) {
  Driver game;
  game.UseSettings(R"({"debugPanel": true, "userEndpoint": "http://127.0.0.1:1"})");
  EXPECT_TRUE(Settings::Instance().Flag("debugPanel"));
  EXPECT_EQ(Settings::Instance().Text("userEndpoint"), "http://127.0.0.1:1");
  EXPECT_EQ(Settings::Instance().Text("collectorEndpoint"), "");
}

TEST(Settings, ABadFileStopsTheStartAndIsNamedWithItsKey) {
  Driver game;
  for (const auto [json, complaint] : {std::pair{R"({"debugPanel": tru)", "malformed"},
                                       {R"({"debugPanel": 1})", "debugPanel"},
                                       {R"({"userEndpoint": "http://example.org"})", "userEndpoint"},
                                       {R"({"collectorEndpoint": "https://example.org/"})", "collectorEndpoint"},
                                       {R"({"cacheKey": "short", "cacheIv": "0123456789abcdef"})", "cacheKey"},
                                       {R"({"cacheKey": "0123456789abcdef"})", "cacheIv"}})
    EXPECT_THAT([&] { game.UseSettings(json); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("settings.json"), HasSubstr(complaint))));
}

TEST(Calendar, DaysFollowTheWallClockAcrossADaylightSavingChange) {
  Driver game;
  const DateTime eve = Calendar::Parse("2025-03-29T15:30:00.1234560+01:00");
  EXPECT_EQ(Calendar::ToRoundTripText(Calendar::AddDays(eve, 1)), "2025-03-30T15:30:00.1234560+02:00");
  EXPECT_EQ(Calendar::ToRoundTripText(Calendar::StartOfDay(eve)), "2025-03-29T00:00:00.0000000+01:00");
  EXPECT_EQ(Calendar::Parse(Calendar::ToRoundTripText(MinDateTime)), MinDateTime);
  EXPECT_THROW(Calendar::Parse("yesterday"), std::invalid_argument);

  // Here the clocks skip midnight itself.
  game.Clock().SetZone("America/Santiago");
  EXPECT_EQ(Calendar::ToRoundTripText(Calendar::StartOfDay(Calendar::Parse("2024-09-08T12:00:00"))),
            "2024-09-08T01:00:00.0000000-03:00");
}

}  // namespace
}  // namespace quillory
