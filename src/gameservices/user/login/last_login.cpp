#include "gameservices/user/login/last_login.h"

#include "platform/storage/preference_store.h"

namespace quillory {
namespace {

constexpr std::string_view TypeKey = "_VANTOR_LEADERBOARD_CLIENT_BUNDLE_LAST_LOGIN_TYPE";
constexpr std::string_view LinksKey = "_VANTOR_LEADERBOARD_CLIENT_BUNDLE_LAST_LINK_TYPES";

}  // namespace

LastLogin::LastLogin()
    : type(static_cast<LoginType>(PreferenceStore::Instance().GetInt(TypeKey, std::to_underlying(LoginType::Guest)))),
      links(static_cast<LinkTypes>(PreferenceStore::Instance().GetInt(LinksKey))) {
  if (type < LoginType::Guest || type > LoginType::Facebook) Set(LoginType::Guest, links);
}

void LastLogin::Set(LoginType newType, LinkTypes newLinks) {
  type = newType;
  links = newLinks;
  PreferenceStore& preferences = PreferenceStore::Instance();
  preferences.SetInt(TypeKey, std::to_underlying(type));
  preferences.SetInt(LinksKey, std::to_underlying(links));
  preferences.Save();
}

}  // namespace quillory
