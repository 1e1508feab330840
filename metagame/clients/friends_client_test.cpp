/*
 * Drives FriendsClient against a scripted backend, with real caches, a real ranking client and, in
 * most Facebook cases, the real sync client over a desktop login SDK. The usual pattern is to
 * script a reply, make the call, check how it was asked, then run Deliver and check the body sent,
 * the cache and log_. Callbacks write a line to log_, so comparing the whole log proves both the
 * order of calls and that nothing else was called. Scripted AnswerOnce replies are used up in the
 * order they were added.
 */
#include "metagame/clients/friends_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/client_test_support.h"
#include "metagame/clients/sync_facebook_provider.h"
#include "metagame/clients/sync_provider_test_support.h"
#include "platform/native/social_login_sdk.h"

namespace metagame {
namespace {

using core::Json;
using testing::ScriptedSyncProvider;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

Json Friend(const std::string& id, int trophies, const std::string& status = "online") {
  return {{"playerId", id},       {"name", "N" + id}, {"trophies", trophies},
          {"profilePicture", ""}, {"status", status}, {"mute", false}};
}
// The explicit conversion from a vector makes Page({}) an empty array, which is a different case
// from an answer without "friends".
Json Page(std::vector<Json> friends) { return {{"friends", Json(std::move(friends))}}; }

class FriendsClientTest : public ::testing::Test, protected testing::ClientTestSession {
 protected:
  std::unique_ptr<FriendsClient> MakeClient(std::shared_ptr<ISyncClient> sync) {
    auto client =
        std::make_unique<FriendsClient>(backend_.Client(), std::move(sync), backend_.Queue(), *caches_.FriendsCache,
                                        *caches_.PlayerCache, runtime_, ranking_, localization_);
    // Subscribed from the start, so a list notice that a test does not expect shows up in its log.
    client->SubscribeToFriendInfoChanged([this](bool flag, const std::string& text) {
      Log(std::string("list updated ") + (flag ? "true" : "false") + " '" + text + "'");
    });
    return client;
  }
  // Facebook logged in as fb-1 and linked to the player.
  void ConnectFacebook() {
    // IsFacebookConnected needs both halves: the token with the login, and the id stored in the
    // player cache.
    sdk_->token = native::SocialAccessToken{"fb-secret", "fb-1"};
    facebook_->Login(nullptr, nullptr, nullptr);  // the local user takes the id
    caches_.PlayerCache->SetSyncProviderId(SyncProviderType::Facebook, "fb-1");
  }
  // Answers the friends query that FriendListLoad has started, so it must follow that call. A
  // failed ASSERT_TRUE leaves this helper alone, not the test that called it.
  void AnswerGraph(const std::vector<std::string>& ids) {
    Json data = Json::array();
    for (const std::string& id : ids) data.push_back({{"id", id}, {"name", "F" + id}});
    ASSERT_TRUE(sdk_->AnswerGraph({"", Json{{"data", data}}.dump()}));
  }
  std::vector<std::string> Leaderboard() {
    std::vector<std::string> rows;
    for (int i = 0; i < client_->LeaderboardFriendsCount(); ++i) {
      const FriendInfo& info = client_->LeaderboardFriendGet(i);
      rows.push_back(std::to_string(info.LeaderboardPosition) + " " + info.PlayerId);
    }
    return rows;
  }
  FriendsCache& cache() { return *caches_.FriendsCache; }

  // The members from here on build on each other in declaration order: the SDK is installed in the
  // world before the provider is made, the provider is added before the sync client is handed on,
  // and client_ comes after all of them because its constructor asks for that provider.
  std::shared_ptr<native::DesktopSocialLoginSdk> sdk_ = [this] {
    auto sdk = std::make_shared<native::DesktopSocialLoginSdk>();
    native::InstallSocialLoginSdk(backend_.World(), sdk);
    return sdk;
  }();
  testing::SwitchedRuntime runtime_;
  testing::AccountAnalyticsRecord analytics_;
  testing_support::KeyLocalization localization_;
  RankingClient ranking_{backend_.Queue(), *caches_.PlayerCache};
  std::shared_ptr<SyncFacebookProvider> facebook_ =
      std::make_shared<SyncFacebookProvider>(backend_.Queue(), runtime_, backend_.World());
  std::shared_ptr<SyncClient> sync_ = [this] {
    auto sync = std::make_shared<SyncClient>(backend_.Queue(), backend_.Login().MutablePlayer(), *caches_.PlayerCache,
                                             runtime_, analytics_);
    sync->AddProviders({facebook_});
    return sync;
  }();
  std::unique_ptr<FriendsClient> client_ = MakeClient(sync_);
  const std::string me_ = backend_.Login().PlayerId();
};

// The first page merges a and b, so the second request carries offset 2; after the reset the count
// is back to 0 and so is the offset.
TEST_F(FriendsClientTest, PlainLoadsPageByTheMergedCountAndAResetStartsAgain) {
  backend_.AnswerOnce(FriendsClient::kLoadFriendList, Reply::Success(Page({Friend("a", 10), Friend("b", 30)})));
  backend_.AnswerOnce(FriendsClient::kLoadFriendList, Reply::Success(Page({Friend("c", 20, "offline")})));
  client_->FriendListLoad(false);
  EXPECT_EQ(LastAsked().way, FakeBackend::Way::Queued);
  EXPECT_FALSE(LastAsked().options.has_value());
  backend_.Deliver();
  EXPECT_EQ(LastBody(), (Json{{"offset", 0}}));
  client_->FriendListLoad(false);
  backend_.Deliver();
  EXPECT_EQ(LastBody(), (Json{{"offset", 2}}));
  EXPECT_EQ(log_, (std::vector<std::string>{"list updated false ''", "list updated false ''"}));
  EXPECT_EQ(client_->FriendsNum(), 3);
  // Of a, b and c just c is offline, which gives 2. The local player is marked Online too but
  // counts neither here nor in FriendsNum.
  EXPECT_EQ(client_->OnlineFriendsCount(), 2);
  EXPECT_EQ(client_->LeaderboardPlayerGet().PlayerId, me_);
  EXPECT_EQ(client_->LeaderboardPlayerGet().Status, PlayerOnlineStatus::Online);
  EXPECT_EQ(client_->FriendGet("c").Status, PlayerOnlineStatus::Offline);

  client_->FriendListLoad(true);
  // Checked before Deliver: the reset empties the list during the call, not when the new page
  // arrives.
  EXPECT_EQ(client_->FriendsNum(), 0);
  EXPECT_EQ(client_->LeaderboardPlayerIndex(), -1);
  backend_.Deliver();
  EXPECT_EQ(LastBody(), (Json{{"offset", 0}}));
}

TEST_F(FriendsClientTest, APageWithoutFriendsOrThatDoesNotReadChangesAndCallsNothing) {
  backend_.AnswerOnce(FriendsClient::kLoadFriendList, Reply::Success(Page({Friend("a", 10)})));
  client_->FriendListLoad(false);
  backend_.Deliver();
  log_.clear();
  // In turn: no "friends", an empty page, a value that is no array, and a page whose second entry
  // has text for trophies. In the last one b is readable, yet the count stays 1, so a page merges
  // as a whole or not at all.
  const std::vector<Json> answers = {
      Json::object(), Page({}), {{"friends", "a"}}, Page({Friend("b", 1), {{"playerId", "c"}, {"trophies", "many"}}})};
  for (const Json& answer : answers) {
    backend_.AnswerOnce(FriendsClient::kLoadFriendList, Reply::Success(answer));
    client_->FriendListLoad(false);
    backend_.Deliver();
    EXPECT_EQ(client_->FriendsNum(), 1) << answer.dump();
    EXPECT_EQ(cache().FriendListLoadCount(), 1) << answer.dump();
  }
  EXPECT_TRUE(log_.empty());
}

TEST_F(FriendsClientTest, TheFacebookPathSendsOnlyFriendsNotYetLoadedAndNeverTheOwnId) {
  ConnectFacebook();
  ASSERT_TRUE(client_->IsFacebookConnected());
  backend_.AnswerOnce(FriendsClient::kLoadFriendListWithProvider,
                      Reply::Success(Page({Friend("p-f1", 10), Friend("p-f2", 5)})));
  client_->FriendListLoad(false);
  // The player's own id sits between two friends, so the expected list f1, f2 shows that it is
  // skipped without ending the loop.
  AnswerGraph({"f1", "fb-1", "f2"});
  EXPECT_EQ(LastAsked().route, FriendsClient::kLoadFriendListWithProvider);
  EXPECT_EQ(LastAsked().way, FakeBackend::Way::Queued);
  EXPECT_FALSE(LastAsked().options.has_value());
  backend_.Deliver();
  EXPECT_EQ(LastBody(), (Json{{"providerUserIds", {"f1", "f2"}}, {"offset", 0}}));
  EXPECT_EQ(log_, std::vector<std::string>{"list updated false ''"});
  EXPECT_TRUE(cache().IsProviderFriendAlreadyLoaded("f1"));

  // The next page: only the new friend; an empty answer records nothing.
  backend_.AnswerOnce(FriendsClient::kLoadFriendListWithProvider, Reply::Success(Page({})));
  client_->FriendListLoad(false);
  // f1 was recorded by the first page, which leaves f3; the offset is 2 because p-f1 and p-f2 were
  // merged. The empty answer then leaves f3 unrecorded, so a later load would ask for it again.
  AnswerGraph({"f1", "f3"});
  backend_.Deliver();
  EXPECT_EQ(LastBody(), (Json{{"providerUserIds", {"f3"}}, {"offset", 2}}));
  EXPECT_FALSE(cache().IsProviderFriendAlreadyLoaded("f3"));
  EXPECT_EQ(log_.size(), 1u);

  // A failed friends load still sends the list (with none but the player's own profile).
  client_->FriendListLoad(true);
  ASSERT_TRUE(sdk_->AnswerGraph({"network", ""}));
  backend_.Deliver();
  EXPECT_EQ(LastBody(), (Json{{"providerUserIds", Json::array()}, {"offset", 0}}));
}

// The ranking holds two rows and one is the player's own, so one friend remains. No Facebook
// account is connected here, and the last route asked shows that the setting replaces the plain
// page request.
TEST_F(FriendsClientTest, GlobalFriendsFillTheListFromTheRankingAroundThePlayer) {
  runtime_.global_friends = true;
  backend_.Answer(
      RankingClient::kAroundPlayerRoute,
      Reply::Success(
          {{"players",
            Json::array({{{"id", "r1"}, {"rank", 1}, {"trophies", 900}, {"name", "R"}, {"winStreak", 0}},
                         {{"id", me_}, {"rank", 2}, {"trophies", 800}, {"name", "M"}, {"winStreak", 0}}})}}));
  client_->FriendListLoad(false);
  backend_.Deliver();
  EXPECT_EQ(LastAsked().route, RankingClient::kAroundPlayerRoute);
  EXPECT_EQ(client_->FriendsNum(), 1);
  EXPECT_EQ(log_, std::vector<std::string>{"list updated false ''"});
}

TEST_F(FriendsClientTest, LoadFriendFromTheCacheAnswersAtOnceElseGoesOffTheQueue) {
  backend_.AnswerOnce(FriendsClient::kLoadFriendList, Reply::Success(Page({Friend("a", 10)})));
  client_->FriendListLoad(false);
  backend_.Deliver();
  const size_t asked = backend_.AskedRequests().size();
  auto success = [this](const FriendInfo& info) { Log("friend " + info.PlayerId + " " + info.Name); };
  // The answer comes from the cache inside the call: the log is filled without a Deliver, the id
  // is 0 and the number of asked requests does not move.
  EXPECT_EQ(client_->LoadFriend("a", true, success, Logs("failure")), 0);
  EXPECT_EQ(log_.back(), "friend a Na");
  EXPECT_EQ(backend_.AskedRequests().size(), asked);

  // One reply for each of the four calls below: a cached friend with new trophies, an unknown
  // friend, a refusal, and an answer without "friend". The last two must both end in `failure`.
  backend_.AnswerOnce(FriendsClient::kLoadFriend, Reply::Success({{"friend", Friend("a", 99)}}));
  backend_.AnswerOnce(FriendsClient::kLoadFriend, Reply::Success({{"friend", Friend("z", 1)}}));
  backend_.AnswerOnce(FriendsClient::kLoadFriend, Reply::Error("ZET-404"));
  backend_.AnswerOnce(FriendsClient::kLoadFriend, Reply::Success(Json::object()));
  const int32_t id = client_->LoadFriend("a", false, success, Logs("failure"));
  EXPECT_GT(id, 0);
  EXPECT_EQ(LastAsked().way, FakeBackend::Way::OffQueue);
  EXPECT_FALSE(LastAsked().options.has_value());
  // `useCacheData` is true, but z is not cached yet, so this one goes to the backend as well.
  client_->LoadFriend("z", true, success, Logs("failure"));
  client_->LoadFriend("x", false, success, Logs("failure"));
  client_->LoadFriend("y", false, success, Logs("failure"));
  log_.clear();
  backend_.Deliver();
  EXPECT_EQ(log_, (std::vector<std::string>{"friend a Na", "friend z Nz", "failure", "failure"}));
  EXPECT_EQ(client_->FriendGet("a").Trophies, 99);
  // The last four requests sent are a, z, x and y, so the third from the end is z.
  EXPECT_EQ(backend_.SentRequests()[backend_.SentRequests().size() - 3].body, (Json{{"friendID", "z"}}));
}

TEST_F(FriendsClientTest, ARefusedFriendRequestMapsItsCodeExactly) {
  struct Case {
    std::string code;
    std::string text;
    bool still_marked;
  };
  // "ZET-4090" begins with "ZET-409", so it would get the wrong text and keep its mark if the
  // codes were compared by prefix.
  const std::vector<Case> cases = {
      {"ZET-409", "friends_error_already_friend", true},
      {"ZET-304", "social_friend_request_sent", true},
      {"ZET-4090", "unknown_error", false},
      {"ZET-500", "unknown_error", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    log_.clear();
    backend_.AnswerOnce(FriendsClient::kCreateFriendRequest, Reply::Error(c.code));
    client_->CreateFriendRequest("f", Logs("success"), [this](const std::string& text) { Log(text); });
    EXPECT_TRUE(cache().HasSendRequest("f"));
    EXPECT_EQ(LastAsked().way, FakeBackend::Way::Direct);
    backend_.Deliver();
    EXPECT_EQ(LastBody(), (Json{{"friendID", "f"}}));
    EXPECT_EQ(log_, std::vector<std::string>{c.text});
    // All cases use the same id. The first two leave f marked, the third marks it once more and
    // its refusal clears it, so one removal undoes repeated marks.
    EXPECT_EQ(cache().HasSendRequest("f"), c.still_marked);
  }
  log_.clear();
  // No reply is scripted for this call, and the backend then answers with a success.
  client_->CreateFriendRequest("g", Logs("success"), nullptr);
  backend_.Deliver();
  EXPECT_EQ(log_, std::vector<std::string>{"success"});
  EXPECT_TRUE(cache().HasSendRequest("g"));
}

TEST_F(FriendsClientTest, TheRequestRoutesChangeTheCacheBeforeSendingAndReadTheirAnswers) {
  // r3 has no trophies and still counts among the three, so that member may be missing from a
  // request.
  const Json requests = Json::array({{{"playerId", "r1"}, {"name", "A"}, {"trophies", 3}},
                                     {{"playerId", "r2"}, {"name", "B"}, {"trophies", 4}},
                                     {{"playerId", "r3"}, {"name", "C"}}});
  backend_.Answer(FriendsClient::kListFriendRequests, Reply::Success({{"requests", requests}}));
  backend_.Answer(FriendsClient::kNumFriendRequestsGet, Reply::Success({{"numRequests", 4}}));
  EXPECT_GT(client_->ListFriendRequests(Logs("listed")), 0);
  client_->GetNumberRemoteFriendRequests([this](int32_t n) { Log("count " + std::to_string(n)); });
  backend_.Deliver();
  EXPECT_EQ(log_, (std::vector<std::string>{"listed", "count 4"}));
  EXPECT_EQ(client_->FriendRequestsNum(), 3);
  EXPECT_EQ(client_->FriendRequestGet(1).PlayerId, "r2");

  struct Case {
    std::function<void()> call;
    std::string route;
    Json body;
    // Requests left right after the call and before Deliver. The cases build on each other: 3
    // listed, 2 after accepting r1, 1 after refusing r2, still 1 after the invite, then 0;
    // refusing all runs on a list that is already empty.
    int32_t left;
  };
  const std::vector<Case> cases = {
      {[&] { client_->AcceptFriendRequest("r1", Logs("accepted")); },
       FriendsClient::kAcceptFriendRequest,
       {{"friendID", "r1"}},
       2},
      {[&] { client_->RefuseFriendRequest("r2", Logs("refused")); },
       FriendsClient::kRefuseFriendRequest,
       {{"friendID", "r2"}},
       1},
      {[&] { client_->CreateFriendRequestFromInvite("i1", Logs("invited")); },
       FriendsClient::kCreateFriendRequestFromInvite,
       {{"friendID", "i1"}},
       1},
      {[&] { client_->AcceptAllFriendRequests(); }, FriendsClient::kAcceptAllFriendRequests, Json::object(), 0},
      {[&] { client_->RefuseAllFriendRequests(); }, FriendsClient::kRefuseAllFriendRequests, Json::object(), 0},
  };
  log_.clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    c.call();
    EXPECT_EQ(client_->FriendRequestsNum(), c.left);
    EXPECT_EQ(LastAsked().route, c.route);
    EXPECT_EQ(LastAsked().way, FakeBackend::Way::Queued);
    EXPECT_FALSE(LastAsked().options.has_value());
    backend_.Deliver();
    EXPECT_EQ(LastBody(), c.body);
  }
  // The two routes for all requests take no callback, so five calls leave three lines.
  EXPECT_EQ(log_, (std::vector<std::string>{"accepted", "refused", "invited"}));

  // A refusal takes the Abort path alone and undoes nothing.
  log_.clear();
  backend_.Answer(FriendsClient::kListFriendRequests, Reply::Success({{"requests", requests}}));
  client_->ListFriendRequests(nullptr);
  backend_.Deliver();
  backend_.AnswerOnce(FriendsClient::kAcceptFriendRequest, Reply::Error("ZET-500"));
  client_->AcceptFriendRequest("r1", Logs("accepted"));
  backend_.Deliver();
  EXPECT_TRUE(log_.empty());
  // Three were listed again and r1 was removed when the accept was called; the refusal does not
  // bring it back, so 2 remain.
  EXPECT_EQ(client_->FriendRequestsNum(), 2);
  ASSERT_EQ(backend_.Aborts().size(), 1u);
  EXPECT_EQ(backend_.Aborts()[0].first, FriendsClient::kAcceptFriendRequest);
}

TEST_F(FriendsClientTest, AnswersThatDoNotReadAreDroppedAndAMissingCountIsZero) {
  client_->GetNumberRemoteFriendRequests([this](int32_t n) { Log("count " + std::to_string(n)); });
  // Delivered on its own so that this request meets the default answer, before the unreadable
  // count is scripted for the next one.
  backend_.Deliver();
  backend_.AnswerOnce(FriendsClient::kNumFriendRequestsGet, Reply::Success({{"numRequests", "many"}}));
  client_->GetNumberRemoteFriendRequests([this](int32_t n) { Log("count " + std::to_string(n)); });
  backend_.AnswerOnce(FriendsClient::kListFriendRequests, Reply::Success({{"requests", "x"}}));
  client_->ListFriendRequests(Logs("listed"));
  // The unreadable reply went to the call before, so this one gets an answer without "requests"
  // and still reports success.
  client_->ListFriendRequests(Logs("listed without requests"));
  backend_.Deliver();
  EXPECT_EQ(log_, (std::vector<std::string>{"count 0", "listed without requests"}));
}

TEST_F(FriendsClientTest, TheTwoPushes) {
  client_->SubscribeToNumRemoteFriendRequestUpdate([this](int32_t n) { Log("requests " + std::to_string(n)); });
  backend_.AnswerOnce(FriendsClient::kLoadFriendList, Reply::Success(Page({Friend("a", 10)})));
  client_->FriendListLoad(false);
  backend_.Deliver();
  log_.clear();

  backend_.Answer(FriendsClient::kLoadFriendList, Reply::Success(Page({Friend("b", 10)})));
  backend_.Push(FriendsClient::kFriendListUpdate, Json::object());
  backend_.Push(FriendsClient::kNumRequestsUpdate, {{"numRequests", 3}});
  backend_.Push(FriendsClient::kNumRequestsUpdate, Json::object());
  backend_.Deliver();
  EXPECT_EQ(LastAsked().route, FriendsClient::kLoadFriendList);
  EXPECT_EQ(LastBody(), (Json{{"offset", 0}}));  // the list reloads from the start
  // Both counts are logged while the pushes are handled. The list push first has to send a request
  // and wait for its page, so its notice comes last although it was pushed first.
  EXPECT_EQ(log_, (std::vector<std::string>{"requests 3", "requests 0", "list updated false ''"}));
  EXPECT_FALSE(cache().IsFriend("a"));
  EXPECT_TRUE(cache().IsFriend("b"));

  log_.clear();
  const size_t asked = backend_.AskedRequests().size();
  client_->UnsubscribeFromFriendInfoChanged();
  client_->UnsubscribeToNumFriendRequestUpdate();
  backend_.Push(FriendsClient::kFriendListUpdate, Json::object());
  backend_.Push(FriendsClient::kNumRequestsUpdate, {{"numRequests", 3}});
  backend_.Deliver();
  client_->FriendListLoad(true);  // a change no longer reaches the screen
  backend_.Deliver();
  EXPECT_TRUE(log_.empty());
  // The one extra request is the explicit load above; neither push asked for anything after the
  // unsubscribe.
  EXPECT_EQ(backend_.AskedRequests().size(), asked + 1);
}

TEST_F(FriendsClientTest, ConnectingFacebookTheFirstTimeEndsInANewLinkWithThePendingBags) {
  sdk_->token.reset();
  // This code lets the first connection go on to the link route, whereas the "ZET-404" used in the
  // outcomes test below ends it in a failure.
  backend_.Answer(SyncFacebookProvider::kCredentialsRoute, Reply::Error("ZET-400"));
  backend_.Answer(
      SyncFacebookProvider::kLinkRoute,
      Reply::Success({{"pendingChests", Json::array({testing::PendingChest("gold"), testing::PendingChest("wood")})}}));
  client_->ConnectAndSyncFacebook(
      Logs("success"),
      [this](const std::vector<MatchBag>& bags) {
        std::string text = "new link";
        for (const MatchBag& bag : bags) text += " " + std::to_string(bag.BagId()) + ":" + bag.Type();
        Log(text);
      },
      [this](const std::vector<PlayerRecoveryInfo>&) { Log("recover"); }, Logs("failure"), Logs("cancel"));
  ASSERT_TRUE(
      sdk_->AnswerLogin(native::SocialLoginResult{"", false, "{}"}, native::SocialAccessToken{"fb-secret", "fb-7"}));
  backend_.Deliver();
  // The bags keep the order of "pendingChests", and their ids here are the positions 0 and 1.
  EXPECT_EQ(log_, std::vector<std::string>{"new link 0:gold 1:wood"});
  EXPECT_EQ(caches_.PlayerCache->FacebookId(), "fb-7");
  const auto sent = backend_.SentRequests();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[sent.size() - 2].route, SyncFacebookProvider::kCredentialsRoute);
  EXPECT_EQ(sent.back().body,
            (Json{{"providerUserId", "fb-7"}, {"providerUserToken", "fb-secret"}, {"requestPrize", true}}));
  EXPECT_TRUE(client_->IsFacebookConnected());
}

// Here the stored id and the credentials reply together choose the outcome, while the login stays
// in place throughout. Each case expects exactly one log line, so a second callback would fail it.
TEST_F(FriendsClientTest, ConnectingFacebookOutcomesAgainstTheBackend) {
  struct Case {
    std::string name;
    std::string stored_id;
    Reply credentials;
    std::vector<std::string> log;
  };
  const Json other = {{"playerId", "p2"}, {"playerAccessToken", "t2"}, {"name", "Other"}, {"trophies", 4}};
  const Json mine = {{"playerId", me_}, {"playerAccessToken", "t"}, {"name", "Me"}, {"trophies", 4}};
  // An empty stored id takes the linking branch of Synchronize and "fb-1" the look-up branch. The
  // reply `other` names p2 and not the local player, so it ends in a recovery offer on both;
  // `mine` matches the player and succeeds; a reply with a name but no id fails.
  const std::vector<Case> cases = {
      {"first link, another account: a conflict", "", Reply::Success(other), {"recover p2"}},
      {"first link, the account already linked", "fb-1", Reply::Success(mine), {"success"}},
      {"linked, another account: a recovery offer", "fb-1", Reply::Success(other), {"recover p2"}},
      {"linked, an empty id", "fb-1", Reply::Success({{"name", "x"}}), {"failure"}},
      {"linked, a refusal", "fb-1", Reply::Error("ZET-404"), {"failure"}},
      {"first link, a refusal", "", Reply::Error("ZET-404"), {"failure"}},
  };
  ConnectFacebook();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    // Set anew for each case, since it overrides what ConnectFacebook stored and decides the
    // branch.
    caches_.PlayerCache->SetSyncProviderId(SyncProviderType::Facebook, c.stored_id);
    backend_.AnswerOnce(SyncFacebookProvider::kCredentialsRoute, c.credentials);
    const size_t asked = backend_.AskedRequests().size();
    client_->ConnectAndSyncFacebook(
        Logs("success"), [this](const std::vector<MatchBag>&) { Log("new link"); },
        [this](const std::vector<PlayerRecoveryInfo>& accounts) {
          std::string text = "recover";
          for (const auto& a : accounts) text += " " + a.PlayerId();
          Log(text);
        },
        Logs("failure"), Logs("cancel"));
    backend_.Deliver();
    EXPECT_EQ(log_, c.log);
    ASSERT_EQ(backend_.AskedRequests().size(), asked + 1);  // the credentials route only, and forced
    EXPECT_EQ(backend_.AskedRequests().back().route, SyncFacebookProvider::kCredentialsRoute);
  }
  EXPECT_TRUE(sdk_->login_permissions.empty());  // logged in already: no SDK login
}

TEST_F(FriendsClientTest, ConnectingFacebookWithTwoAccountsOffersBothInOrder) {
  auto scripted = std::make_shared<ScriptedSyncProvider>(SyncProviderType::Facebook, "Facebook");
  scripted->found = {PlayerRecoveryInfo("a", "ta", "A", 1), PlayerRecoveryInfo("b", "tb", "B", 2)};
  // A sync client of its own, because the fixture's already holds the real Facebook provider. The
  // provider is added before MakeClient, whose FriendsClient asks for it on construction.
  auto sync = std::make_shared<SyncClient>(backend_.Queue(), backend_.Login().MutablePlayer(), *caches_.PlayerCache,
                                           runtime_, analytics_);
  sync->AddProviders({scripted});
  auto client = MakeClient(sync);
  // One pass for the linking branch and one for the look-up branch; both must hand over a, then b,
  // in a single call. No Deliver is needed, as the scripted provider answers within the call.
  for (const char* stored : {"", "linked-id"}) {
    log_.clear();
    caches_.PlayerCache->SetSyncProviderId(SyncProviderType::Facebook, stored);
    client->ConnectAndSyncFacebook(
        Logs("success"), nullptr,
        [this](const std::vector<PlayerRecoveryInfo>& accounts) {
          std::string text = "recover";
          for (const auto& a : accounts) text += " " + a.PlayerId();
          Log(text);
        },
        Logs("failure"), Logs("cancel"));
    EXPECT_EQ(log_, std::vector<std::string>{"recover a b"}) << stored;
  }
}

TEST_F(FriendsClientTest, ConnectingFacebookEndsInCancelOrFailureWhenTheLoginDoes) {
  // Without a token the player is not logged in, so the call has to go through the login, the one
  // step that can end in `cancel`.
  sdk_->token.reset();
  for (const auto& [result, outcome] : std::vector<std::pair<native::SocialLoginResult, std::string>>{
           {{"", true, ""}, "cancel"}, {{"boom", false, ""}, "failure"}}) {
    log_.clear();
    // The new-link and recover callbacks may be null here, because neither outcome gets as far as
    // Synchronize.
    client_->ConnectAndSyncFacebook(Logs("success"), nullptr, nullptr, Logs("failure"), Logs("cancel"));
    ASSERT_TRUE(sdk_->AnswerLogin(result));
    backend_.Deliver();
    EXPECT_EQ(log_, std::vector<std::string>{outcome});
  }
}

TEST_F(FriendsClientTest, AnAnswerAfterTheClientIsGoneReachesNobody) {
  backend_.Answer(FriendsClient::kLoadFriendList, Reply::Success(Page({Friend("a", 10)})));
  client_->FriendListLoad(false);
  client_->LoadFriend(
      "x", false, [this](const FriendInfo&) { Log("friend"); }, Logs("failure"));
  // Destroyed with a queued and an off-queue request still waiting. The fixture and its log
  // outlive the client, so a late callback, `failure` included, would be seen.
  client_.reset();
  backend_.Deliver();
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace metagame
