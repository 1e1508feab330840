#include "services/quality_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/quality_settings.h"
#include "platform/native/monitoring_library.h"
#include "platform/native/os_build.h"
#include "services/remote_config_test_support.h"

namespace services {
namespace {

constexpr const char* kAsset = R"({"m_AndroidConfig": {
    "defaultQuality": 1,
    "deviceModelMapping": [{"Id": "SM-A10", "Quality": 0}, {"Id": "Pixel 9", "Quality": 5}],
    "deviceIndustrialDesignMapping": [{"Id": "google tokay", "Quality": 4}, {"Id": "a10", "Quality": 3}],
    "graphicDeviceMapping": [{"Id": "Mali-G52", "Quality": 2}]}})";

class QualitySettingsTest : public ::testing::Test {
 protected:
  QualitySettingsTest() {
    native::InstallMonitoringLibrary(world, std::make_shared<native::DesktopMonitoringLibrary>());
    ModuleResources::Of(world).SetText(QualitySettingsData::kTypeName, kAsset);
  }
  int32_t LevelFor(native::OsBuildFacts facts) {
    native::InstallOsBuildFacts(world, std::move(facts));
    QualitySettings::UpdateQuality(world);
    return engine::QualitySettings::Of(world).GetQualityLevel();
  }

  engine::World world;
  testing::ScriptedRemoteConfigService service{world};
};

TEST_F(QualitySettingsTest, LevelComesFromTheFirstMatchingTableThenTheDefault) {
  struct Case {
    native::OsBuildFacts facts;
    int32_t level;
  };
  const Case cases[] = {
      {{"Pixel 9", "google", "tokay", ""}, 4},    // industrial design before model
      {{"SM-A10", "", "a10", ""}, 3},             // empty brand: the device alone
      {{"SM-A10", "samsung", "a10", ""}, 0},      // "samsung a10" is not listed; the model is
      {{"X", "", "", "Mali-G52"}, 2},             // graphics device last
      {{"X", "Google", "tokay", "mali-g52"}, 1},  // case-sensitive: nothing matches
  };
  for (const Case& c : cases) EXPECT_EQ(LevelFor(c.facts), c.level) << c.facts.model << " " << c.facts.device;
}

TEST_F(QualitySettingsTest, StoredChoiceWinsUntilAutoDetect) {
  native::InstallOsBuildFacts(world, {"Pixel 9", "google", "tokay", ""});
  QualitySettings::Initialize(world);
  EXPECT_EQ(engine::QualitySettings::Of(world).GetQualityLevel(), 4);
  QualitySettings::SetQualityLevel(world, 0);
  EXPECT_EQ(engine::QualitySettings::Of(world).GetQualityLevel(), 0);
  EXPECT_EQ(QualitySettings::QualityLevel(world), 0);

  world.RunFrame(0.016f);
  service.Answer(true, R"({"OrvoQualitySettings": {"defaultQuality": 5, "deviceIndustrialDesignMapping": []}})");
  EXPECT_EQ(engine::QualitySettings::Of(world).GetQualityLevel(), 0);
  QualitySettings::AutoDetectQualityLevel(world);
  // The remote record replaced the industrial-design table; the model table is the asset's.
  EXPECT_EQ(engine::QualitySettings::Of(world).GetQualityLevel(), 5);
}

TEST_F(QualitySettingsTest, RemoteChangeAppliesAndAnUnchangedLevelIsNotSetAgain) {
  native::InstallOsBuildFacts(world, {"Unknown", "", "", ""});
  QualitySettings::Initialize(world);
  QualitySettings::Initialize(world);
  engine::QualitySettings& engine_quality = engine::QualitySettings::Of(world);
  EXPECT_EQ(engine_quality.GetQualityLevel(), 1);
  const int sets = engine_quality.SetCount();
  EXPECT_TRUE(engine_quality.LastAppliedExpensive());

  world.RunFrame(0.016f);
  service.Answer(true, R"({"Other": 1})");
  EXPECT_EQ(engine_quality.SetCount(), sets);
  EXPECT_FALSE(world.GetConsole().Contains(engine::LogType::kLog, "Quality changed via remote config."));

  RemoteConfig::Instance(world)->Download();
  service.Answer(true, R"({"OrvoQualitySettings": {"defaultQuality": 3}})");
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kLog, "Quality changed via remote config."));
  EXPECT_EQ(engine_quality.GetQualityLevel(), 3);
  EXPECT_EQ(engine_quality.SetCount(), sets + 1);

  world.GetConsole().Clear();
  QualitySettings::UpdateQuality(world);
  EXPECT_EQ(engine_quality.SetCount(), sets + 1);
  EXPECT_FALSE(world.GetConsole().Contains(engine::LogType::kLog, "Quality set to"));
}

}  // namespace
}  // namespace services
