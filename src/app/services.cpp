#include "app/services.h"

#include "platform/core/process.h"
#include "platform/desktop/dbus_notification_tray.h"
#include "platform/desktop/link_opener.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/settings.h"
#include "standins/ads/bid_partner_stand_in.h"
#include "standins/ads/mediation_stand_in.h"
#include "standins/analytics_stand_ins.h"
#include "standins/haptics_stand_in.h"
#include "standins/store_review_stand_in.h"
#include "standins/web/game/local_game_service.h"
#include "standins/web/local_collector.h"
#include "standins/web/local_web_server.h"

namespace quillory {
namespace {

// Under its own type too, for whoever scripts it.
template <class Interface, class StandIn>
void InstallStandIn(Process& process) {
  // One object goes under both types: what a script sets on `LocalWebServer` is what users of
  // `ILocalWebHost` meet. Two separate objects would break that link.
  const auto standIn = std::make_shared<StandIn>();
  process.Install<StandIn>(standIn);
  process.Install<Interface>(standIn);
}

}  // namespace

void InstallProcessServices(Process& process) {
  // The oldest services are destroyed last, so the others can use these two to the end.
  process.Get<Settings>();
  process.Get<PreferenceStore>();

  process.Install<ILinkOpener>(std::make_shared<DesktopLinkOpener>());
  process.Install<INotificationTray>(std::make_shared<DBusNotificationTray>());

  // Has to precede the next two lines, which both take the server as an argument.
  InstallStandIn<ILocalWebHost, LocalWebServer>(process);
  // With no type named, the service is registered as `LocalGameService` itself.
  process.Install(std::make_shared<LocalGameService>(LocalWebServer::Instance()));
  // Needs the settings, which were created at the top.
  MountLocalCollector(LocalWebServer::Instance(), Settings::Instance().Text("collectorKey"));
  InstallStandIn<IAnalyticsSdk, AnalyticsSdkStandIn>(process);
  InstallStandIn<IAttributionSdk, AttributionSdkStandIn>(process);
  InstallStandIn<IHapticFeedbacks, HapticsStandIn>(process);
  InstallStandIn<IStoreReview, StoreReviewStandIn>(process);
  InstallStandIn<IAdMediation, MediationStandIn>(process);
  InstallStandIn<IBidPartner, BidPartnerStandIn>(process);
}

}  // namespace quillory
