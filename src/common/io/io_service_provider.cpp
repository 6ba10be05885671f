/*
 * Hands out two file services, each wrapped in a struct of its own, since `Process::Get` is asked
 * by type and both hold an `IoService`.
 */
#include "common/io/io_service_provider.h"

#include "platform/core/process.h"
#include "platform/crypto/aes.h"
#include "platform/storage/installation_keys.h"
#include "platform/storage/settings.h"

namespace quillory::IoServiceProvider {
namespace {

constexpr std::size_t KeySize = 16;

IoService KeyedByInstallation(const std::string& name) {
  // One text supplies both parts: with the 16-byte block of AES it has 32 characters, of which the
  // first 16 become the key.
  const std::string pair = InstallationKey(name, KeySize + AesBlockSize);
  return {pair.substr(0, KeySize), pair.substr(KeySize)};
}

IoService KeyedBySettings() { return {Settings::Instance().Text("cacheKey"), Settings::Instance().Text("cacheIv")}; }

struct CacheFiles {
  // `cacheKey` alone decides, and only while the struct is built, so a later change of the
  // settings does not reach this service.
  IoService service = Settings::Instance().Text("cacheKey").empty() ? KeyedByInstallation("cache") : KeyedBySettings();
};

struct SharedFiles {
  IoService service = KeyedByInstallation("files");
};

}  // namespace

IoService& ForCaches() { return Process::Current().Get<CacheFiles>().service; }

IoService& Shared() { return Process::Current().Get<SharedFiles>().service; }

std::filesystem::path GetPath(const std::filesystem::path& fileName) {
  return Process::Current().DataFolder() / fileName;
}

}  // namespace quillory::IoServiceProvider
