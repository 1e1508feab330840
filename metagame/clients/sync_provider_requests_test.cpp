#include "metagame/clients/sync_provider_requests.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/client_test_support.h"
#include "metagame/clients/sync_apple_id_provider.h"
#include "metagame/clients/sync_facebook_provider.h"
#include "metagame/clients/sync_game_center_provider.h"
#include "metagame/clients/sync_google_play_provider.h"
#include "metagame/clients/sync_provider_test_support.h"
#include "platform/native/games_services_sdk.h"
#include "platform/native/social_login_sdk.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

Json Account(const std::string& id) {
  return {{"playerId", id}, {"playerAccessToken", id + "-token"}, {"name", "N" + id}, {"trophies", 7}};
}

class SyncProviderTest : public ::testing::Test, protected testing::ClientTestSession {
 protected:
  void SetRemote(Json payload) {
    backend_.Login().Runtime().UpdateRemoteConfiguration(core::RemoteConfig::FromJson(payload));
  }
  void SignInGooglePlay() {
    google_->Login(nullptr, nullptr, nullptr);
    games_->AnswerAuthentication(true, "", "gp-1");
    games_->calls.clear();
  }
  std::unique_ptr<SyncGameCenterProvider> MakeGameCenter() {
    auto platform = std::make_unique<testing::FakeGameCenterPlatform>(gc_user_);
    gc_platform_ = platform.get();
    return std::make_unique<SyncGameCenterProvider>(backend_.Queue(), backend_.Login().Runtime(), std::move(platform));
  }

  ISyncProvider::Action Logs(std::string entry) { return testing::ClientTestSession::Logs(std::move(entry)); }
  ISyncProvider::AccountFound Found() {
    return [this](const PlayerRecoveryInfo& a) {
      Log("found " + a.PlayerId() + " " + a.AccessToken() + " " + a.Name() + " " + std::to_string(a.Trophies()));
    };
  }
  ISyncProvider::TwoAccounts Two() {
    return [this](const PlayerRecoveryInfo& a, const PlayerRecoveryInfo& b) {
      Log("two " + a.PlayerId() + "," + b.PlayerId());
    };
  }
  ISyncProvider::CodeFailure Failed() {
    return [this](const std::string& code) { Log("failure '" + code + "'"); };
  }
  ISyncProvider::LinkSuccess Linked() {
    return [this](const Json& answer) { Log("linked " + answer.dump()); };
  }

  // The SDKs, installed before the providers take their users from them.
  bool InstallSdks() {
    native::InstallSocialLoginSdk(backend_.World(), social_);
    native::InstallGamesServicesSdk(backend_.World(), games_);
    social_->token = native::SocialAccessToken{"fb-secret", "fb-1"};
    games_->email = "me@example.org";
    games_->id_token = "gp-secret";
    return true;
  }

  std::shared_ptr<native::DesktopSocialLoginSdk> social_ = std::make_shared<native::DesktopSocialLoginSdk>();
  std::shared_ptr<native::DesktopGamesServicesSdk> games_ = std::make_shared<native::DesktopGamesServicesSdk>();
  const bool installed_ = InstallSdks();
  std::shared_ptr<testing::FakeLocalUser> gc_user_ = std::make_shared<testing::FakeLocalUser>();
  testing::FakeGameCenterPlatform* gc_platform_ = nullptr;
  std::unique_ptr<SyncFacebookProvider> facebook_ =
      std::make_unique<SyncFacebookProvider>(backend_.Queue(), backend_.Login().Runtime(), backend_.World());
  std::unique_ptr<SyncGooglePlayProvider> google_ =
      std::make_unique<SyncGooglePlayProvider>(backend_.Queue(), backend_.Login().Runtime(), backend_.World());
};

TEST_F(SyncProviderTest, EachProviderAnswersItsTableOfProperties) {
  auto game_center = MakeGameCenter();
  SyncAppleIdProvider apple(backend_.Queue(), *caches_.PlayerCache, backend_.Login().Runtime(), backend_.World());
  NullSyncProvider none;
  SignInGooglePlay();
  gc_user_->signed_in = true;
  struct Row {
    ISyncProvider& provider;
    SyncProviderType type;
    std::string name, logged_id, user_name;
    bool can_login, friends;
  };
  // clang-format off
  const std::vector<Row> rows = {
      {*facebook_,   SyncProviderType::Facebook,   "Facebook",    "fb-1",           "",          true,  true},
      {*google_,     SyncProviderType::GooglePlay, "Google",      "me@example.org", "Player gp-1", true, false},
      {*game_center, SyncProviderType::GameCenter, "Game Center", "G:local",        "Centre",    false, false},
      {apple,        SyncProviderType::AppleId,    "Apple ID",    "",               "",          false, false},
      {none,         SyncProviderType::Null,       "",            "",               "",          true,  false},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.provider.Type(), row.type);
    EXPECT_EQ(row.provider.GetProviderName(), row.name);
    EXPECT_EQ(row.provider.GetLoggedId(), row.logged_id);
    EXPECT_EQ(row.provider.GetUserName(), row.user_name);
    EXPECT_EQ(row.provider.CanLogin(), row.can_login);
    EXPECT_EQ(row.provider.CanLogout(), row.can_login);
    EXPECT_EQ(row.provider.IsFriendProvider(), row.friends);
    EXPECT_EQ(row.provider.GetSocialPlatform() != nullptr, row.type != SyncProviderType::Null);
  }
  EXPECT_FALSE(SyncAppleIdProvider::IsAppleSignInSupported());
}

TEST_F(SyncProviderTest, OnlyFacebookAndGooglePlayAreEnabledAndOnlyByTheirRemoteSwitches) {
  auto game_center = MakeGameCenter();
  SyncAppleIdProvider apple(backend_.Queue(), *caches_.PlayerCache, backend_.Login().Runtime(), backend_.World());
  gc_user_->signed_in = true;
  EXPECT_TRUE(facebook_->IsEnabled());  // the switches' defaults
  EXPECT_FALSE(google_->IsEnabled());
  SetRemote({{"EnableFacebookSync", false}, {"EnableGooglePlaySync", true}});
  EXPECT_FALSE(facebook_->IsEnabled());
  EXPECT_TRUE(facebook_->IsLogged());  // still read from the SDK
  EXPECT_TRUE(google_->IsEnabled());
  EXPECT_FALSE(game_center->IsEnabled());
  EXPECT_FALSE(apple.IsEnabled());
  EXPECT_FALSE(apple.IsLogged());
}

TEST_F(SyncProviderTest, LoginOutcomesFollowEachServicesSpellingOfCancel) {
  struct Case {
    std::string provider;
    bool ok;
    std::string message;
    std::string outcome;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"facebook", true,  "",                   "success"},
      {"facebook", false, "login cancelled",    "cancel"},
      {"facebook", false, "login canceled",     "failure"},
      {"facebook", false, "network down",       "failure"},
      {"google",   true,  "",                   "success"},
      {"google",   false, "sign-in canceled",   "cancel"},
      {"google",   false, "sign-in cancelled",  "failure"},
      {"google",   false, "network down",       "failure"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.provider + " " + c.message);
    log_.clear();
    if (c.provider == "facebook") {
      social_->token.reset();
      facebook_->Login(Logs("success"), Logs("failure"), Logs("cancel"));
      ASSERT_TRUE(social_->AnswerLogin(native::SocialLoginResult{c.ok ? "" : c.message, false, "{}"},
                                       c.ok ? std::optional<native::SocialAccessToken>({"t", "fb-1"}) : std::nullopt));
    } else {
      google_->Login(Logs("success"), Logs("failure"), Logs("cancel"));
      ASSERT_TRUE(games_->AnswerAuthentication(c.ok, c.message));
    }
    EXPECT_EQ(log_, std::vector<std::string>{c.outcome});
  }
}

TEST_F(SyncProviderTest, GooglePlayLoginSignsOutFirstAndPassesSilentAndLogoutSignsOut) {
  SignInGooglePlay();
  google_->Login(nullptr, nullptr, nullptr, true);
  EXPECT_EQ(games_->calls, (std::vector<std::string>{"signout", "silent"}));
  games_->AnswerAuthentication(true, "");
  google_->Logout();
  EXPECT_FALSE(google_->IsLogged());
  EXPECT_EQ(google_->GetLoggedId(), "");

  facebook_->Logout();
  EXPECT_EQ(social_->logouts, 1);
  EXPECT_FALSE(facebook_->IsLogged());
  EXPECT_EQ(facebook_->GetLoggedId(), "");
}

TEST_F(SyncProviderTest, EachProviderSendsItsRoutesOffTheQueueWithTheTokenAndItsKeys) {
  auto game_center = MakeGameCenter();
  SignInGooglePlay();
  struct Case {
    ISyncProvider& provider;
    std::string credentials_route;
    Json credentials;
    std::string link_route;
    Json link;
  };
  const std::vector<Case> cases = {
      {*facebook_,
       SyncFacebookProvider::kCredentialsRoute,
       {{"providerUserId", "fb-1"}, {"providerUserToken", "fb-secret"}},
       SyncFacebookProvider::kLinkRoute,
       {{"providerUserId", "fb-1"}, {"providerUserToken", "fb-secret"}, {"requestPrize", true}}},
      {*google_,
       SyncGooglePlayProvider::kCredentialsRoute,
       {{"providerUserId", "me@example.org"}, {"providerUserToken", "gp-secret"}},
       SyncGooglePlayProvider::kLinkRoute,
       {{"providerUserId", "me@example.org"}, {"providerUserToken", "gp-secret"}, {"requestPrize", true}}},
      {*game_center,
       SyncGameCenterProvider::kCredentialsRoute,
       {{"teamPlayerId", "G:local"}, {"gameCenterUserId", "G:local"}, {"providerUserToken", "gc-token"}},
       SyncGameCenterProvider::kLinkRoute,
       {{"providerUserId", "G:local"}, {"providerUserToken", "gc-token"}, {"requestPrize", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.credentials_route);
    c.provider.GetPlayer(Found(), Two(), Failed());
    EXPECT_EQ(LastAsked().route, c.credentials_route);
    EXPECT_EQ(LastAsked().way, FakeBackend::Way::OffQueue);
    EXPECT_FALSE(LastAsked().options.has_value());
    backend_.Deliver();
    EXPECT_EQ(LastBody(), c.credentials);
    c.provider.SyncPlayer("ignored-player-id", true, Linked(), Failed());
    EXPECT_EQ(LastAsked().route, c.link_route);
    EXPECT_EQ(LastAsked().way, FakeBackend::Way::OffQueue);
    EXPECT_FALSE(LastAsked().options.has_value());
    backend_.Deliver();
    EXPECT_EQ(LastBody(), c.link);
  }
}

TEST_F(SyncProviderTest, OneAccountAnswersReadTheAccountAndFailuresHandOnTheCode) {
  backend_.AnswerOnce(SyncFacebookProvider::kCredentialsRoute, Reply::Success(Account("p9")));
  backend_.AnswerOnce(SyncFacebookProvider::kCredentialsRoute, Reply::Success({{"trophies", "many"}}));
  backend_.AnswerOnce(SyncFacebookProvider::kCredentialsRoute, Reply::Error("ZET-404"));
  backend_.AnswerOnce(SyncFacebookProvider::kLinkRoute, Reply::Success({{"pendingChests", Json::array()}}));
  backend_.AnswerOnce(SyncFacebookProvider::kLinkRoute, Reply::Error("ZET-400"));
  for (int i = 0; i < 3; ++i) facebook_->GetPlayer(Found(), Two(), Failed());
  facebook_->SyncPlayer("", false, Linked(), Failed());
  facebook_->SyncPlayer("", false, Linked(), Failed());
  backend_.Deliver();
  EXPECT_EQ(log_, (std::vector<std::string>{"found p9 p9-token Np9 7", "failure 'ZET-500'", "failure 'ZET-404'",
                                            R"(linked {"pendingChests":[]})", "failure 'ZET-400'"}));
  EXPECT_EQ(backend_.Aborts().size(), 0u);
}

TEST_F(SyncProviderTest, GameCenterReadsGcidFromTheDecodedTokenElseTheLocalId) {
  struct Case {
    std::string token, expected;
  };
  const std::vector<Case> cases = {
      {"%7B%22gcid%22%3A%22G%3A42%22%7D", "G:42"}, {R"({"gcid":"G:43"})", "G:43"}, {"not-json", "G:local"},
      {"%7B%22other%22%3A1%7D", "G:local"},        {R"({"gcid":5})", "G:local"},   {"%5B1%5D", "G:local"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SyncGameCenterProvider::GameCenterUserId(c.token, "G:local"), c.expected) << c.token;
  }
}

TEST_F(SyncProviderTest, GameCenterCountsTheRecoveryAccounts) {
  auto game_center = MakeGameCenter();
  struct Case {
    Json answer;
    std::string outcome;
  };
  const std::vector<Case> cases = {
      {{{"recoveryAccounts", Json::array({Account("a")})}}, "found a a-token Na 7"},
      {{{"recoveryAccounts", Json::array({Account("a"), Account("b")})}}, "two a,b"},
      {{{"recoveryAccounts", Json::array({Account("a"), Account("b"), Account("c")})}}, "failure ''"},
      {{{"recoveryAccounts", Json::array()}}, "failure ''"},
      {Json::object(), "failure ''"},
      {{{"recoveryAccounts", "a"}}, "failure ''"},
      {{{"recoveryAccounts", Json::array({"a"})}}, "failure 'ZET-500'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.dump());
    log_.clear();
    backend_.AnswerOnce(SyncGameCenterProvider::kCredentialsRoute, Reply::Success(c.answer));
    game_center->GetPlayer(Found(), Two(), Failed());
    backend_.Deliver();
    EXPECT_EQ(log_, std::vector<std::string>{c.outcome});
  }
}

TEST_F(SyncProviderTest, GameCenterWithAnEmptyTokenFailsWithGC400AndSendsNothing) {
  auto game_center = MakeGameCenter();
  gc_platform_->token = "";
  const size_t asked = backend_.AskedRequests().size();
  game_center->GetPlayer(Found(), Two(), Failed());
  game_center->SyncPlayer("", true, Linked(), Failed());
  EXPECT_EQ(log_, (std::vector<std::string>{"failure 'GC-400'", "failure 'GC-400'"}));
  EXPECT_EQ(backend_.AskedRequests().size(), asked);
}

TEST_F(SyncProviderTest, GameCenterLoginAndInitializeGoThroughItsWrapper) {
  auto game_center = MakeGameCenter();
  game_center->Initialize();
  EXPECT_EQ(gc_platform_->silent_logins, 1);
  game_center->Login(Logs("success"), Logs("failure"), Logs("cancel"));
  game_center->Login(Logs("success"), Logs("failure"), Logs("cancel"));
  gc_user_->AnswerAuthentication(true);
  gc_user_->AnswerAuthentication(false);
  EXPECT_EQ(log_, (std::vector<std::string>{"success", "failure"}));
}

TEST_F(SyncProviderTest, ThisPlatformsGameCenterWrapperHasNoUserAndNothingAnswers) {
  SyncGameCenterProvider game_center(backend_.Queue(), backend_.Login().Runtime());
  EXPECT_FALSE(game_center.IsLogged());
  EXPECT_EQ(game_center.GetLoggedId(), "");
  EXPECT_EQ(game_center.GetUserName(), "");
  const size_t asked = backend_.AskedRequests().size();
  game_center.Login(Logs("success"), Logs("failure"), Logs("cancel"));
  game_center.GetPlayer(Found(), Two(), Failed());
  game_center.SyncPlayer("", true, Linked(), Failed());
  game_center.Initialize();
  backend_.Deliver();
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(backend_.AskedRequests().size(), asked);
}

TEST_F(SyncProviderTest, AppleIdKeepsItsCallbacksAndCallsNone) {
  SyncAppleIdProvider apple(backend_.Queue(), *caches_.PlayerCache, backend_.Login().Runtime(), backend_.World());
  const size_t asked = backend_.AskedRequests().size();
  apple.Initialize();
  apple.Login(Logs("success"), Logs("failure"), Logs("cancel"), true);
  apple.GetPlayer(Found(), Two(), Failed());
  apple.SyncPlayer("", true, Linked(), Failed());
  backend_.RunFor(1.0f);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(backend_.AskedRequests().size(), asked);
}

}  // namespace
}  // namespace metagame
