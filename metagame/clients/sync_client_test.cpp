/*
 * Checks which callback, analytics event, provider call and stored value each SyncClient operation
 * produces. Most tests use ScriptedSyncProvider, whose public fields choose its answer. Callbacks
 * append a line to log_, and Take() hands over and clears what the analytics record or a provider
 * has noted, so comparing whole lists also proves that nothing else happened. Table tests reuse
 * one fixture for all rows, so every row sets its inputs again and clears log_. Tests with the
 * real Facebook provider run on the fake backend, where answers arrive on Deliver().
 */
#include "metagame/clients/sync_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/client_test_support.h"
#include "metagame/clients/clients_test_support.h"
#include "metagame/clients/log_capture_test_support.h"
#include "metagame/clients/sync_facebook_provider.h"
#include "metagame/clients/sync_provider_test_support.h"
#include "platform/native/social_login_sdk.h"

namespace metagame {
namespace {

using core::Json;
using testing::ScriptedSyncProvider;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

// Every field follows from the id: Account("p2") has token "p2-secret", name "Np2" and 5 trophies.
PlayerRecoveryInfo Account(const std::string& id) { return PlayerRecoveryInfo(id, id + "-secret", "N" + id, 5); }

// The base session supplies the backend, the caches, log_ and Log. The client under test starts
// with two scripted providers, Facebook and Google.
class SyncClientTest : public ::testing::Test, protected testing::ClientTestSession {
 protected:
  SyncClientTest() {
    client_.AddProviders({facebook_, google_});
    // Drops the "Initialize" entries left by AddProviders, so a test sees only the calls it causes
    // itself.
    facebook_->Take();
    google_->Take();
  }

  // The name is the log prefix, which lets one builder serve the conflict, found and success slots
  // and still show which one was called.
  ISyncClient::AccountFound Found(const std::string& name) {
    return [this, name](const PlayerRecoveryInfo& a) { Log(name + " " + a.PlayerId()); };
  }
  ISyncClient::TwoAccounts Two() {
    return [this](const PlayerRecoveryInfo& a, const PlayerRecoveryInfo& b) {
      Log("two " + a.PlayerId() + "," + b.PlayerId());
    };
  }
  ISyncClient::CodeFailure Failed() {
    return [this](const std::string& code) { Log("failure " + code); };
  }
  ISyncClient::NameSuccess Named() {
    return [this](const std::string& name) { Log("success " + name); };
  }
  // Writes each bag as id:type, for example "new link Facebook user 0:gold 1:silver", so numbering
  // and order are checked in one text.
  ISyncClient::NewLink NewLink() {
    return [this](const std::string& name, const std::vector<MatchBag>& bags) {
      std::string text = "new link " + name;
      for (const MatchBag& bag : bags) text += " " + std::to_string(bag.BagId()) + ":" + bag.Type();
      Log(text);
    };
  }
  // Gives every outcome its own wording, so one comparison of log_ shows both the callback that
  // ran and those that did not. The prize is requested here.
  void Sync(SyncProviderType type = SyncProviderType::Facebook) {
    client_.SyncAccount(type, true, Found("conflict"), Two(), Named(), NewLink(), Failed());
  }

  testing::AccountAnalyticsRecord analytics_;
  testing::SwitchedRuntime runtime_;
  PlayerCache& player_cache_ = *caches_.PlayerCache;
  Player& player_ = backend_.Login().MutablePlayer();
  // Declared after everything it refers to, so those objects are built before it and destroyed
  // after it.
  SyncClient client_{backend_.Queue(), player_, player_cache_, runtime_, analytics_};
  std::shared_ptr<ScriptedSyncProvider> facebook_ =
      std::make_shared<ScriptedSyncProvider>(SyncProviderType::Facebook, "Facebook");
  std::shared_ptr<ScriptedSyncProvider> google_ =
      std::make_shared<ScriptedSyncProvider>(SyncProviderType::GooglePlay, "Google");
};

TEST_F(SyncClientTest, AddProvidersRegistersByTypeAndInitializesTheEnabledInArrayOrder) {
  auto game_center = std::make_shared<ScriptedSyncProvider>(SyncProviderType::GameCenter, "Game Center");
  auto second_facebook = std::make_shared<ScriptedSyncProvider>(SyncProviderType::Facebook, "Facebook 2");
  // A disabled provider is still registered; only its Initialize is skipped.
  game_center->enabled = false;
  std::vector<std::string> order;
  // Facebook appears twice and the fixture's registration is replaced: four providers go in, three
  // stay.
  client_.AddProviders({game_center, facebook_, google_, second_facebook});
  EXPECT_EQ(game_center->Take(), std::vector<std::string>{});
  // The displaced provider is initialized too, because initialization follows the array and not
  // the registry.
  EXPECT_EQ(facebook_->Take(), std::vector<std::string>{"Initialize"});
  EXPECT_EQ(second_facebook->Take(), std::vector<std::string>{"Initialize"});
  const auto providers = client_.Providers();
  ASSERT_EQ(providers.size(), 3u);
  EXPECT_EQ(providers[0], game_center);
  EXPECT_EQ(providers[1], second_facebook);  // the later one in the earlier's place
  EXPECT_EQ(providers[2], google_);
  EXPECT_EQ(client_.GetProviderByType(SyncProviderType::Facebook), second_facebook);
  EXPECT_THROW(client_.GetProviderByType(SyncProviderType::AppleId), std::out_of_range);
  // A second call replaces the earlier set, so only Google is left.
  client_.AddProviders({google_});
  EXPECT_EQ(client_.Providers().size(), 1u);
}

// No link is stored as the empty text, which a signed-out provider's empty id never matches.
TEST_F(SyncClientTest, IsSyncedComparesTheLoggedIdWithTheStoredOneAsTexts) {
  struct Case {
    bool logged;
    std::string logged_id, stored;
    bool synced;
  };
  // The last two rows are signed out, so logged_id does not count: even a stored "fb-1" is not
  // synced without a sign-in.
  const std::vector<Case> cases = {
      {true, "fb-1", "fb-1", true}, {true, "fb-1", "fb-2", false},  {true, "fb-1", "", false},
      {false, "fb-1", "", false},   {false, "fb-1", "fb-1", false},
  };
  for (const Case& c : cases) {
    facebook_->logged = c.logged;
    facebook_->logged_id = c.logged_id;
    player_cache_.SetSyncProviderId(SyncProviderType::Facebook, c.stored);
    EXPECT_EQ(client_.IsSynced(SyncProviderType::Facebook), c.synced) << c.logged_id << " / " << c.stored;
  }
}

TEST_F(SyncClientTest, LoginBranchesAndTheirEvents) {
  // The login field names the answer the scripted provider gives if it is asked; calls lists what
  // it was asked.
  struct Case {
    bool logged;
    bool force_error;
    std::string login;
    std::vector<std::string> log, events, calls;
  };
  const std::string who = "Facebook Facebook-social";
  // The first two rows script the opposite of the expected outcome, which shows the provider's
  // answer played no part. The failure and cancel rows expect no event, since the client passes
  // those callbacks straight on.
  const std::vector<Case> cases = {
      {true, false, "failure", {"success"}, {"LoginSuccess:" + who}, {}},
      {false, true, "success", {"failure"}, {"LoginFailed:" + who + " canLogin enabled"}, {}},
      {false, false, "success", {"success"}, {"LoginSuccess:" + who}, {"Login"}},
      {false, false, "failure", {"failure"}, {}, {"Login"}},
      {false, false, "cancel", {"cancel"}, {}, {"Login"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.login + (c.logged ? " logged" : "") + (c.force_error ? " forced" : ""));
    log_.clear();
    facebook_->logged = c.logged;
    facebook_->login = c.login;
    runtime_.force_error = c.force_error;
    client_.Login(SyncProviderType::Facebook, Logs("success"), Logs("failure"), Logs("cancel"));
    EXPECT_EQ(log_, c.log);
    EXPECT_EQ(analytics_.Take(), c.events);
    EXPECT_EQ(facebook_->Take(), c.calls);
  }
}

TEST_F(SyncClientTest, GetAccountBranchesAndTheirEvents) {
  const std::string who = "Facebook Facebook-social";
  // Stays fixed for all rows; a row is synced when its logged_id is also "linked-id".
  player_cache_.SetSyncProviderId(SyncProviderType::Facebook, "linked-id");
  struct Case {
    std::string name;
    bool logged;
    std::string logged_id;
    bool forced;
    // The number of accounts selects the scripted answer: one is found, two are multiple accounts,
    // none fails with the provider's code, here "ZET-400".
    std::vector<PlayerRecoveryInfo> found;
    std::vector<std::string> log, events, calls;
  };
  const std::string me = backend_.Login().PlayerId();
  // The forced row has matching ids, so only the flag can cause its GetPlayer call. It expects no
  // event, because an account found through the provider is handed on without one.
  const std::vector<Case> cases = {
      {"not logged in",
       false,
       "linked-id",
       false,
       {},
       {"failure"},
       {"GetPlayerFailed:" + who + " ProviderIsNotLoggedIn"},
       {}},
      {"synced answers the current account",
       true,
       "linked-id",
       false,
       {},
       {"found " + me},
       {"GetPlayerSuccess:" + who + " " + me},
       {}},
      {"forced asks", true, "linked-id", true, {Account("p2")}, {"found p2"}, {}, {"GetPlayer"}},
      {"not synced asks",
       true,
       "other",
       false,
       {Account("p2"), Account("p3")},
       {"two p2,p3"},
       {"GetPlayerMultipleAccounts:" + who + " p2,p3"},
       {"GetPlayer"}},
      {"failure", true, "other", false, {}, {"failure"}, {"GetPlayerFailed:" + who + " ZET-400"}, {"GetPlayer"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    facebook_->logged = c.logged;
    facebook_->logged_id = c.logged_id;
    facebook_->found = c.found;
    client_.GetAccount(SyncProviderType::Facebook, Found("found"), Two(), Logs("failure"), c.forced);
    EXPECT_EQ(log_, c.log);
    EXPECT_EQ(analytics_.Take(), c.events);
    EXPECT_EQ(facebook_->Take(), c.calls);
  }
}

TEST_F(SyncClientTest, TheCurrentAccountOfASyncedLookupCarriesTheRecordsTokenAndTheCachesNameAndTrophies) {
  player_cache_.SetSyncProviderId(SyncProviderType::Facebook, "linked-id");
  // Counted before the lookup and compared after it, to prove that a synced account is answered
  // without a request to the backend.
  const size_t asked = backend_.AskedRequests().size();
  std::optional<PlayerRecoveryInfo> current;
  // The callbacks for two accounts and for failure are left empty, which the client has to accept.
  client_.GetAccount(
      SyncProviderType::Facebook, [&](const PlayerRecoveryInfo& a) { current = a; }, nullptr, nullptr, false);
  ASSERT_TRUE(current);
  EXPECT_EQ(current->AccessToken(), player_.AccessToken());
  EXPECT_EQ(current->Name(), player_cache_.Name());
  EXPECT_EQ(current->Trophies(), player_cache_.Trophies());
  EXPECT_EQ(facebook_->Take(), std::vector<std::string>{});
  EXPECT_EQ(backend_.AskedRequests().size(), asked);
}

TEST_F(SyncClientTest, SyncAccountBranchesAndTheirEvents) {
  const std::string who = "Facebook Facebook-social";
  const std::string me = backend_.Login().PlayerId();
  struct Case {
    std::string name;
    std::string logged_id;
    std::vector<PlayerRecoveryInfo> found;
    // The first is the lookup's failure code, used when no account is found; the second is the
    // link's, where empty text lets the link succeed.
    std::string code, link_code;
    std::vector<std::string> log, events, calls;
    // The linked id expected in the player cache after the operation.
    std::string stored;
  };
  // Only the successful link changes the stored id, from "linked-id" to "fb-new". The "GC-400" row
  // reaches the link, which then fails: the caller gets the code, no event is sent and the old id
  // stays.
  const std::vector<Case> cases = {
      {"the account already linked",
       "linked-id",
       {Account("p1")},
       "",
       "",
       {"success Facebook user"},
       {"GetPlayerSuccess:" + who + " p1"},
       {"GetPlayer"},
       "linked-id"},
      {"another account",
       "fb-new",
       {Account("p2")},
       "",
       "",
       {"conflict p2"},
       {"GetPlayerConflict:" + who + " p2"},
       {"GetPlayer"},
       "linked-id"},
      {"two accounts",
       "fb-new",
       {Account("p2"), Account("p3")},
       "",
       "",
       {"two p2,p3"},
       {"GetPlayerMultipleAccounts:" + who + " p2,p3"},
       {"GetPlayer"},
       "linked-id"},
      {"no account yet: a new link",
       "fb-new",
       {},
       "ZET-400",
       "",
       {"new link Facebook user"},
       {"NewLink:" + who},
       {"GetPlayer", "SyncPlayer " + me + " prize"},
       "fb-new"},
      {"GC-400 links too",
       "fb-new",
       {},
       "GC-400",
       "GC-400",
       {"failure GC-400"},
       {},
       {"GetPlayer", "SyncPlayer " + me + " prize"},
       "linked-id"},
      {"another code fails",
       "fb-new",
       {},
       "ZET-404",
       "",
       {"failure ZET-404"},
       {"GetPlayerFailed:" + who + " ZET-404"},
       {"GetPlayer"},
       "linked-id"},
      {"the empty code fails",
       "fb-new",
       {},
       "",
       "",
       {"failure "},
       {"GetPlayerFailed:" + who},
       {"GetPlayer"},
       "linked-id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    // Restored for every row, because the new link row writes "fb-new" and the rows after it
    // expect "linked-id" to be kept.
    player_cache_.SetSyncProviderId(SyncProviderType::Facebook, "linked-id");
    facebook_->logged_id = c.logged_id;
    facebook_->found = c.found;
    facebook_->code = c.code;
    facebook_->link_code = c.link_code;
    Sync();
    EXPECT_EQ(log_, c.log);
    EXPECT_EQ(analytics_.Take(), c.events);
    EXPECT_EQ(facebook_->Take(), c.calls);
    EXPECT_EQ(player_cache_.GetSyncProviderId(SyncProviderType::Facebook), c.stored);
  }
}

TEST_F(SyncClientTest, ANewLinkNumbersThePendingBagsAndNeverCallsSuccess) {
  // Watches the cache for change notifications, so a link that is stored without telling observers
  // would be noticed.
  testing::NotificationCounter<IPlayerCacheReadonly> notified(player_cache_);
  facebook_->logged_id = "fb-new";
  facebook_->link_answer = {
      {"pendingChests", Json::array({testing::PendingChest("gold"), testing::PendingChest("silver")})}};
  Sync();
  EXPECT_EQ(log_, std::vector<std::string>{"new link Facebook user 0:gold 1:silver"});
  EXPECT_EQ(player_cache_.FacebookId(), "fb-new");
  // At least one notification is required; the exact number is left open.
  EXPECT_GE(notified.Take(), 1);

  log_.clear();
  // Here "pendingChests" is an object, not an array, which counts as a link without bags and not
  // as a failure.
  facebook_->link_answer = {{"pendingChests", {{"a", 1}}}};
  // The first link has made the account synced, yet the lookup's code still leads to another link.
  // With NewLink empty, a wrong call of Named or Failed would show in the log.
  client_.SyncAccount(SyncProviderType::Facebook, false, nullptr, nullptr, Named(), nullptr, Failed());
  EXPECT_TRUE(log_.empty());  // no bags to hand, and success is not called
  // Without a requested prize the recorded call ends at the player id, with no " prize" after it.
  EXPECT_EQ(facebook_->Take().back(), "SyncPlayer " + backend_.Login().PlayerId());
}

TEST_F(SyncClientTest, ALinkAnswerWhosePendingBagsDoNotReadFailsAndStoresNothing) {
  // Starts from no link, so a write of "fb-new" would be visible.
  player_cache_.SetSyncProviderId(SyncProviderType::Facebook, "");
  facebook_->logged_id = "fb-new";
  // Two ways to be unreadable: an object whose field has the wrong kind of value, and an element
  // that is not an object.
  for (const Json& chests : {Json::array({{{"occupied", "maybe"}}}), Json::array({1})}) {
    log_.clear();
    facebook_->link_answer = {{"pendingChests", chests}};
    Sync();
    EXPECT_EQ(log_, std::vector<std::string>{"failure ZET-500"}) << chests.dump();
    EXPECT_EQ(player_cache_.FacebookId(), "");
    // The provider accepted the link, but no NewLink event may be sent for an answer that could
    // not be read.
    EXPECT_EQ(analytics_.Take(), std::vector<std::string>{});
  }
}

TEST_F(SyncClientTest, ForceRecoverAccountLogsInThenStoresTheFoundAccount) {
  const std::string who = "Facebook Facebook-social";
  facebook_->found = {Account("p7")};
  client_.ForceRecoverAccount(SyncProviderType::Facebook, Found("success"), Two(), Logs("cancel"), Logs("failure"),
                              Logs("unable"));
  // The order matters: the lookup is made only after the login has succeeded.
  EXPECT_EQ(facebook_->Take(), (std::vector<std::string>{"Login", "GetPlayer"}));
  EXPECT_EQ(log_, std::vector<std::string>{"success p7"});
  // The login inside a recovery sends no LoginSuccess event; only the lookup's result is reported.
  EXPECT_EQ(analytics_.Take(), std::vector<std::string>{"GetPlayerSuccess:" + who + " p7"});
  // Both values are checked, because a swap of id and token on the way to the player record would
  // still compile.
  EXPECT_EQ(player_.Id(), "p7");
  EXPECT_EQ(player_.AccessToken(), "p7-secret");
}

TEST_F(SyncClientTest, ForceRecoverAccountOtherBranches) {
  const std::string who = "Facebook Facebook-social";
  // Read before the rows run; none of these branches may replace the stored account.
  const std::string me = backend_.Login().PlayerId();
  struct Case {
    std::string name;
    bool logged, can_login;
    std::string login;
    std::vector<PlayerRecoveryInfo> found;
    std::vector<std::string> log, events;
  };
  // The "login failed" row is logged in but cannot log in, and still reaches Login, so one of the
  // two is enough. The last row finds "p8" with an empty token: it fails with "ZET-500" and is not
  // stored.
  const std::vector<Case> cases = {
      {"unable to log in", false, false, "success", {}, {"unable"}, {"LoginFailed:" + who + " cannotLogin enabled"}},
      {"login cancelled", false, true, "cancel", {}, {"cancel"}, {}},
      {"login failed", true, false, "failure", {}, {"failure"}, {}},
      {"two accounts",
       true,
       true,
       "success",
       {Account("a"), Account("b")},
       {"two a,b"},
       {"GetPlayerMultipleAccounts:" + who + " a,b"}},
      {"lookup failed", true, true, "success", {}, {"failure"}, {"GetPlayerFailed:" + who + " ZET-400"}},
      {"an account without a token",
       true,
       true,
       "success",
       {PlayerRecoveryInfo("p8", "", "n", 1)},
       {"failure"},
       {"GetPlayerFailed:" + who + " ZET-500"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    facebook_->logged = c.logged;
    facebook_->can_login = c.can_login;
    facebook_->login = c.login;
    facebook_->found = c.found;
    client_.ForceRecoverAccount(SyncProviderType::Facebook, Found("success"), Two(), Logs("cancel"), Logs("failure"),
                                Logs("unable"));
    EXPECT_EQ(log_, c.log);
    EXPECT_EQ(analytics_.Take(), c.events);
    EXPECT_EQ(player_.Id(), me);
  }
}

TEST_F(SyncClientTest, RecoverAccountStoresThroughThePlayerRecordButNeverAnEmptyAccount) {
  client_.RecoverAccount(SyncProviderType::GooglePlay, Account("p5"));
  EXPECT_EQ(player_.Id(), "p5");
  EXPECT_EQ(player_.AccessToken(), "p5-secret");
  {
    // The capture covers only the two refused calls, one without an id and one without a token.
    testing::LogCapture logs;
    client_.RecoverAccount(SyncProviderType::GooglePlay, "", "t");
    client_.RecoverAccount(SyncProviderType::GooglePlay, "p6", "");
    EXPECT_NE(logs.All().find("not stored"), std::string::npos);
  }
  // Both refused calls must leave the earlier "p5" account whole, with neither half overwritten.
  EXPECT_EQ(player_.Id(), "p5");
  EXPECT_EQ(player_.AccessToken(), "p5-secret");
}

TEST_F(SyncClientTest, LogoutReportsThenLogsOutAndKeepsTheLinkedId) {
  player_cache_.SetSyncProviderId(SyncProviderType::Facebook, "linked-id");
  // Establishes that the account is synced first, so the later false result comes from the logout.
  EXPECT_TRUE(client_.IsSynced(SyncProviderType::Facebook));
  client_.Logout(SyncProviderType::Facebook);
  // The event still carries the social user's id, which the client read before logging out.
  EXPECT_EQ(analytics_.Take(), std::vector<std::string>{"Logout:Facebook Facebook-social"});
  EXPECT_EQ(facebook_->Take(), std::vector<std::string>{"Logout"});
  // The stored id remains, but a signed-out provider has no id to match it with.
  EXPECT_FALSE(client_.IsSynced(SyncProviderType::Facebook));
  EXPECT_EQ(player_cache_.FacebookId(), "linked-id");
}

TEST_F(SyncClientTest, AnAnswerAfterTheClientIsGoneReachesNobody) {
  // Owned through a pointer so that it can be destroyed while a request is still waiting for its
  // answer.
  auto client = std::make_unique<SyncClient>(backend_.Queue(), player_, player_cache_, runtime_, analytics_);
  // The test keeps its own share of this provider, so it outlives the client and still receives
  // the answer. Only the client's guard can then stop the callbacks.
  auto facebook = std::make_shared<SyncFacebookProvider>(backend_.Queue(), runtime_, backend_.World());
  auto sdk = std::make_shared<native::DesktopSocialLoginSdk>();
  sdk->token = native::SocialAccessToken{"fb-secret", "fb-9"};
  native::InstallSocialLoginSdk(backend_.World(), sdk);
  client->AddProviders({facebook});
  // This code would start a link if the client were alive, so a missed guard would show as a
  // further request as well as a log line.
  backend_.Answer(SyncFacebookProvider::kCredentialsRoute, Reply::Error("ZET-400"));
  client->SyncAccount(SyncProviderType::Facebook, true, Found("conflict"), Two(), Named(), NewLink(), Failed());
  // The client has to go before Deliver, or the answer would arrive in the ordinary way.
  client.reset();
  backend_.Deliver();
  EXPECT_TRUE(log_.empty());
  // The lookup is still the last request, so no link was sent.
  EXPECT_EQ(backend_.AskedRequests().back().route, SyncFacebookProvider::kCredentialsRoute);
}

// Through the real Facebook provider and analytics service on the fake backend.
class SyncClientOnTheBackendTest : public ::testing::Test, protected testing::ClientTestSession {
 protected:
  SyncClientOnTheBackendTest() {
    // Installed with its token before AddProviders, which may initialize the provider straight
    // away.
    native::InstallSocialLoginSdk(backend_.World(), sdk_);
    sdk_->token = native::SocialAccessToken{"fb-secret", "fb-9"};
    client_.AddProviders({facebook_});
  }
  // Flattens the event ids and all parameter keys and values into one text, so a token is found
  // wherever it sits.
  std::string EventsText() {
    std::string text;
    for (const auto& event : backend_.AnalyticsEvents()) {
      text += event.event_id;
      for (const auto& [key, value] : event.parameters) text += " " + key + "=" + value;
      text += "\n";
    }
    return text;
  }

  std::shared_ptr<native::DesktopSocialLoginSdk> sdk_ = std::make_shared<native::DesktopSocialLoginSdk>();
  Player& player_ = backend_.Login().MutablePlayer();
  // Uses the backend's own runtime and analytics in place of the test doubles, so the checked
  // events are those the real service produces.
  SyncClient client_{backend_.Queue(), player_, *caches_.PlayerCache, backend_.Login().Runtime(), backend_.Analytics()};
  std::shared_ptr<SyncFacebookProvider> facebook_ =
      std::make_shared<SyncFacebookProvider>(backend_.Queue(), backend_.Login().Runtime(), backend_.World());
};

TEST_F(SyncClientOnTheBackendTest, NoTokenReachesALogOrAnEventWhileAnAccountIsRecovered) {
  // Opened before the first recovery, so it covers the failed attempt as well as the successful
  // one.
  testing::LogCapture logs;
  // Answers the first lookup only: it has no id or token, and its trophies are text. The answer
  // set next serves the second lookup.
  backend_.AnswerOnce(SyncFacebookProvider::kCredentialsRoute, Reply::Success({{"trophies", "x"}}));
  backend_.Answer(
      SyncFacebookProvider::kCredentialsRoute,
      Reply::Success({{"playerId", "p9"}, {"playerAccessToken", "p9-secret"}, {"name", "N"}, {"trophies", 3}}));
  // Only failure is given, so the other empty callbacks are exercised too.
  client_.ForceRecoverAccount(SyncProviderType::Facebook, nullptr, nullptr, nullptr, Logs("failure"), nullptr);
  backend_.Deliver();
  EXPECT_EQ(log_, std::vector<std::string>{"failure"});
  EXPECT_NE(player_.Id(), "p9");  // an answer that does not read stores nothing
  client_.ForceRecoverAccount(
      SyncProviderType::Facebook, [&](const PlayerRecoveryInfo&) { Log("recovered"); }, nullptr, nullptr, nullptr,
      nullptr);
  backend_.Deliver();
  EXPECT_EQ(player_.Id(), "p9");
  const std::string events = EventsText();
  // Both events must be present first; otherwise finding no token in the text would prove nothing.
  EXPECT_NE(events.find("AccountProviderGetPlayerSuccess"), std::string::npos);
  EXPECT_NE(events.find("AccountProviderGetPlayerFailed"), std::string::npos);
  // The first is the sign-in service's token, the second the recovered game account's. Neither may
  // appear in the events or in the log.
  for (const char* secret : {"fb-secret", "p9-secret"}) {
    EXPECT_EQ(events.find(secret), std::string::npos) << secret;
    EXPECT_EQ(logs.All().find(secret), std::string::npos) << secret;
  }
}

}  // namespace
}  // namespace metagame
