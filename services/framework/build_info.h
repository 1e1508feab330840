#pragma once

// BuildInfo is the module that knows the running build: its record is read
// from the text resource "BuildInfo" written by the build, and it remembers
// the build number of the previous run in the preferences. The record is
// read once, when the module's object is created (on first use); a missing
// or malformed resource leaves no record, so BuildNumber and AppVersion read
// "" and HasBuildNumberChanged false. Frame-loop only.
//
// The resource: a first line exactly "[BuildInfo]", then lines "Key: value"
// (key before the first colon, compared exactly; value trimmed); lines
// without a colon and unknown keys are skipped; booleans are "True" or
// "False" in any case.

#include <optional>
#include <string>
#include <string_view>

#include "core/base/parsed.h"
#include "services/framework/singleton.h"

namespace services {

struct BuildInfoData {
  std::string AppVersion;
  std::string BuildNumber;
  std::string BuildDate;
  bool IsRetail = false;
  bool IsDevelopmentBuild = false;
  std::string CompanyName;
  std::string ProductName;
  std::string iPhoneBundleIdentifier;

  // "[BuildInfo]" then "Key: value" per member in resource-key order, booleans "True"/"False",
  // lines joined by "\n".
  std::string ToString() const;
};

// The record of `text`, or the error: "Not a BuildInfo" for a wrong first line, a parse error
// naming the key for a boolean that is not boolean text.
core::Parsed<BuildInfoData> ParseBuildInfo(std::string_view text);

class BuildInfo final : public AutoCreateManager<BuildInfo> {
 public:
  static constexpr const char* kFullTypeName = "Orvo.Core.BuildInfo";
  static constexpr const char* kBuildInfoDataFileName = "BuildInfo";
  static constexpr const char* kLastRunBuildNumberKey = "LastRunBuildNumber";

  // The record, or null (creates the module object on first use).
  static const BuildInfoData* Data(engine::World& world);
  static std::string BuildNumber(engine::World& world);
  static std::string AppVersion(engine::World& world);
  // The build number stored by the previous run (creates the module object on first use); "" when
  // none or when there is no record.
  static std::string LastRunBuildNumber(engine::World& world);
  // A record exists and its build number differs from the previous run's.
  static bool HasBuildNumberChanged(engine::World& world);

 protected:
  void Awake() override;

 private:
  struct Statics {
    std::string last_run_build_number;
  };
  std::optional<BuildInfoData> data_;
};

}  // namespace services
