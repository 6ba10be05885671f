#include "analytics/logger/batch/batch_manager.h"

#include <algorithm>

#include "common/storage_helper.h"
#include "platform/core/device.h"
#include "platform/tasks/worker.h"

namespace quillory::Tarvex {
namespace {

constexpr std::string_view PlaceholderIdentifier = "cd9e459ea708a948d5c2f5a6ca8838cf";

bool IsSameProperty(const UserProperty& a, const UserProperty& b) {
  if (a.index() != b.index()) return false;
  if (const auto* custom = std::get_if<NameValue>(&a)) return custom->name == std::get<NameValue>(b).name;
  if (const auto* text = std::get_if<TextProperty>(&a)) return text->type == std::get<TextProperty>(b).type;
  return true;
}

}  // namespace

BatchManager::BatchManager(std::vector<UserProperty> userProperties)
    : runtimeUserProperties(std::move(userProperties)) {
  CreateBatch();
}

Task<> BatchManager::LoadState(FileHelper files) {
  std::tie(preferences, availableBytes) = co_await RunOnWorker([files] {
    files.EnsureFolderForVersion(CurrentSchema);
    return std::pair(Preferences::Read(files), StorageHelper::AvailableBytesInPersistentDataPath());
  });
  pseudoId = GetDevicePseudoId(Device::Instance().UniqueIdentifier(), preferences.guid);
}

void BatchManager::CreateBatch() { batch = {.created = Calendar::Now(), .userProperties = runtimeUserProperties}; }

void BatchManager::SetUserProperty(UserProperty property) {
  const auto held = std::ranges::find_if(runtimeUserProperties, std::bind_front(IsSameProperty, std::cref(property)));
  if (held == runtimeUserProperties.end())
    runtimeUserProperties.push_back(property);
  else if (std::exchange(*held, property) == property)
    return;
  batch.userPropertyChanges.push_back({std::move(property), ToTs(Calendar::Now())});
  dirtyWithFile = true;
}

std::optional<PackedBatch> BatchManager::PrepareBatchToWrite(bool createNext, std::size_t maxSize) {
  if (!batch.HasEvents()) return std::nullopt;
  const std::uint64_t index = preferences.currentBatchIndex;
  std::string bytes =
      packer.Pack(batch, {pseudoId, availableBytes, diskErrorReported, preferences.oldestBatchIndex, index});
  dirtyWithFile = false;
  const bool closed = createNext || bytes.size() > maxSize;
  if (closed) {
    ++preferences.currentBatchIndex;
    CreateBatch();
  }
  return PackedBatch{std::move(bytes), index, closed};
}

std::string GetDevicePseudoId(const std::string& deviceIdentifier, const QUuid& fallback) {
  if (deviceIdentifier != PlaceholderIdentifier) return deviceIdentifier;
  return "FB-" + fallback.toString(QUuid::Id128).toStdString();
}

}  // namespace quillory::Tarvex
