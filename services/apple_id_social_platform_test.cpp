/*
 * Drives the sign-in platform with a desktop SDK whose answers the tests give by hand, and a
 * protected store in memory. A request stays open until AnswerLogin or AnswerCredentialState is
 * called, so a test can look at the waiting state before settling it. The fixture installs both
 * doubles in its world, and the platform under test is that world's shared instance.
 */
#include "services/apple_id_social_platform.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/world.h"
#include "platform/native/apple_sign_in_sdk.h"
#include "platform/native/protected_store.h"

namespace services {
namespace {

// User id, display name and token, in that order; the token text is distinctive so that it can be
// searched for in the log.
const native::AppleIdCredential kCredential{"apple-user-1", "Ann", "identity-token-secret"};

class AppleIdSocialPlatformTest : public ::testing::Test {
 protected:
  // Both are installed before any test first asks for the platform.
  AppleIdSocialPlatformTest() {
    native::InstallAppleSignInSdk(world, sdk);
    native::InstallProtectedStore(world, store);
  }

  AppleIdSocialPlatform& Platform() { return AppleIdSocialPlatform::Instance(world); }
  // Runs InternalAuthenticate; the outcome once answered.
  std::optional<std::pair<bool, std::string>>& Authenticate() {
    // Clears the previous outcome, so a value seen afterwards belongs to this request.
    outcome.reset();
    Platform().InternalAuthenticate([this](bool success, const std::string& text) { outcome.emplace(success, text); });
    return outcome;
  }
  // Relies on no user id being set: the request then goes straight to a login, which the answer
  // completes.
  void SignedIn() {
    Authenticate();
    sdk->AnswerLogin(kCredential);
  }
  bool Logged(const std::string& text) {
    for (const auto& entry : world.GetConsole().Entries()) {
      // Matches part of a message, so text embedded in a longer entry is found too.
      if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
  }

  engine::World world;
  std::shared_ptr<native::DesktopAppleSignInSdk> sdk = std::make_shared<native::DesktopAppleSignInSdk>();
  std::shared_ptr<native::MemoryProtectedStore> store = std::make_shared<native::MemoryProtectedStore>();
  std::optional<std::pair<bool, std::string>> outcome;
};

TEST_F(AppleIdSocialPlatformTest, ALoginTakesTheUserAndKeepsTheTokenInTheProtectedStoreOnly) {
  EXPECT_FALSE(Platform().LocalUser().authenticated());
  Authenticate();
  ASSERT_EQ(sdk->WaitingLogins(), 1u) << "no user: straight to the login";
  sdk->AnswerLogin(kCredential);
  ASSERT_TRUE(outcome);
  // The message of a successful login is the SDK's empty error text.
  EXPECT_EQ(*outcome, std::make_pair(true, std::string()));
  AppleIdLocalUser& user = Platform().LocalUser();
  EXPECT_EQ(user.id(), "apple-user-1");
  EXPECT_EQ(user.userName(), "Ann");
  EXPECT_EQ(user.Token(), "identity-token-secret");
  EXPECT_EQ(store->GetString("AppleIdToken"), "identity-token-secret");
  // The token must be absent from the plain preferences and, below, from the log.
  EXPECT_FALSE(world.GetPreferences().HasKey("AppleIdToken"));
  EXPECT_FALSE(Logged("identity-token-secret"));
}

TEST_F(AppleIdSocialPlatformTest, ARevokedCredentialClearsTheUserAndTheNextAuthenticationLogsInAgain) {
  SignedIn();
  std::optional<bool> valid;
  Platform().CheckAppleIdCredential([&valid](bool value) { valid = value; });
  EXPECT_EQ(sdk->state_queries.back(), "apple-user-1");
  sdk->AnswerCredentialState(native::AppleCredentialState::Revoked);
  // The check cleared the user id for the revoked state, so it answers false.
  EXPECT_EQ(valid, false);
  EXPECT_TRUE(
      world.GetConsole().Contains(engine::LogType::kError, "Apple ID User Credential not valid. State: Revoked"));
  EXPECT_FALSE(Platform().LocalUser().authenticated());
  Authenticate();
  // Without a user id the credential check is skipped and a new login waits at once.
  EXPECT_EQ(sdk->WaitingLogins(), 1u);
}

TEST_F(AppleIdSocialPlatformTest, AValidCredentialAnswersAlreadyAuthenticated) {
  SignedIn();
  Authenticate();
  sdk->AnswerCredentialState(native::AppleCredentialState::Authorized);
  EXPECT_EQ(outcome, std::make_pair(true, std::string("already authenticated")));
  // The login made by SignedIn has been answered, and the valid credential starts no other.
  EXPECT_EQ(sdk->WaitingLogins(), 0u);
}

TEST_F(AppleIdSocialPlatformTest, AFailedLoginIsLoggedClearsTheUserAndDeletesTheStoredToken) {
  SignedIn();
  // Removes the id but not the stored token, so the request below goes directly to a login and the
  // token is still there to be deleted.
  Platform().SetUserId(std::nullopt);
  std::optional<std::pair<bool, std::string>> result;
  // Made through the local user, because its wrapper deletes the stored token; the platform's
  // InternalAuthenticate alone does not.
  Platform().LocalUser().Authenticate(
      [&result](bool success, const std::string& text) { result.emplace(success, text); });
  sdk->AnswerLogin({}, "The user canceled the authorization");
  EXPECT_EQ(result, std::make_pair(false, std::string("The user canceled the authorization")));
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kError, "The user canceled the authorization"));
  EXPECT_EQ(store->GetString("AppleIdToken"), std::nullopt);
}

TEST_F(AppleIdSocialPlatformTest, TheTokenIsReadBackAfterARestartOnceAUserIdIsSet) {
  store->SetString("AppleIdToken", "stored-token");
  // A second world over the same store acts as the restart: its platform is a new instance that
  // holds neither id nor token.
  engine::World restarted;
  native::InstallProtectedStore(restarted, store);
  AppleIdSocialPlatform& platform = AppleIdSocialPlatform::Instance(restarted);
  // The token is in the store already, but without a user id Token does not look there.
  EXPECT_EQ(platform.LocalUser().Token(), "") << "no user id yet";
  platform.SetUserId("apple-user-1");
  EXPECT_EQ(platform.LocalUser().Token(), "stored-token");
}

TEST_F(AppleIdSocialPlatformTest, OnlyTheLocalUserAndAuthenticationAreOffered) {
  // The platform's own LoadFriends throws, while the local user's version below calls back with
  // false.
  EXPECT_THROW(Platform().LoadFriends(Platform().LocalUser(), {}), engine::NotImplementedError);
  bool friends = true;
  Platform().LocalUser().LoadFriends([&friends](bool value) { friends = value; });
  EXPECT_FALSE(friends);
}

}  // namespace
}  // namespace services
