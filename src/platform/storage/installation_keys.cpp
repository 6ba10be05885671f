#include "platform/storage/installation_keys.h"

#include <map>

#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/random.h"
#include "platform/storage/files.h"

namespace quillory {
namespace {

namespace fs = std::filesystem;

struct KeyRing {
  std::map<std::string, std::string> keys;
};

// A person who opened the file may have left spaces or a line break around the key, as `echo` and editors do.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(Blanks);
  return first == std::string_view::npos ? std::string_view()
                                         : text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

struct StoredKey {
  std::string bytes;
  // The file held more than the key, which a rewrite takes away.
  bool untidy = false;
};

// A file that does not hold a key is set aside, not overwritten: it may yet be mended.
std::optional<StoredKey> ReadKey(const fs::path& file, std::size_t size) {
  if (!fs::exists(file)) return std::nullopt;
  try {
    const std::string text = Files::Read(file);
    const std::string_view trimmed = Trimmed(text);
    std::string key = Base64Decode(trimmed);
    if (key.size() != size) throw std::runtime_error("The key has the wrong length");
    return StoredKey{std::move(key), trimmed.size() != text.size()};
  } catch (const std::exception& error) {
    Files::SetAside(file, error.what());
    return std::nullopt;
  }
}

// Writes only what differs, so that a key read as it should be costs no write.
void Keep(const fs::path& file, const std::string& key) {
  const std::string text = Base64Encode(key);
  std::error_code absent;
  if (!fs::exists(file, absent) || Files::Read(file) != text) Files::WriteAtomically(file, text);
}

// The key is kept twice, as the preferences are, so that one damaged file leaves the player's account alone. Only
// what is out of the ordinary is logged.
std::string ReadOrCreateKey(const std::string& name, std::size_t size) {
  const fs::path folder = Process::Current().DataFolder();
  const fs::path file = folder / (name + ".key");
  const fs::path copy = folder / (name + ".last-good.key");
  std::string key = RandomBytes(size);
  Log::Guard([&] {
    const bool kept = fs::exists(file) || fs::exists(copy);
    if (const auto stored = ReadKey(file, size)) {
      key = stored->bytes;
      if (stored->untidy)
        Log::Info("The key {} is read from {}, without the blanks around it", name, file.filename().string());
    } else if (const auto spare = ReadKey(copy, size)) {
      key = spare->bytes;
      Log::Warning("The key {} is read from {}", name, copy.filename().string());
    } else if (kept) {
      Log::Warning("The key {} is made afresh, as neither of its files holds it", name);
    }
    Keep(file, key);
    Keep(copy, key);
  });
  return key;
}

}  // namespace

std::string InstallationKey(const std::string& name, std::size_t size) {
  std::string& key = Process::Current().Get<KeyRing>().keys[name];
  if (key.empty()) key = ReadOrCreateKey(name, size);
  return key;
}

}  // namespace quillory
