/*
 * Checks the quality wrapper and the components that depend on it: the variant switcher, the
 * object disabler and the shader warmer. Each test gets a fresh world with fixed device facts, so
 * the level chosen from the settings asset is predictable. Tests set the level directly on the
 * engine when only its value matters, and through SetQuality when the change event has to reach
 * subscribers.
 */
#include "assets/arenas/quality_wrapper.h"

#include <gtest/gtest.h>

#include <memory>

#include "assets/arenas/quality_lod.h"
#include "assets/arenas/shader_variants_warmer.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/world.h"
#include "platform/native/monitoring_library.h"
#include "platform/native/os_build.h"
#include "services/quality_settings.h"
#include "services/remote_config_test_support.h"

namespace assets {
namespace {

// The device matches its industrial-design mapping (level 0); without it the default (1) applies.
constexpr const char* kQualityAsset = R"({"m_AndroidConfig": {"defaultQuality": 1,
    "deviceIndustrialDesignMapping": [{"Id": "google tokay", "Quality": 0}]}})";

class QualityWrapperTest : public ::testing::Test {
 protected:
  QualityWrapperTest() {
    native::InstallMonitoringLibrary(world, std::make_shared<native::DesktopMonitoringLibrary>());
    // The brand and device given here are the two words of the mapping's Id, "google tokay".
    native::InstallOsBuildFacts(world, {"Pixel 9", "google", "tokay", ""});
  }
  // Goes straight to the engine, so QualityChanged is not raised and enabled components do not
  // react.
  void SetLevel(int32_t level) { engine::QualitySettings::Of(world).SetQualityLevel(level, false); }

  engine::World world;
  // Declared after world because it is built from it.
  services::testing::ScriptedRemoteConfigService service{world};
};

TEST_F(QualityWrapperTest, QualityNamesClampToTheKnownTiers) {
  // clang-format off
  const struct { int32_t number; const char* name; } cases[] = {
    {-1, "low"}, {0, "low"}, {1, "medium"}, {2, "high"}, {7, "high"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(QualityWrapper::QualityName(c.number), c.name) << c.number;
  EXPECT_EQ(QualityWrapper::NumberOfQualities(), 3);
}

TEST_F(QualityWrapperTest, RemoteSwitchesStartAsDefaultsAndAreReplacedWhole) {
  // With the default configuration only level 2 meets the video requirement; the lowered
  // requirement of 1 below lets level 1 pass.
  for (int32_t level : {0, 1, 2}) {
    SetLevel(level);
    EXPECT_EQ(QualityWrapper::EnableVideo(world), level == 2) << level;
  }
  EXPECT_FALSE(QualityWrapper::ShouldDisableObject(world, 3));

  core::QualityConfiguration config;
  config.SetDisableArenaObjectsList({3, 9});
  config.SetEnableArenaVideoQualityRequirement(1);
  QualityWrapper::SetQualitySettingsConfig(world, config);
  SetLevel(1);
  EXPECT_TRUE(QualityWrapper::EnableVideo(world));
  EXPECT_TRUE(QualityWrapper::ShouldDisableObject(world, 9));
  EXPECT_FALSE(QualityWrapper::ShouldDisableObject(world, 4));

  // A default configuration drops the list {3, 9} entirely, so 9 is no longer disabled. Merging
  // would have kept it.
  QualityWrapper::SetQualitySettingsConfig(world, core::QualityConfiguration());
  EXPECT_FALSE(QualityWrapper::ShouldDisableObject(world, 9));
}

TEST_F(QualityWrapperTest, SetQualityStoresTheLevelAndAlwaysRaisesQualityChanged) {
  int raised = 0;
  auto sub = QualityWrapper::QualityChanged(world).Subscribe([&raised] { ++raised; });
  QualityWrapper::SetQuality(world, 1);
  EXPECT_EQ(QualityWrapper::Level(world), 1);
  EXPECT_EQ(services::QualitySettings::QualityLevel(world), 1);
  // The same level a second time still raises the event, which makes 2 in all.
  QualityWrapper::SetQuality(world, 1);
  EXPECT_EQ(raised, 2);
}

TEST_F(QualityWrapperTest, DisableIndustrialDesignChoosesAgainOnlyWhenThereIsAMapping) {
  QualityWrapper::DisableIndustrialDesign(world);  // no settings asset: nothing to clear
  EXPECT_EQ(engine::QualitySettings::Of(world).SetCount(), 0);

  services::ModuleResources::Of(world).SetText(services::QualitySettingsData::kTypeName, kQualityAsset);
  services::QualitySettings::Initialize(world);
  // The mapping matches the device and gives 0, which differs from the default of 1; the change to
  // 1 below thus shows that the mapping is gone.
  ASSERT_EQ(QualityWrapper::Level(world), 0);
  QualityWrapper::DisableIndustrialDesign(world);
  EXPECT_EQ(QualityWrapper::Level(world), 1);
  // The one further set expected at the end is SetLevel(2) itself. A new choice by the second
  // DisableIndustrialDesign would add another and move the level away from 2.
  const int sets = engine::QualitySettings::Of(world).SetCount();
  SetLevel(2);
  QualityWrapper::DisableIndustrialDesign(world);  // the list is empty now
  EXPECT_EQ(QualityWrapper::Level(world), 2);
  EXPECT_EQ(engine::QualitySettings::Of(world).SetCount(), sets + 1);
}

TEST_F(QualityWrapperTest, QualityLODShowsTheCurrentVariantWhileEnabled) {
  SetLevel(1);
  engine::GameObject* low = world.CreateGameObject("low");
  engine::GameObject* high = world.CreateGameObject("high");
  engine::GameObject* holder = world.CreateGameObject("lod");
  // Adding the component enables it at once, so the variants are already updated without a frame
  // being run.
  auto* lod = holder->AddComponent<QualityLOD>(low, nullptr, high);
  EXPECT_FALSE(low->ActiveSelf());  // no mid variant: none shown
  EXPECT_FALSE(high->ActiveSelf());

  QualityWrapper::SetQuality(world, 2);
  EXPECT_TRUE(high->ActiveSelf());
  QualityWrapper::SetQuality(world, 0);
  EXPECT_TRUE(low->ActiveSelf());
  EXPECT_FALSE(high->ActiveSelf());

  lod->SetEnabled(false);
  QualityWrapper::SetQuality(world, 2);
  EXPECT_TRUE(low->ActiveSelf());  // not followed while disabled
  // Enabling again reads the current level, so the change to 2 made while disabled is caught up
  // without a new event.
  lod->SetEnabled(true);
  EXPECT_TRUE(high->ActiveSelf());

  world.Destroy(high);
  // The frame lets the destruction take effect before the next change visits the variants.
  world.RunFrame(1.0f / 60.0f);
  QualityWrapper::SetQuality(world, 1);  // a destroyed variant is skipped
  // Level 1 has no variant here, so low is turned off and nothing takes its place.
  EXPECT_FALSE(low->ActiveSelf());
}

TEST_F(QualityWrapperTest, RemoteConfigObjectDisablerDecidesOnceAtStart) {
  core::QualityConfiguration config;
  config.SetDisableArenaObjectsList({5});
  QualityWrapper::SetQualitySettingsConfig(world, config);
  engine::GameObject* off = world.CreateGameObject("off");
  off->AddComponent<RemoteConfigObjectDisabler>(5);
  engine::GameObject* kept = world.CreateGameObject("kept");
  kept->AddComponent<RemoteConfigObjectDisabler>(6);
  // Start runs within this frame, so the configuration has to be in place before it.
  world.RunFrame(1.0f / 60.0f);
  EXPECT_FALSE(off->ActiveSelf());
  EXPECT_TRUE(kept->ActiveSelf());

  // The list now names 6 instead of 5, yet both objects keep their state because Start does not
  // run again.
  config.SetDisableArenaObjectsList({6});
  QualityWrapper::SetQualitySettingsConfig(world, config);
  world.RunFrame(1.0f / 60.0f);
  EXPECT_TRUE(kept->ActiveSelf());
  EXPECT_FALSE(off->ActiveSelf());
}

TEST_F(QualityWrapperTest, TheWarmerPreparesTheCollectionOfTheCurrentTier) {
  // The collections are given in the order High, Medium, Low, the order of the struct's fields.
  const ShaderVariantsWarmer warmer({engine::ShaderVariantCollection("dh"), engine::ShaderVariantCollection("dm"),
                                     engine::ShaderVariantCollection("dl")},
                                    {engine::ShaderVariantCollection("oh"), engine::ShaderVariantCollection("om"),
                                     engine::ShaderVariantCollection("ol")});
  // Levels 0, 1, 2 and 5 give dl, dm, dh and dl, since 5 takes the default case; the onboarding
  // call at level 1 then adds om.
  for (int32_t level : {0, 1, 2, 5}) {
    SetLevel(level);
    warmer.PrepareDefault(world);
  }
  SetLevel(1);
  warmer.PrepareOnboardingGameplay(world);
  EXPECT_EQ(engine::Resources::Of(world).WarmedUpCollections(),
            (std::vector<std::string>{"dl", "dm", "dh", "dl", "om"}));
}

}  // namespace
}  // namespace assets
