#pragma once

#include "gameservices/user/login/login_records.h"

namespace quillory {

// How the player last logged in, and which accounts were linked then. Both are kept in the preferences.
class LastLogin {
 public:
  // A stored type that is none of the known ones is replaced by the guest's.
  LastLogin();

  LoginType Type() const { return type; }
  LinkTypes Links() const { return links; }
  void Set(LoginType newType, LinkTypes newLinks);

 private:
  LoginType type;
  LinkTypes links;
};

}  // namespace quillory
