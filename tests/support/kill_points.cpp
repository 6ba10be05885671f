/*
 * Collects the texts that the preference store passes to its writing hook, then restarts the
 * program from each of them to see whether the work is there wholly or not at all. The first entry
 * is the state before the work, and each write adds one.
 */
#include "support/kill_points.h"

#include <limits>

#include "platform/storage/files.h"

namespace quillory {
namespace {

std::string Describe(const std::vector<std::string>& keys, const std::vector<std::optional<std::string>>& reading) {
  std::string text;
  for (std::size_t index = 0; index < keys.size(); ++index)
    text += fmt::format("{}={} ", keys[index], reading[index].value_or("(none)"));
  return text;
}

// What the store that started from the file holds, whatever its type.
std::optional<std::string> Read(const PreferenceStore& store, const std::string& key) {
  if (!store.HasKey(key)) return std::nullopt;
  constexpr int NoInt = std::numeric_limits<int>::min();
  // The smallest int stands for "no int here", so a key of another type falls through to the next
  // test.
  if (const int value = store.GetInt(key, NoInt); value != NoInt) return std::to_string(value);
  // Opposite defaults that give the same answer mean a stored bool; if they differ, the default
  // came back and the value is read as a string.
  if (store.GetBool(key, true) == store.GetBool(key, false)) return store.GetBool(key) ? "true" : "false";
  return '"' + store.GetString(key) + '"';
}

}  // namespace

KillPoints::KillPoints(Driver& game) : game(game) {
  PreferenceStore& store = game.Preferences();
  // Saves what was changed earlier, so that it belongs to the starting state and not to the work.
  store.Save();
  const auto file = game.DataFolder() / "preferences.json";
  files.push_back(std::filesystem::exists(file) ? Files::Read(file) : "{}");
  store.writing = [this](const std::string& text) { files.push_back(text); };
}

KillPoints::~KillPoints() { game.Preferences().writing = nullptr; }

KillPoints::Reading KillPoints::Restart(const std::string& file, const std::vector<std::string>& keys) {
  // The process must be gone first, or a save of its own could overwrite the file put in place
  // below.
  game.Quit();
  std::filesystem::remove(game.DataFolder() / "preferences.last-good.json");
  Files::WriteAtomically(game.DataFolder() / "preferences.json", file);
  game.StartProcess();
  Reading reading;
  for (const std::string& key : keys) reading.push_back(Read(game.Preferences(), key));
  return reading;
}

void KillPoints::ExpectEachWholeOrNotBegun(const std::vector<std::string>& keys) {
  game.Preferences().writing = nullptr;
  game.Preferences().Save();
  const std::vector<std::string> written = files;
  const Reading before = Restart(written.front(), keys);
  const Reading after = Restart(written.back(), keys);
  // Guards against an empty check: without any write, the first and last files are the same and
  // this fails.
  EXPECT_NE(before, after) << "nothing was granted: " << Describe(keys, before);
  for (std::size_t write = 1; write < written.size(); ++write) {
    const Reading reading = Restart(written[write], keys);
    EXPECT_TRUE(reading == before || reading == after)
        << "killed after write " << write << " of " << written.size() - 1 << ": " << Describe(keys, reading)
        << "\nbefore: " << Describe(keys, before) << "\nafter: " << Describe(keys, after);
  }
  Restart(written.back(), keys);
}

}  // namespace quillory
