/*
 * Builds the whole user client as one object, installs it in the current process and hands out
 * references to its parts. The first Build reads the delegates and creates the client; later calls
 * and the accessors find that same object.
 */
#include "gameservices/user/user_service_builder.h"

#include "gameservices/user/user_config.h"

namespace quillory {
namespace {

// The members refer to one another, so their order is part of the design: they are constructed
// from top to bottom, and each may only use those above it. The service comes last because it
// needs the profiles, the authentication and the login.
struct UserClient {
  UserClient(ServiceEnvironment environment, const IoService& ioService, SignInWrappers signIn,
             const UserDelegateManager& delegates)
      : authentication(ServiceConfig::User(environment), {UserTokenCacheConfig(environment), ioService},
                       delegates.getUserTokenCacheLifetimeFunc, HttpServiceBuilder::Build()),
        profileCache(UserCacheConfig(environment), ioService),
        profiles(ServiceConfig::User(environment), HttpServiceBuilder::Build(), profileCache, authentication),
        login(authentication, std::move(signIn), delegates.getUserGameIdFunc, delegates.getGameIdFunc),
        service(profiles, authentication, login, delegates.getUserDisplayNameIfEmptyFunc) {}

  AuthenticationNetworkService authentication;
  Cache<UserInfo> profileCache;
  UserNetworkService profiles;
  LoginService login;
  UserService service;
};

UserClient& BuiltClient() {
  UserClient* client = Process::Current().Find<UserClient>();
  if (!client) throw std::logic_error("UserService is not initialized");
  return *client;
}

}  // namespace

IUserService& UserServiceBuilder::Build(ServiceEnvironment environment, const IoService& ioService,
                                        SignInWrappers signIn) {
  // The delegates are read only here, so a game has to replace them before its first call. If a
  // client exists, signIn is left unused.
  if (Process& process = Process::Current(); !process.Find<UserClient>())
    process.Install(
        std::make_shared<UserClient>(environment, ioService, std::move(signIn), UserDelegateManager::Instance()));
  return BuiltClient().service;
}

IAuthenticationNetworkService& UserServiceBuilder::AuthenticationNetworkService() {
  return BuiltClient().authentication;
}
IUserNetworkService& UserServiceBuilder::UserNetworkService() { return BuiltClient().profiles; }

IUserService& UserWrapper::UserService() { return BuiltClient().service; }
// This and InternalLoginService give the same object through two interfaces, so they share its
// login state.
ILoginService& UserWrapper::LoginService() { return BuiltClient().login; }
IInternalLoginService& UserWrapper::InternalLoginService() { return BuiltClient().login; }

}  // namespace quillory
