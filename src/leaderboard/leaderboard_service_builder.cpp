/*
 * Creates the one leaderboard client of the process and hands out references into it. Build
 * installs a LeaderboardClient in the current Process when none is there, and the accessors find
 * that same object through BuiltClient, which throws when it is missing. The services of one
 * client thus work on the same endpoint, backlog and busy flags.
 */
#include "leaderboard/leaderboard_service_builder.h"

#include "gameservices/team/team_service.h"
#include "gameservices/user/user_service_builder.h"
#include "leaderboard/network/team_leaderboard_network_service.h"
#include "leaderboard/retry/add_score_retry_processor.h"

namespace quillory {
namespace {

LeaderboardService::Delegates CurrentDelegates() {
  return {LeaderboardDelegateManager::Instance(), UserDelegateManager::Instance().getGameIdFunc,
          TeamDelegateManager::Instance().getTeamUserEligibilityFunc};
}

// Members are constructed in the order of their declaration, whatever the initializer list says.
// Both network services take the endpoint and the service takes the network, so those must stay
// declared above their users. The retry callbacks capture this and reach for service or
// teamNetwork only when they run.
struct LeaderboardClient {
  LeaderboardClient(ServiceEnvironment environment, const IoService& ioService,
                    IAuthenticationNetworkService& authentication)
      : endpoint(ServiceConfig::Leaderboard(environment), HttpServiceBuilder::Build(), authentication),
        network(endpoint, AddScoreRetryCacheConfig(environment), ioService),
        teamNetwork(endpoint, AddTeamScoreRetryCacheConfig(environment), ioService),
        retry(authentication.UserAuthenticatedEvent(), [this] { return service.RetryScoresAsync(); }),
        teamRetry(authentication.UserAuthenticatedEvent(), [this] { return teamNetwork.RetryFailedAddTeamScores(); }),
        service(network, authentication, UserWrapper::InternalLoginService(), CurrentDelegates()) {}

  LeaderboardEndpoint endpoint;
  LeaderboardNetworkService network;
  TeamLeaderboardNetworkService teamNetwork;
  AddScoreRetryProcessor retry;
  AddScoreRetryProcessor teamRetry;
  LeaderboardService service;
};

// The argument only names the missing object in the error: by default it reads "LeaderboardService
// is not initialized".
LeaderboardClient& BuiltClient(const std::string& wanted = "LeaderboardService") {
  LeaderboardClient* client = Process::Current().Find<LeaderboardClient>();
  if (!client) throw std::logic_error(wanted + " is not initialized");
  return *client;
}

}  // namespace

LeaderboardService& LeaderboardServiceBuilder::Build(ServiceEnvironment environment, const IoService& ioService) {
  if (Process& process = Process::Current(); !process.Find<LeaderboardClient>())
    process.Install(std::make_shared<LeaderboardClient>(environment, ioService,
                                                        UserServiceBuilder::AuthenticationNetworkService()));
  return BuiltClient().service;
}

LeaderboardNetworkService& LeaderboardServiceBuilder::LeaderboardNetworkService() {
  return BuiltClient("LeaderboardNetworkService").network;
}

// This and the next function return the same object, seen through two interfaces.
ILeaderboardConfigurationService& LeaderboardWrapper::ConfigurationService() { return BuiltClient().service; }
IIndividualLeaderboardService& LeaderboardWrapper::IndividualLeaderboardService() { return BuiltClient().service; }

}  // namespace quillory
