/*
 * Builds the user client against the local service and gives tests short ways to queue replies and
 * to read back what was requested.
 */
#pragma once

#include "common/io/io_service_provider.h"
#include "gameservices/user/user_service_builder.h"
#include "platform/core/device.h"
#include "support/driver.h"

namespace quillory {

// The user client against the local service.
class UserClientFixture : public testing::Test {
 protected:
  using Texts = std::vector<std::string>;

  // Recording begins before the build, so requests sent during the build are caught too.
  IUserService& Build(SignInWrappers signIn = {}) {
    game.Web().Record();
    return UserServiceBuilder::Build(ServiceEnvironment::Production, IoServiceProvider::ForCaches(), std::move(signIn));
  }

  // The service's next reply on that path holds this record.
  void Reply(const std::string& path, const std::string& record) {
    // The record is pasted in as raw text, so a test can also pass JSON that is broken or of the
    // wrong type.
    game.Web().Answer(path, {200, R"({"s":1,"r":)" + record + "}"}, 1);
  }

  Texts Paths() const {
    Texts paths;
    for (const ServedRequest& request : game.Web().Requests()) paths.push_back(request.path);
    return paths;
  }

  std::string LastBody(const std::string& path) const {
    const auto requests = game.Web().Requests(path);
    // With no request on the path this gives an empty text, because back() on an empty list is
    // undefined.
    return requests.empty() ? "" : requests.back().body;
  }

  Driver game;
  const std::string gameId = Device::Instance().applicationIdentifier;
  const std::string deviceId = Device::Instance().UniqueIdentifier();
};

}  // namespace quillory
