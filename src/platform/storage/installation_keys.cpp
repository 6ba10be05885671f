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

// A file that does not hold a key is set aside, not overwritten: it may yet be mended.
std::optional<std::string> ReadKey(const fs::path& file, std::size_t size) {
  if (!fs::exists(file)) return std::nullopt;
  try {
    std::string key = Base64Decode(Files::Read(file));
    if (key.size() != size) throw std::runtime_error("The key has the wrong length");
    return key;
  } catch (const std::exception& error) {
    Files::SetAside(file, error.what());
    return std::nullopt;
  }
}

std::string ReadOrCreateKey(const fs::path& file, std::size_t size) {
  std::string key = RandomBytes(size);
  Log::Guard([&] {
    if (const auto stored = ReadKey(file, size))
      key = *stored;
    else
      Files::WriteAtomically(file, Base64Encode(key));
  });
  return key;
}

}  // namespace

std::string InstallationKey(const std::string& name, std::size_t size) {
  std::string& key = Process::Current().Get<KeyRing>().keys[name];
  if (key.empty()) key = ReadOrCreateKey(Process::Current().DataFolder() / (name + ".key"), size);
  return key;
}

}  // namespace quillory
