#include "gameservices/team/team_service.h"

#include "gameservices/user/user_service_builder.h"

namespace quillory {

CacheConfig TeamMinimalInfoCacheConfig(ServiceEnvironment environment) {
  const bool production = environment == ServiceEnvironment::Production;
  return {.size = production ? 300U : 50U,
          .itemLifetime = production ? 3h : 5min,
          .persistentFilePath = ServiceCachePath(environment, "team-minimal-info.json"),
          .persistenceEnabled = true,
          .saveInterval = 30s};
}

const TeamDelegateManager& TeamDelegateManager::Instance() { return Process::Current().Get<TeamDelegateManager>(); }

TeamService::TeamService(CacheConfig cacheConfig, const IoService& ioService, ILoginService& loginService)
    : cache(std::move(cacheConfig), ioService),
      onLoginChanged(loginService.UserAuthenticationStatusEvent().Subscribe(
          [this](const UserAuthenticationStatus&) { currentTeamId.reset(); })) {}

TeamService& TeamServiceBuilder::Build(ServiceEnvironment environment, const IoService& ioService) {
  if (Process& process = Process::Current(); !process.Find<TeamService>())
    process.Install(
        std::make_shared<TeamService>(TeamMinimalInfoCacheConfig(environment), ioService, UserWrapper::LoginService()));
  return TeamWrapper::TeamService();
}

TeamService& TeamWrapper::TeamService() {
  auto* service = Process::Current().Find<quillory::TeamService>();
  if (!service) throw std::logic_error("TeamService is not initialized");
  return *service;
}

}  // namespace quillory
