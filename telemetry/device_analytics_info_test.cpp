/*
 * Checks the keys, their order and selected values of the device-information providers against a
 * world whose facts, quality level and memory probe the tests control. The fixture builds the
 * provider through the factory, so most tests exercise the Android layer over the plain one. The
 * last test covers the empty and the forwarding provider without the fixture.
 */
#include "telemetry/device_analytics_info.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/quality_settings.h"
#include "platform/engine/world.h"

namespace telemetry {
namespace {

// clang-format off
const std::vector<std::string> kSettingsKeys = {
    "operatingSystem", "systemMemorySize", "processorCount", "processorFrequency", "processorType",
    "supportsInstancing", "supportsShadows", "graphicsDeviceName", "graphicsDeviceType", "graphicsDeviceVendor",
    "graphicsDeviceVersion", "graphicsMemorySize", "graphicsMultiThreaded", "graphicsShaderLevel", "maxTextureSize",
    "maxCubemapSize", "supports2DArrayTextures", "supports3DRenderTextures", "supports3DTextures",
    "supportedRenderTargetCount", "supportsComputeShaders", "supportsCubemapArrayTextures",
    "supportsSeparatedRenderTargetsBlend", "supportsSetConstantBuffer", "quality", "supportedTextureFormat",
    "supportedRenderTextureFormat"};
// Listed in the order in which the figures are appended, because the tests compare whole key
// vectors and a reordering fails them.
const std::vector<std::string> kFigureKeys = {
    "DalvikFreeMemory", "DalvikTotalMemory", "DalvikMaxMemory", "MemoryClass", "LargeMemoryClass",
    "SystemAvailableMemory", "SystemTotalMemory", "SystemMemoryThreshold", "SystemIsLowMemory", "NativeFreeMemory",
    "NativeAllocatedMemory", "NativeMemorySize"};
// clang-format on

std::vector<std::string> Keys(const AnalyticsObjectParameters& parameters) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : parameters) keys.push_back(key);
  return keys;
}

AnalyticsValue ValueOf(const AnalyticsObjectParameters& parameters, const std::string& key) {
  for (const auto& [name, value] : parameters) {
    if (name == key) return value;
  }
  // This records a failure without leaving the function, so a default value still has to be
  // returned. A std::get on it in the caller may then throw if it asks for another alternative.
  ADD_FAILURE() << "no " << key;
  return {};
}

// The provider member is already built when the constructor body sets the model and the probe.
// That works because both are looked up at each call and not when the provider is created.
class DeviceAnalyticsInfoTest : public ::testing::Test {
 protected:
  DeviceAnalyticsInfoTest() {
    engine::SystemInfo::Of(world).MutableFacts().deviceModel = "Pixel 9";
    // The probe captures the fixture and reads `available` and `low` when it runs, so a test
    // changes the next reading just by assigning to them.
    engine::SystemInfo::Of(world).SetMemoryProbe([this] {
      engine::MemoryFigures figures;
      figures.systemAvailableMemory = available;
      figures.systemIsLowMemory = low;
      return figures;
    });
  }

  // Declared before the provider, so it is built first and destroyed last; the provider keeps a
  // reference to it.
  engine::World world;
  int64_t available = 800'000'000;
  bool low = false;
  std::unique_ptr<IDeviceAnalyticsInfo> provider = DeviceAnalyticsFactory::CreateDeviceAnalyticsInfo(world);
};

TEST_F(DeviceAnalyticsInfoTest, SettingsThenModelAndMemoryInfoRepeatsTheSettings) {
  std::vector<std::string> settings = kSettingsKeys;
  settings.push_back("deviceModel");
  EXPECT_EQ(Keys(provider->GetDeviceSettings()), settings);
  EXPECT_EQ(std::get<std::string>(ValueOf(provider->GetDeviceSettings(), "deviceModel")), "Pixel 9");

  // Changed after the provider was built and used, so the 4 expected below proves that the level
  // is read anew.
  engine::QualitySettings::Of(world).SetQualityLevel(4, false);
  const AnalyticsObjectParameters info = provider->GetMemoryInfo();
  // Starts again from the plain keys: the memory information has no "deviceModel" between the
  // settings and the figures.
  std::vector<std::string> memory = kSettingsKeys;
  memory.insert(memory.end(), kFigureKeys.begin(), kFigureKeys.end());
  EXPECT_EQ(Keys(info), memory);
  EXPECT_EQ(std::get<int32_t>(ValueOf(info, "quality")), 4);
}

TEST_F(DeviceAnalyticsInfoTest, FiguresAreReadAtEveryCallAndAFailingProbeLeavesThemOut) {
  // std::get needs the exact alternative, so this also pins the figure as a 64-bit integer and,
  // further down, the quality level as a 32-bit one.
  EXPECT_EQ(std::get<int64_t>(ValueOf(provider->GetMemoryInfo(), "SystemAvailableMemory")), 800'000'000);
  available = 20'000'000;
  low = true;
  const AnalyticsObjectParameters later = provider->GetMemoryInfo();
  EXPECT_EQ(std::get<int64_t>(ValueOf(later, "SystemAvailableMemory")), 20'000'000);
  EXPECT_TRUE(std::get<bool>(ValueOf(later, "SystemIsLowMemory")));

  // A probe that throws must count as having no figures: the exception may not reach the caller,
  // and only the 27 settings remain.
  engine::SystemInfo::Of(world).SetMemoryProbe(
      []() -> std::optional<engine::MemoryFigures> { throw std::runtime_error("activity manager gone"); });
  EXPECT_EQ(Keys(provider->GetMemoryInfo()), kSettingsKeys);
}

TEST_F(DeviceAnalyticsInfoTest, FormatListsSkipObsoleteAndUnsupportedMembers) {
  engine::SystemFacts& facts = engine::SystemInfo::Of(world).MutableFacts();
  // Given out of order on purpose of the check: the text must come out ascending by value, so 3, 4
  // and 47 give "RGB24,RGBA32,ETC2_RGBA8", and 30 is dropped although it is listed as supported.
  facts.supportedTextureFormats = {4, 30, 47, 3};  // 30 is obsolete
  facts.supportedRenderTextureFormats = {};
  const AnalyticsObjectParameters settings = provider->GetDeviceSettings();
  EXPECT_EQ(std::get<std::string>(ValueOf(settings, "supportedTextureFormat")), "RGB24,RGBA32,ETC2_RGBA8");
  // With no supported format the key stays in the settings and its text is empty.
  EXPECT_EQ(std::get<std::string>(ValueOf(settings, "supportedRenderTextureFormat")), "");
  EXPECT_EQ(std::get<AnalyticsEnum>(ValueOf(settings, "graphicsDeviceType")).name, "Null");
}

TEST(NullAndForwardingDeviceAnalyticsInfo, AnswerEmptyOrTheInnerMaps) {
  NullDeviceAnalyticsInfo null_info;
  EXPECT_TRUE(null_info.GetDeviceSettings().empty());
  EXPECT_TRUE(null_info.GetMemoryInfo().empty());
  engine::World world;
  // Wraps the plain provider directly, so the settings lack "deviceModel" and the memory
  // information is empty.
  IOSDeviceAnalyticsInfo ios(std::make_unique<DeviceAnalyticsInfo>(world));
  EXPECT_EQ(Keys(ios.GetDeviceSettings()), kSettingsKeys);
  EXPECT_TRUE(ios.GetMemoryInfo().empty());
}

}  // namespace
}  // namespace telemetry
