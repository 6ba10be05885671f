#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "analytics/logger/events.h"
#include "platform/core/clock.h"

namespace quillory::Tarvex {

inline std::int64_t ToTs(DateTime instant) { return instant.time_since_epoch().count(); }

template <class T>
struct Stamped {
  T value;
  std::int64_t ts;
};

template <class... Events>
using EventLists = std::tuple<std::vector<Stamped<Events>>...>;

// What a batch gathers while it is the current one.
struct Batch {
  DateTime created;
  // As they stood at its creation.
  std::vector<UserProperty> userProperties;
  std::vector<Stamped<UserProperty>> userPropertyChanges;
  EventLists<AdvertisementDisplayEvent, AdvertisementRevenueEvent, AdvertisementOpportunityMissedEvent,
             GameStartedEvent, GameEndedEvent, VirtualCurrencyEvent, InAppEvent, UserActivityEvent>
      events;

  bool HasEvents() const {
    return std::apply([](const auto&... lists) { return (!lists.empty() || ...); }, events);
  }
};

}  // namespace quillory::Tarvex
