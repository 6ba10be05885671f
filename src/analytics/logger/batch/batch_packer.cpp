#include "analytics/logger/batch/batch_packer.h"

#include "analytics/logger/batch/batch_generated.h"
#include "platform/core/device.h"

// The tables are written through the generated builders, because the generated object interface drops empty texts.
namespace quillory::Tarvex {
namespace {

namespace Data = Vantor::Analytics::Data;
namespace Events = Data::Events;
namespace Properties = Data::UserProperties;
using Builder = flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;

constexpr std::size_t InitialCapacity = 20480;

Offset<flatbuffers::String> Text(Builder& out, const std::optional<std::string>& text) {
  return text ? out.CreateString(*text) : 0;
}

// An empty list is left out.
template <class T, class Table>
Offset<flatbuffers::Vector<Offset<Table>>> List(Builder& out, const std::vector<T>& values,
                                                Offset<Table> (*pack)(Builder&, const T&)) {
  std::vector<Offset<Table>> tables;
  tables.reserve(values.size());
  for (const T& value : values) tables.push_back(pack(out, value));
  return tables.empty() ? 0 : out.CreateVector(tables);
}

// Event parameters and custom properties share one layout.
auto PackNamed(Builder& out, const NameValue& named, auto create) {
  using enum Data::ValueType;
  const auto name = Text(out, named.name);
  if (const auto* number = std::get_if<double>(&named.value)) return create(out, name, DoubleType, 0, *number, 0, 0);
  if (const auto* whole = std::get_if<std::int64_t>(&named.value)) return create(out, name, LongType, 0, 0, *whole, 0);
  if (const auto* flag = std::get_if<bool>(&named.value)) return create(out, name, ByteValue, 0, 0, 0, *flag);
  const auto* text = std::get_if<std::string>(&named.value);
  return create(out, name, StringType, text ? Text(out, *text) : 0, 0, 0, 0);
}

auto PackParameter(Builder& out, const NameValue& named) { return PackNamed(out, named, Events::CreateEventParameter); }

auto PackParameters(Builder& out, const Parameters& parameters) { return List(out, parameters, PackParameter); }

using PropertyTable = Properties::UserPropertyBuilder;

auto WrapProperty(Builder& out, Properties::UserPropertyType type, auto add, auto value) {
  PropertyTable table(out);
  (table.*add)(value);
  table.add_type(type);
  return table.Finish();
}

auto PackValue(Builder& out, const NameValue& custom) {
  return WrapProperty(out, Properties::UserPropertyType::Custom, &PropertyTable::add_custom_user_property,
                      PackNamed(out, custom, Properties::CreateCustomUserProperty));
}

auto PackValue(Builder& out, StopPubType type) {
  return WrapProperty(out, Properties::UserPropertyType::StopPub, &PropertyTable::add_stop_pub,
                      Properties::CreateStopPubProperty(out, static_cast<Properties::StopPubType>(type)));
}

auto PackValue(Builder& out, const TextProperty& property) {
  using namespace Properties;
  using enum UserPropertyType;
  const auto text = Text(out, property.value);
  switch (property.type) {
    case TextPropertyType::UserId:
      return WrapProperty(out, UserId, &PropertyTable::add_user_id_user_property, CreateUserIdProperty(out, text));
    case TextPropertyType::AdId:
      return WrapProperty(out, AdId, &PropertyTable::add_adid_user_property, CreateAdidProperty(out, text));
    case TextPropertyType::GameLanguage:
      return WrapProperty(out, GameLanguage, &PropertyTable::add_game_language, CreateGameLanguageProperty(out, text));
    case TextPropertyType::Experiment:
      return WrapProperty(out, Experiment, &PropertyTable::add_experiment, CreateExperimentProperty(out, text));
  }
  throw std::out_of_range("Unknown user property");
}

auto PackProperty(Builder& out, const UserProperty& property) {
  return std::visit([&out](const auto& value) { return PackValue(out, value); }, property);
}

auto PackChange(Builder& out, const Stamped<UserProperty>& change) {
  return Properties::CreateUserPropertyChange(out, PackProperty(out, change.value), change.ts);
}

auto PackEvent(Builder& out, const AdvertisementDisplayEvent& event, std::int64_t ts) {
  return Events::CreateAdvertisementDisplayEvent(out, static_cast<Events::AdType>(event.adType),
                                                 Text(out, event.location), PackParameters(out, event.parameters),
                                                 /*real_activity=*/false, ts);
}

auto PackEvent(Builder& out, const AdvertisementRevenueEvent& event, std::int64_t ts) {
  return Events::CreateAdvertisementRevenueEvent(
      out, Text(out, event.adUnitId), Text(out, event.adUnitFormat), Text(out, event.creativeId),
      Text(out, event.networkName), Text(out, event.networkPlacement), Text(out, event.placement),
      event.publisherRevenue, Text(out, event.precision), PackParameters(out, event.parameters),
      /*real_activity=*/false, ts);
}

auto PackEvent(Builder& out, const AdvertisementOpportunityMissedEvent& event, std::int64_t ts) {
  return Events::CreateAdvertisementOpportunityMissedEvent(
      out, static_cast<Events::AdType>(event.adType), Text(out, event.location), PackParameters(out, event.parameters),
      /*real_activity=*/false, ts);
}

auto PackEvent(Builder& out, const GameStartedEvent& event, std::int64_t ts) {
  return Events::CreateGameStartedEvent(out, Text(out, event.levelId), event.levelIndex, Text(out, event.latticeType),
                                        PackParameters(out, event.parameters), /*real_activity=*/true, ts);
}

auto PackEvent(Builder& out, const GameEndedEvent& event, std::int64_t ts) {
  return Events::CreateGameEndedEvent(out, Text(out, event.levelId), event.levelIndex, event.score,
                                      Text(out, event.latticeType), PackParameters(out, event.parameters),
                                      /*real_activity=*/true, ts);
}

auto PackEvent(Builder& out, const VirtualCurrencyEvent& event, std::int64_t ts) {
  return Events::CreateVirtualCurrencyEvent(out, Text(out, event.reason), Text(out, event.currency),
                                            Text(out, event.objectId), event.amount, event.totalAmount,
                                            Text(out, event.latticeType), event.levelIndex,
                                            PackParameters(out, event.parameters), event.userAction, ts);
}

auto PackEvent(Builder& out, const InAppEvent& event, std::int64_t ts) {
  return Events::CreateInAppEvent(out, event.localizedPriceAmountMicros, Text(out, event.isoCurrencyCode),
                                  Text(out, event.transactionId), event.quantity, Text(out, event.productId),
                                  event.validated,
                                  /*real_activity=*/false, ts);
}

auto PackEvent(Builder& out, const UserActivityEvent&, std::int64_t ts) {
  return Events::CreateUserActivityEvent(out, /*real_activity=*/true, ts);
}

template <class Kind>
auto PackEvents(Builder& out, const Batch& batch) {
  return List(
      out, std::get<std::vector<Stamped<Kind>>>(batch.events),
      +[](Builder& to, const Stamped<Kind>& event) { return PackEvent(to, event.value, event.ts); });
}

auto PackDeviceInfo(Builder& out, const Device& device) {
  return Data::CreateDeviceInfo(out, Text(out, device.model), Text(out, device.operatingSystem),
                                Text(out, device.platform), /*store=*/0, device.memoryMegabytes,
                                /*monitoring_id=*/Text(out, ""));
}

auto PackDeviceStatus(Builder& out, const Device& device, const ClientStatus& status) {
  using enum Data::NetworkReachability;
  return Data::CreateDeviceStatus(out, status.availableBytes.value_or(0), status.availableBytes.has_value(),
                                  status.diskErrorReported,
                                  device.IsInternetReachable() ? ReachableViaLocalAreaNetwork : NotReachable,
                                  status.oldestBatchIndex, status.currentBatchIndex);
}

auto PackBatch(Builder& out, const Batch& batch, const ClientStatus& status) {
  const Device& device = Device::Instance();
  return Data::CreateBatch(
      out, Text(out, device.applicationIdentifier), Text(out, device.applicationVersion), Text(out, status.pseudoId),
      status.currentBatchIndex, List(out, batch.userProperties, PackProperty),
      List(out, batch.userPropertyChanges, PackChange), /*custom_events=*/0,
      PackEvents<AdvertisementDisplayEvent>(out, batch), PackEvents<AdvertisementRevenueEvent>(out, batch),
      PackEvents<AdvertisementOpportunityMissedEvent>(out, batch), /*waterfall_infos=*/0, /*att_responses=*/0,
      PackEvents<GameStartedEvent>(out, batch), PackEvents<GameEndedEvent>(out, batch), /*user_plays=*/0,
      /*grid_generateds=*/0, /*achievement_unlocks=*/0, PackEvents<VirtualCurrencyEvent>(out, batch),
      PackEvents<InAppEvent>(out, batch), /*logins=*/0, /*load_games=*/0, /*frame_paces=*/0, /*low_memory_warnings=*/0,
      PackEvents<UserActivityEvent>(out, batch), /*collection_units=*/0, /*collection_transitions=*/0,
      /*soft_currencies=*/0, ToTs(batch.created), ToTs(Calendar::Now()), PackDeviceInfo(out, device),
      PackDeviceStatus(out, device, status));
}

}  // namespace

BatchPacker::BatchPacker() : builder(std::make_unique<Builder>(InitialCapacity)) {}

BatchPacker::~BatchPacker() = default;

std::string BatchPacker::Pack(const Batch& batch, const ClientStatus& status) {
  builder->Clear();
  builder->Finish(PackBatch(*builder, batch, status));
  return {reinterpret_cast<const char*>(builder->GetBufferPointer()), builder->GetSize()};
}

}  // namespace quillory::Tarvex
