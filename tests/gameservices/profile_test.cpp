/*
 * Checks how user names are set, fetched, cached and shown, mostly by comparing the results with
 * the requests that reached the local service. Calls go through the user service, which turns
 * failures into codes, or through Fetch, which asks the network service for lists of users.
 * Replies queued with Reply take the place of the local service's own answers for one request
 * each.
 */
#include "gameservices/user_client_fixture.h"

namespace quillory {
namespace {

class UserProfile : public UserClientFixture {
 protected:
  Texts Fetch(Texts userIds) {
    Texts found;
    for (const UserInfo& user :
         game.Await(UserServiceBuilder::UserNetworkService().GetUsersInfoAsync(gameId, userIds, {})))
      found.push_back(user.userId);
    return found;
  }

  // Built with the fixture, which works because the base class has already constructed `game`. The
  // pointer belongs to this run of the process, so a test that restarts must call Build again.
  IUserService* users = &Build();
};

TEST_F(UserProfile, ANewNameReplacesTheDefaultAndIsKept) {
  // Until a name is set, the user's id is returned as the name.
  EXPECT_EQ(game.Await(users->GetUserNameAsync({})).Value(), game.Await(users->GetUserIdAsync({})).Value());
  EXPECT_TRUE(game.Await(users->SetUserNameAsync("Zoé \"Z\"", {})).IsOk());
  EXPECT_EQ(game.Await(users->GetUserNameAsync({})).Value(), "Zoé \"Z\"");
  // The second GetUserInfo shows that setting a name discards the cached one, so the new name is
  // fetched rather than assumed.
  EXPECT_EQ(Paths(),
            (Texts{"/User/Login", "/UserProfile/GetUserInfo", "/UserProfile/SetUserName", "/UserProfile/GetUserInfo"}));
  // Only the request that changes something carries the user token; the login and the reads go
  // without it.
  for (const ServedRequest& request : game.Web().Requests())
    EXPECT_EQ(request.Header("Vantor-UserToken").empty(), request.path != "/UserProfile/SetUserName") << request.path;

  game.RestartProcess();
  // The name comes from the cache that outlived the restart, so the login is the only request.
  EXPECT_EQ(game.Await(Build().GetUserNameAsync({})).Value(), "Zoé \"Z\"");
  EXPECT_EQ(Paths(), Texts{"/User/Login"});
}

TEST_F(UserProfile, ARefusedNameCarriesItsReasons) {
  // Pairs of the service's status and the client's code. Status 3 is the success, 10 keeps its
  // number, and 0 and 18 both end as 2.
  for (const auto& [status, code] : {std::pair{3, 0}, {10, 10}, {18, 2}, {4, 6}, {0, 2}, {98, 34}}) {
    Reply("/UserProfile/SetUserName", fmt::format(R"({{"s":{}}})", status));
    const auto result = game.Await(users->SetUserNameAsync("Ada", {}));
    EXPECT_EQ(result.IsOk() ? 0 : std::to_underlying(result.Error().error), code) << status;
  }
}

TEST_F(UserProfile, EveryFailureEndsAsACode) {
  const auto code = [this](CancellationToken token = {}) {
    return game.Await(users->GetUserNameAsync(token)).Error().error;
  };
  game.log.Allow("[COMMON_NET_HTTP]");
  game.Web().Fail("/User/Login", 503, 1);
  EXPECT_EQ(code(), GenericError::ServiceUnavailable);
  // The records have no user at all, a user with an empty id, and a name that is a number.
  for (const char* record : {"{}", R"({"u":{"uid":"","n":"Ada"}})", R"({"u":{"uid":"u","n":7}})"}) {
    Reply("/UserProfile/GetUserInfo", record);
    EXPECT_EQ(code(), GenericError::InnerException) << record;
  }
  const CancellationSource source;
  source.Cancel();
  // A token cancelled before the call also ends as a code; no exception reaches the caller.
  EXPECT_EQ(code(source.Token()), GenericError::InnerException);
}

TEST_F(UserProfile, AListAsksOnlyForWhatIsNotCached) {
  const std::string path = "/UserProfile/GetUsersInfo";
  // The null and the record without an id are dropped, and "b" is cached although it has no name.
  Reply(path, R"({"u":[null,{"uid":"b"},{"n":"No id"}]})");
  EXPECT_EQ(Fetch({"b"}), Texts{"b"});
  // When all ids are cached, the answer has one entry for each id asked, duplicates included, and
  // no request is sent.
  EXPECT_EQ(Fetch({"b", "b"}), (Texts{"b", "b"}));
  EXPECT_EQ(Fetch({}), Texts{});
  EXPECT_EQ(Paths().size(), 1);

  Reply(path, R"({"u":[{"uid":"c"}]})");
  // Only "b" is cached, so the request asks for "c" and the empty id, each once. The answer then
  // holds each user once, the cached ones before the fetched ones.
  EXPECT_EQ(Fetch({"c", "b", "", "b", "c"}), (Texts{"b", "c"}));
  EXPECT_EQ(LastBody(path), R"({"uids":["c",""]})");

  game.Clock().Advance(3h + 1s);
  // The cached "b" has expired after three hours, so it is asked for again, and the local
  // service's own reply does not contain it.
  EXPECT_EQ(Fetch({"b"}), Texts{});
}

TEST_F(UserProfile, NamesFromRepliesAreCutToWhatTheScreensShowAndStrayEntriesSkipped) {
  std::string accented;
  for (int letter = 0; letter < 200'000; ++letter) accented += "é";
  // An "é" takes two bytes in UTF-8, so this is MaxNameLength whole letters. A cut that counted
  // bytes would keep only half of them.
  const std::string cut = accented.substr(0, 2 * UserInfo::MaxNameLength);
  // Entries that are not records are skipped as nulls are.
  Reply("/UserProfile/GetUsersInfo", fmt::format(R"({{"u":["x",5,{{"uid":"a","n":"{}"}},{{"uid":"b","n":"{}"}},[],
                                                   {{"uid":"c","n":"Ada"}}]}})",
                                                 accented, std::string(100'000, 'z')));
  std::vector<std::string> names;
  for (const UserInfo& user :
       game.Await(UserServiceBuilder::UserNetworkService().GetUsersInfoAsync(gameId, {"a", "b", "c"}, {})))
    names.push_back(user.name);
  EXPECT_EQ(names, (Texts{cut, std::string(UserInfo::MaxNameLength, 'z'), "Ada"}));
}

TEST(DisplayName, AFlaggedNameIsShownOnlyToItsOwner) {
  const auto ifEmpty = [](UserInfo, CancellationToken) -> Task<std::string> { co_return "empty"; };
  const auto ifFlagged = [](UserInfo, CancellationToken) -> Task<std::string> { co_return "flagged"; };
  // The last field of the user is the flag. The last row is both flagged and empty and gives
  // "empty", so the check for an empty name comes first; the third shows that owners see their own
  // flagged name.
  for (const auto& [user, shown] : {std::pair<UserInfo, const char*>{{"other", "Ada", "", false}, "Ada"},
                                    {{"other", "Ada", "", true}, "flagged"},
                                    {{"me", "Ada", "", true}, "Ada"},
                                    {{"other", "", "", true}, "empty"}})
    EXPECT_EQ(UserNameHelper::GetUserName(ifEmpty, ifFlagged, "me", user, {}).TakeResult(), shown);
}

}  // namespace
}  // namespace quillory
