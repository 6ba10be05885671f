#pragma once

#include "gameservices/service_config.h"
#include "gameservices/user/user_service.h"

// The user client is built once and lives as long as the process. Before that, each accessor throws `std::logic_error`.
namespace quillory {
namespace UserServiceBuilder {

// Sends nothing. A later call gives the first service, whatever its arguments.
IUserService& Build(ServiceEnvironment environment, const IoService& ioService, SignInWrappers signIn = {});

IAuthenticationNetworkService& AuthenticationNetworkService();
IUserNetworkService& UserNetworkService();

}  // namespace UserServiceBuilder

namespace UserWrapper {

IUserService& UserService();
ILoginService& LoginService();
IInternalLoginService& InternalLoginService();

}  // namespace UserWrapper
}  // namespace quillory
