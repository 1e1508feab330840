/*
 * Drives the provider through a desktop SDK whose answers the test supplies. The fixture's SignIn
 * turns the three callbacks into one word, so a test can compare outcomes directly. The SDK's list
 * of calls shows what the provider asked for and in which order.
 */
#include "services/google_play_social_platform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/world.h"

namespace services {
namespace {

class GooglePlaySocialPlatformTest : public ::testing::Test {
 protected:
  GooglePlaySocialPlatformTest() { native::InstallGamesServicesSdk(world, sdk); }

  // Signs in and answers with `succeeded` and `message`; the outcome's name.
  std::string SignIn(bool succeeded, const std::string& message, bool silent = false) {
    // Stays "none" when no callback runs.
    std::string outcome = "none";
    platform->SignIn([&outcome] { outcome = "success"; }, [&outcome] { outcome = "failure"; },
                     [&outcome] { outcome = "cancel"; }, silent);
    // The callbacks hold outcome by reference, so the answer has to come before this function
    // returns.
    sdk->AnswerAuthentication(succeeded, message);
    return outcome;
  }

  engine::World world;
  std::shared_ptr<native::DesktopGamesServicesSdk> sdk = std::make_shared<native::DesktopGamesServicesSdk>();
  // The provider takes its user from the world's SDK while it is constructed, so the SDK is
  // installed here first; the constructor body above runs only after all members are built. world
  // and sdk must stay declared before this member.
  std::unique_ptr<GooglePlaySocialPlatform> platform = [this] {
    native::InstallGamesServicesSdk(world, sdk);
    return std::make_unique<GooglePlaySocialPlatform>(world);
  }();
};

TEST_F(GooglePlaySocialPlatformTest, ASignInOutcomeIsSuccessCancelOrFailureByTheMessage) {
  EXPECT_EQ(SignIn(true, ""), "success");
  sdk->SignOut();
  EXPECT_EQ(SignIn(false, "Sign-in canceled by user"), "cancel");
  EXPECT_EQ(SignIn(false, "Sign-in cancelled by user"), "failure") << "two l: not the SDK's word";
  EXPECT_EQ(SignIn(false, "network error"), "failure");
  EXPECT_EQ(SignIn(false, "", true), "failure");
  EXPECT_EQ(sdk->calls.back(), "silent");
}

TEST_F(GooglePlaySocialPlatformTest, SigningInWhileSignedInSignsOutFirst) {
  EXPECT_EQ(SignIn(true, ""), "success");
  ASSERT_TRUE(platform->localUser()->authenticated());
  // Drops the record of the first sign-in, so that the list below shows the second one alone.
  sdk->calls.clear();
  EXPECT_EQ(SignIn(true, ""), "success");
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"signout", "interactive"}));
}

TEST_F(GooglePlaySocialPlatformTest, TheUserGivesItsMailAndTheSdkItsIdToken) {
  sdk->email = "player@example.com";
  sdk->id_token = "id-token-secret";
  EXPECT_EQ(platform->Email(), "") << "signed out";
  SignIn(true, "");
  EXPECT_EQ(platform->Email(), "player@example.com");
  EXPECT_EQ(platform->User(), platform->localUser());
  std::string token;
  platform->RequestToken([&token](const std::string& value) { token = value; });
  EXPECT_EQ(token, "id-token-secret");
  EXPECT_THROW(platform->ShowLeaderboardUI(), engine::NotImplementedError);
}

}  // namespace
}  // namespace services
