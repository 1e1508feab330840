/*
 * Checks the build record at two levels: the first two tests call ParseBuildInfo on plain text,
 * while the others build a world and read through the static accessors, which create the module
 * object and so load the resource on first use. Because that load happens once, these tests put
 * the resource text or the assets folder in place before the first accessor call. In the two-start
 * test a preferences file carries the build number from one world to the next.
 */
#include "services/framework/build_info.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "services/framework/module_resources.h"

namespace services {
namespace {

// Mixes the awkward cases into one text: a second colon inside a value, padding around 4567,
// booleans in different letter case, a blank line, a line without a colon, an unknown key and a
// carriage return at the end.
constexpr const char* kResource =
    "[BuildInfo]\n"
    "AppVersion: 1.2.3:rc1\n"
    "BuildNumber:   4567  \n"
    "BuildDate: 2026-12-01\n"
    "IsRetail: true\n"
    "IsDevelopmentBuild: FALSE\n"
    "CompanyName: Orvo\n"
    "ProductName: DuelPitch\n"
    "\n"
    "a line without a colon\n"
    "Unknown: skipped\n"
    "iPhoneBundleIdentifier: com.example.duelpitch\r\n";

TEST(BuildInfoData, ParsesTrimmedValuesSplitAtTheFirstColon) {
  const core::Parsed<BuildInfoData> parsed = ParseBuildInfo(kResource);
  ASSERT_TRUE(parsed) << parsed.Error();
  const BuildInfoData& data = *parsed;
  EXPECT_EQ(data.AppVersion, "1.2.3:rc1");
  EXPECT_EQ(data.BuildNumber, "4567");
  EXPECT_TRUE(data.IsRetail);
  EXPECT_FALSE(data.IsDevelopmentBuild);
  EXPECT_EQ(data.iPhoneBundleIdentifier, "com.example.duelpitch");
  // The output is canonical rather than a copy of the input: "true" becomes "True", and the
  // skipped lines are gone.
  EXPECT_EQ(data.ToString(),
            "[BuildInfo]\nAppVersion: 1.2.3:rc1\nBuildNumber: 4567\nBuildDate: 2026-12-01\nIsRetail: True\n"
            "IsDevelopmentBuild: False\nCompanyName: Orvo\nProductName: DuelPitch\n"
            "iPhoneBundleIdentifier: com.example.duelpitch");
}

TEST(BuildInfoData, RefusesAWrongHeaderOrABooleanThatIsNotBooleanText) {
  struct Case {
    const char* text;
    const char* error;
  };
  // clang-format off
  const Case cases[] = {
      {"",                                 "Not a BuildInfo"},
      {"[buildinfo]\nBuildNumber: 1",      "Not a BuildInfo"},
      {"BuildNumber: 1\n[BuildInfo]",      "Not a BuildInfo"},
      {"[BuildInfo]\nIsRetail: yes",       "not recognized as a valid Boolean"},
      {"[BuildInfo]\nIsDevelopmentBuild:", "not recognized as a valid Boolean"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // An empty value does not count as false: the last row has nothing after its colon and must be
    // refused.
    const core::Parsed<BuildInfoData> parsed = ParseBuildInfo(c.text);
    EXPECT_FALSE(parsed) << c.text;
    // Matched as a substring because the error for a boolean also names its key.
    EXPECT_NE(parsed.Error().find(c.error), std::string::npos) << c.text << " -> " << parsed.Error();
  }
}

TEST(BuildInfo, FirstStartSeesANewBuildAndTheSecondStartTheSame) {
  // The process id keeps test programs running side by side from sharing a file. The remove below
  // clears a leftover under the same name, which would spoil the first-start expectations.
  const std::filesystem::path preferences =
      std::filesystem::temp_directory_path() / ("build_info_test_" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(preferences);
  engine::WorldOptions options;
  options.preferences_file = preferences;
  {
    // The scope ends this world before the second one opens, so the number can reach the second
    // only through the preferences file.
    engine::World first(options);
    ModuleResources::Of(first).SetText("BuildInfo", kResource);
    EXPECT_EQ(BuildInfo::BuildNumber(first), "4567");
    EXPECT_EQ(BuildInfo::AppVersion(first), "1.2.3:rc1");
    // This is the number from before the current run, so it reads "" here although 4567 is kept
    // for the next start.
    EXPECT_EQ(BuildInfo::LastRunBuildNumber(first), "");
    EXPECT_TRUE(BuildInfo::HasBuildNumberChanged(first));
    EXPECT_TRUE(first.GetConsole().Contains(engine::LogType::kLog, "[BuildInfo]\nAppVersion: 1.2.3:rc1"));
    EXPECT_TRUE(first.GetConsole().Contains(engine::LogType::kLog, "Last run build number: "));
  }
  {
    engine::World second(options);
    ModuleResources::Of(second).SetText("BuildInfo", kResource);
    EXPECT_EQ(BuildInfo::LastRunBuildNumber(second), "4567");
    EXPECT_FALSE(BuildInfo::HasBuildNumberChanged(second));
  }
  std::filesystem::remove(preferences);
}

TEST(BuildInfo, MissingOrMalformedResourceLeavesNoRecordAndTheStoredNumberUntouched) {
  for (const char* text : {static_cast<const char*>(nullptr), "not a build info", "[BuildInfo]\nIsRetail: maybe"}) {
    engine::World world;
    // 99 is planted to show that a run without a record neither reports the stored number nor
    // overwrites it.
    world.GetPreferences().SetString(BuildInfo::kLastRunBuildNumberKey, "99");
    if (text) ModuleResources::Of(world).SetText("BuildInfo", text);
    EXPECT_EQ(BuildInfo::Data(world), nullptr);
    EXPECT_EQ(BuildInfo::BuildNumber(world), "");
    EXPECT_EQ(BuildInfo::AppVersion(world), "");
    EXPECT_FALSE(BuildInfo::HasBuildNumberChanged(world));
    EXPECT_EQ(BuildInfo::LastRunBuildNumber(world), "");
    EXPECT_EQ(world.GetPreferences().GetString(BuildInfo::kLastRunBuildNumberKey), "99");
    // An absent resource is no error, while a malformed one is logged once even though several
    // accessors ran.
    EXPECT_EQ(world.GetConsole().ErrorCount(), text ? 1u : 0u);
  }
}

TEST(BuildInfo, ResourceIsReadFromTheStreamingAssetsFolder) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("build_info_assets_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Resources");
  { std::ofstream(root / "Resources" / "BuildInfo.txt") << "[BuildInfo]\nBuildNumber: 12\n"; }
  engine::WorldOptions options;
  // No text is set in memory here, so the lookup goes on to Resources/BuildInfo.txt under this
  // root.
  options.streaming_assets = root;
  engine::World world(options);
  EXPECT_EQ(BuildInfo::BuildNumber(world), "12");
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace services
