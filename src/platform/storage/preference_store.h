#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quillory {

// The small persistent state of the game: one flat JSON object in `preferences.json`, with its last good copy beside
// it, from which the game starts when the file is damaged or gone. A value stored under another type than the one asked
// for reads as absent.
class PreferenceStore {
 public:
  static PreferenceStore& Instance();

  PreferenceStore();
  ~PreferenceStore();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  bool GetBool(std::string_view key, bool defaultValue = false) const;
  std::string GetString(std::string_view key, std::string defaultValue = {}) const;

  void SetInt(std::string_view key, int value);
  void SetBool(std::string_view key, bool value);
  void SetString(std::string_view key, std::string value);

  bool HasKey(std::string_view key) const { return values.contains(key); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes what has changed. A failure is logged, keeps the previous file and is tried again at the next call.
  void Save();
  // Whether the last write failed, as on a full disk, so that what has changed since is not on the disk.
  bool SaveFailing() const { return failing; }
  // What made it fail, and in which file: the disk full, the file not the game's to write, something in its place.
  const std::optional<std::filesystem::filesystem_error>& SaveFailure() const { return lastFailure; }
  // Hears each content before it goes to the file, so that a test can start again from what a kill at any write leaves.
  // What it throws fails the save.
  std::function<void(const std::string& text)> writing;

  // While one lives, saves wait for its end and then go in one write, so that after a kill all of them count or none.
  class Batch {
   public:
    explicit Batch(PreferenceStore& store) : store(store) { ++store.batches; }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() {
      if (--store.batches == 0) store.Save();
    }

   private:
    PreferenceStore& store;
  };

 private:
  using Value = std::variant<int, bool, std::string>;

  template <class T>
  T Get(std::string_view key, T defaultValue) const;
  void Set(std::string_view key, Value value);
  bool Load(const std::filesystem::path& file);
  void Read(const std::filesystem::path& file);

  std::filesystem::path path;
  std::filesystem::path lastGoodPath;
  std::map<std::string, Value, std::less<>> values;
  bool changed = false;
  bool failing = false;
  std::optional<std::filesystem::filesystem_error> lastFailure;
  int batches = 0;
};

}  // namespace quillory
