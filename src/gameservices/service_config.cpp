#include "gameservices/service_config.h"

#include "gameservices/log_helper.h"
#include "platform/core/process.h"
#include "platform/http/endpoints.h"

namespace quillory {

ServiceConfig ServiceConfig::User(ServiceEnvironment environment) {
  return {EndpointAddress(environment == ServiceEnvironment::Production ? "userEndpoint" : "userStageEndpoint")};
}

ServiceConfig ServiceConfig::Leaderboard(ServiceEnvironment environment) {
  return {EndpointAddress(environment == ServiceEnvironment::Production ? "leaderboardEndpoint"
                                                                        : "leaderboardStageEndpoint")};
}

std::string ServiceConfig::ToString() const {
  return LogHelper::Fields("EndpointBaseUrl", endpointBaseUrl, "ResponseTimeout", responseTimeout);
}

std::filesystem::path ServiceCachePath(ServiceEnvironment environment, std::string_view fileName) {
  return Process::Current().DataFolder() / "vantor-cache" /
         (environment == ServiceEnvironment::Production ? "prod" : "stage") / fileName;
}

}  // namespace quillory
