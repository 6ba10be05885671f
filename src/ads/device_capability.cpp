/*
 * Finds the device's category once per run and shares the answer among all callers. The
 * preferences are asked first; if they hold nothing for this application version, the bundled list
 * is searched on the worker and the outcome stored. The coroutine's callers wait on one
 * completion, while the synchronous getter only looks at what is already known.
 */
#include "ads/device_capability.h"

#include <QString>
#include <QtEndian>

#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/crypto/digest.h"
#include "platform/storage/assets.h"
#include "platform/storage/preference_store.h"
#include "platform/tasks/worker.h"

namespace quillory::DeviceCapability {
namespace {

constexpr std::size_t RecordSize = 6;

std::optional<Category> FindModel(std::string_view list, const std::string& model) {
  const qsizetype length = QString::fromStdString(model).size();
  const std::int32_t hash = Hash(model);
  // The first record with both the same length and the same hash wins. The casts to uint8_t keep
  // bytes above 127 from turning negative.
  for (; list.size() >= RecordSize; list.remove_prefix(RecordSize))
    if (static_cast<std::uint8_t>(list[0]) == length && qFromLittleEndian<std::int32_t>(&list[2]) == hash)
      return static_cast<Category>(static_cast<std::uint8_t>(list[1]));
  // Fourteen bytes, for example, make two records and leave two over. This shows only when no
  // record matched, since a match returns earlier.
  if (!list.empty()) Log::Exception("{} ends inside a record", FileName);
  return std::nullopt;
}

std::optional<Category> StoredCategory() {
  const PreferenceStore& store = PreferenceStore::Instance();
  // The result counts only for the version that stored it, so an update of the application
  // searches the list anew.
  if (store.GetString(DeviceCapabilityVersionKey) != Device::Instance().applicationVersion) return std::nullopt;
  return static_cast<Category>(store.GetInt(DeviceCapabilityResultKey, std::to_underlying(Category::Other)));
}

Task<Category> LoadFromFile() {
  PreferenceStore& store = PreferenceStore::Instance();
  // Both keys go first and the version returns only after the search. If the search throws, no
  // version is stored and a later run tries again.
  store.DeleteKey(DeviceCapabilityVersionKey);
  store.DeleteKey(DeviceCapabilityResultKey);
  const std::optional<Category> listed = co_await RunOnWorker(
      [list = Assets::Instance().Load(FileName), model = DeviceModel()] { return FindModel(list, model); });
  store.SetString(DeviceCapabilityVersionKey, Device::Instance().applicationVersion);
  // A model that is not listed stores only the version; StoredCategory then falls back to Other
  // for the missing result.
  if (listed) store.SetInt(DeviceCapabilityResultKey, std::to_underlying(*listed));
  store.Save();
  co_return listed.value_or(Category::Other);
}

// The one look-up of a run, which every caller shares.
class Classification : ProcessService {
 public:
  Task<Category> Get() {
    if (!std::exchange(started, true)) tasks.Spawn(LookUp());
    return outcome.Wait();
  }

  std::optional<Category> known;

 private:
  Task<> LookUp() {
    try {
      known = StoredCategory();
      if (!known) known = co_await LoadFromFile();
    } catch (const std::runtime_error&) {
      Log::Exception(std::current_exception());
      // The completion must get a value even after a failure, or the callers would go on waiting.
      known = Category::Other;
    }
    outcome.SetResult(*known);
  }

  bool started = false;
  Completion<Category> outcome;
};

}  // namespace

Task<Category> GetDeviceCategory() { return Process::Current().Get<Classification>().Get(); }

// Does not start the look-up: it stays empty until a call of GetDeviceCategory has led to a
// result.
std::optional<Category> GetDeviceCategorySync() { return Process::Current().Get<Classification>().known; }

const std::string& DeviceModel() { return Device::Instance().model; }

// Has to match the hashes in the list, so neither the digest nor the byte order can change without
// rebuilding that file.
std::int32_t Hash(std::string_view text) { return qFromLittleEndian<std::int32_t>(Md5(text).data()); }

}  // namespace quillory::DeviceCapability
