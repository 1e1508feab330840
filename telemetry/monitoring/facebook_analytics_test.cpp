/*
 * Checks when activations and data-use options reach the SDK, with a scripted consent status and
 * an initialisation that finishes only when the test calls CompleteInit.
 */
#include "telemetry/monitoring/facebook_analytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/native/app_events_sdk.h"
#include "platform/native/consent_library.h"

namespace telemetry {
namespace {

using Options = std::vector<std::vector<std::string>>;

class FacebookAnalyticsTest : public ::testing::Test {
 protected:
  FacebookAnalyticsTest() {
    native::InstallAppEventsSdk(world_, sdk_);
    native::InstallConsentLibrary(world_, consent_);
  }
  engine::World world_;
  std::shared_ptr<native::DesktopAppEventsSdk> sdk_ = std::make_shared<native::DesktopAppEventsSdk>();
  std::shared_ptr<native::ScriptedConsentLibrary> consent_ = std::make_shared<native::ScriptedConsentLibrary>();
};

TEST_F(FacebookAnalyticsTest, AResumeBeforeTheSdkIsReadySendsNothingAndTheEndOfInitSendsOne) {
  consent_->status = 1;
  FacebookAnalytics facebook(world_);
  int completions = 0;
  facebook.Init([&] { ++completions; });
  // Initialisation is still pending, so this resume must be dropped, not queued: the count after
  // CompleteInit is 1, not 2.
  facebook.Resume();
  EXPECT_EQ(sdk_->activations, 0);
  sdk_->CompleteInit();
  EXPECT_EQ(sdk_->activations, 1);
  EXPECT_EQ(completions, 1);
  // The outer list holds one entry per options call; here that is a single call with an empty
  // list, meaning no limit.
  EXPECT_EQ(sdk_->data_processing_options, (Options{{}}));
  facebook.Resume();
  facebook.Resume();
  EXPECT_EQ(sdk_->activations, 3);
  // Consent has not changed, so the two resumes raise the activations from 1 to 3 but add no
  // options call.
  EXPECT_EQ(sdk_->data_processing_options.size(), 1u);
}

TEST_F(FacebookAnalyticsTest, DataUseIsLimitedUntilConsentIsGiven) {
  // Unknown and not granted must both start out limited.
  for (const int32_t status : {0, 3}) {
    engine::World world;
    auto sdk = std::make_shared<native::DesktopAppEventsSdk>();
    auto consent = std::make_shared<native::ScriptedConsentLibrary>();
    native::InstallAppEventsSdk(world, sdk);
    native::InstallConsentLibrary(world, consent);
    consent->status = status;
    FacebookAnalytics facebook(world);
    // Also covers an empty completion, which the callback has to skip.
    facebook.Init(nullptr);
    sdk->CompleteInit();
    EXPECT_EQ(sdk->data_processing_options, (Options{{"LDU"}})) << status;
    consent->status = 1;
    facebook.Resume();
    EXPECT_EQ(sdk->data_processing_options, (Options{{"LDU"}, {}})) << status;
  }
}

}  // namespace
}  // namespace telemetry
