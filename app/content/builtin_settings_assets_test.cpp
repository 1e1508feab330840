// The modules' settings assets the built-in content ships: each reads by its type name from the packed folder (the
// desktop's plain name), and none carries a key or credential.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/content/builtin_content.h"
#include "platform/engine/world.h"
#include "services/customer_support.h"
#include "services/framework/build_info.h"
#include "services/framework/module_data.h"
#include "services/quality_settings.h"
#include "services/remote_config.h"
#include "telemetry/monitoring/adjust.h"

namespace content {
namespace {

engine::WorldOptions BuiltinContent() {
  engine::WorldOptions options;
  options.streaming_assets = BuiltinContentFolder();
  return options;
}

TEST(BuiltinSettingsAssets, EachModuleReadsItsAssetAndNoneCarriesACredential) {
  engine::World world(BuiltinContent());
  const auto remote_config = services::ModuleData::Load<services::RemoteConfigData>(world);
  ASSERT_NE(remote_config, nullptr);
  // No address either: a deployment supplies all three, so the module as shipped is refused.
  EXPECT_EQ(remote_config->Access.productionUrl + remote_config->Access.productionUserName +
                remote_config->Access.productionPassword,
            "");
  EXPECT_STREQ(services::RemoteConfig::RefusalOf(remote_config->Access), "RemoteConfigData names no productionUrl");

  const auto attribution = services::ModuleData::Load<telemetry::AdjustData>(world);
  ASSERT_NE(attribution, nullptr);
  EXPECT_EQ(attribution->AndroidToken + attribution->iOSToken, "");

  const auto support = services::ModuleData::Load<services::CustomerSupportData>(world);
  ASSERT_NE(support, nullptr);
  EXPECT_EQ(support->SupportApiKey + support->SupportDomain, "");

  const auto quality = services::ModuleData::Load<services::QualitySettingsData>(world);
  ASSERT_NE(quality, nullptr);
  EXPECT_EQ(quality->GetConfig().defaultQuality, 1);
  EXPECT_EQ(world.GetConsole().WarningCount(), 0u);
}

TEST(BuiltinSettingsAssets, TheBuildInfoNamesTheVersionTheNumberAndTheDateOfTheBuild) {
  engine::World world(BuiltinContent());
  const services::BuildInfoData* build = services::BuildInfo::Data(world);
  ASSERT_NE(build, nullptr);
  EXPECT_THAT(build->AppVersion, ::testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
  // Digits: the remote-assets client reads the number as one.
  EXPECT_THAT(build->BuildNumber, ::testing::MatchesRegex("[0-9]+"));
  EXPECT_THAT(build->BuildDate, ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}"));
  EXPECT_EQ(build->ProductName, "DuelPitch");
  EXPECT_FALSE(build->iPhoneBundleIdentifier.empty());
  EXPECT_EQ(services::BuildInfo::BuildNumber(world), build->BuildNumber);
  EXPECT_EQ(world.GetConsole().ErrorCount(), 0u);
}

}  // namespace
}  // namespace content
