/*
 * Runs the Facebook provider against a desktop SDK double whose login state and answers the tests
 * set by hand. A test starts a login or a friends request, then calls AnswerLogin or AnswerGraph
 * to deliver the reply, and checks the callback together with the user's id or friends list. The
 * double also records the permissions and queries it was asked for, which shows whether a request
 * was made at all.
 */
#include "services/facebook_social_platform.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/world.h"
#include "platform/native/social_login_sdk.h"

namespace services {
namespace {

const native::SocialAccessToken kToken{"fb-token-secret", "1"};

class FacebookSocialPlatformTest : public ::testing::Test {
 protected:
  FacebookSocialPlatformTest() { native::InstallSocialLoginSdk(world, sdk); }

  // The cast gives the tests SetId and RequestFriends on the concrete user.
  FacebookLocalUser& User() { return static_cast<FacebookLocalUser&>(*platform->localUser()); }

  engine::World world;
  std::shared_ptr<native::DesktopSocialLoginSdk> sdk = std::make_shared<native::DesktopSocialLoginSdk>();
  // This initialiser runs before the constructor body, so it installs the SDK itself: the local
  // user queries it while the platform is being built.
  std::unique_ptr<FacebookSocialPlatform> platform = [this] {
    native::InstallSocialLoginSdk(world, sdk);
    return std::make_unique<FacebookSocialPlatform>(world);
  }();
};

TEST_F(FacebookSocialPlatformTest, EveryLoginOutcomeReachesTheCallback) {
  // One row per branch of OnLogin; logs_in decides whether the answer comes with a token.
  struct Row {
    const char* name;
    std::optional<native::SocialLoginResult> result;
    bool logs_in;
    bool success;
    const char* message;
  };
  // clang-format off
  const Row rows[] = {
      {"logged in", native::SocialLoginResult{"", false, "{}"}, true, true, "authenticated"},
      {"no result", std::nullopt, false, false, "error"},
      {"error text", native::SocialLoginResult{"network down", false, "{}"}, false, false, "network down"},
      {"cancelled", native::SocialLoginResult{"", true, "{}"}, false, false, "cancelled"},
      {"empty result", native::SocialLoginResult{"", false, ""}, false, false, "cancelled"},
      {"fits no branch", native::SocialLoginResult{"", false, "{}"}, false, false, "not logged in"},
  };
  // clang-format on
  for (const Row& row : rows) {
    // The first row logs in. If its token stayed, the next Authenticate would reply "already
    // authenticated" without asking the SDK.
    sdk->token.reset();
    User().SetId("");
    // Being optional, it tells a callback that never ran from one that reported a failure.
    std::optional<std::pair<bool, std::string>> outcome;
    User().Authenticate([&outcome](bool success, const std::string& message) { outcome.emplace(success, message); });
    ASSERT_EQ(sdk->login_permissions.back(), (std::vector<std::string>{"public_profile", "email"})) << row.name;
    sdk->AnswerLogin(row.result, row.logs_in ? std::optional(kToken) : std::nullopt);
    ASSERT_TRUE(outcome) << row.name;
    EXPECT_EQ(outcome->first, row.success) << row.name;
    EXPECT_EQ(outcome->second, row.message) << row.name;
    EXPECT_EQ(User().id(), row.logs_in ? "1" : "") << row.name;
  }
}

TEST_F(FacebookSocialPlatformTest, AnAlreadyLoggedInUserTakesTheTokensIdWithoutALogin) {
  sdk->token = kToken;
  // The fixture's platform was built while no token existed, so a second one is needed to see the
  // id taken at construction.
  FacebookSocialPlatform fresh(world);
  EXPECT_EQ(fresh.localUser()->id(), "1") << "taken at construction";
  EXPECT_TRUE(fresh.localUser()->authenticated());
  bool success = false;
  fresh.localUser()->Authenticate([&success](bool value) { success = value; });
  EXPECT_TRUE(success);
  // No recorded permissions means that no login was requested.
  EXPECT_TRUE(sdk->login_permissions.empty());

  std::string token;
  fresh.RequestToken([&token](const std::string& value) { token = value; });
  EXPECT_EQ(token, "fb-token-secret");
}

TEST_F(FacebookSocialPlatformTest, FriendsAreTheLocalUserThenEveryEntryMarkedByItsId) {
  User().SetId("1");
  User().SetUserName("Me");
  bool loaded = false;
  User().LoadFriends([&loaded](bool success) { loaded = success; });
  EXPECT_EQ(sdk->graph_queries.back(), "me/friends?limit=1000");
  // The answer mixes the user's own id, a numeric id and an entry that is no object. The own
  // profile, Ann and Bob make three; "junk" is skipped.
  sdk->AnswerGraph({"", R"({"data": [{"id": "1", "name": "Ann"}, {"id": 2, "name": "Bob"}, "junk"]})"});
  ASSERT_TRUE(loaded);
  const engine::UserProfiles friends = User().friends();
  ASSERT_EQ(friends.size(), 3u);
  EXPECT_EQ(friends[0]->id(), "1");
  EXPECT_EQ(friends[0]->userName(), "Me");
  EXPECT_FALSE(friends[0]->isFriend());
  EXPECT_EQ(friends[1]->userName(), "Ann");
  // Ann's entry carries the local user's id "1", so she is not marked as a friend.
  EXPECT_FALSE(friends[1]->isFriend());
  // The numeric id 2 is read as the text "2".
  EXPECT_EQ(friends[2]->id(), "2");
  EXPECT_TRUE(friends[2]->isFriend());
}

TEST_F(FacebookSocialPlatformTest, AFailedFriendsAnswerLeavesOnlyTheLocalUser) {
  User().SetId("1");
  // In turn: an SDK error beside usable data, an error object, text that is not JSON, and an
  // object without "data".
  const native::SocialGraphResult rows[] = {
      {"timeout", R"({"data": []})"},
      {"", R"({"error": {"code": 190}})"},
      {"", "not json"},
      {"", R"({"paging": {}})"},
  };
  for (const auto& row : rows) {
    std::optional<bool> loaded;
    User().RequestFriends("me/friends", [&loaded](bool success) { loaded = success; });
    sdk->AnswerGraph(row);
    // An empty optional is not equal to false, so this also fails if the callback never ran.
    EXPECT_EQ(loaded, false) << row.raw_result;
    // Each request resets the list, so the size stays 1 through all four rows.
    EXPECT_EQ(User().friends().size(), 1u) << row.raw_result;
  }
}

// Operations that are not offered raise even when given empty callbacks, so a caller cannot
// mistake them for calls that did nothing.
TEST_F(FacebookSocialPlatformTest, OperationsTheProviderDoesNotOfferRaise) {
  EXPECT_THROW(platform->ShowAchievementsUI(), engine::NotImplementedError);
  EXPECT_THROW(platform->ReportScore(1, "board", {}), engine::NotImplementedError);
  EXPECT_THROW(platform->LoadFriends(User(), {}), engine::NotImplementedError);
  EXPECT_THROW(User().underage(), engine::NotSupportedError);
  EXPECT_THROW(User().state(), engine::NotImplementedError);
}

}  // namespace
}  // namespace services
