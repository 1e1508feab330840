/*
 * Reads the build's description from a text resource and tells whether the build number differs
 * from that of the previous run. BuildInfo::Awake does the work once: load, parse, log, remember
 * the stored build number, then overwrite it with the current one. The static queries go through
 * Instance first, so their answers rest on what Awake left behind.
 */
#include "services/framework/build_info.h"

#include <utility>

#include "services/framework/module_resources.h"
#include "services/framework/text_parsing.h"

namespace services {

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

// Writes the layout that ParseBuildInfo reads, header first and no line break at the end. Keys are
// spelled out in both functions and have to change together.
std::string BuildInfoData::ToString() const {
  std::string out = "[BuildInfo]";
  const auto line = [&out](const char* key, const std::string& value) {
    out += "\n";
    out += key;
    out += ": ";
    out += value;
  };
  line("AppVersion", AppVersion);
  line("BuildNumber", BuildNumber);
  line("BuildDate", BuildDate);
  line("IsRetail", BoolText(IsRetail));
  line("IsDevelopmentBuild", BoolText(IsDevelopmentBuild));
  line("CompanyName", CompanyName);
  line("ProductName", ProductName);
  line("iPhoneBundleIdentifier", iPhoneBundleIdentifier);
  return out;
}

// Unknown keys and lines without a colon are skipped, absent keys keep their defaults, and the
// last of duplicate keys wins. A wrong header or an unreadable flag fails the whole text.
core::Parsed<BuildInfoData> ParseBuildInfo(std::string_view text) {
  using Result = core::Parsed<BuildInfoData>;
  BuildInfoData data;
  bool first = true;
  // The test of first lets an empty text through once, so that it fails on the header instead of
  // returning default data.
  while (!text.empty() || first) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Accepts Windows line ends; otherwise the exact comparison with the header would fail.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      if (line != "[BuildInfo]") return Result::Failure("Not a BuildInfo");
      first = false;
      continue;
    }
    // Splits at the first colon, so a value may contain more: "BuildDate: 12:30" gives "12:30".
    // The key is not trimmed and has to start the line.
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, colon);
    const std::string value(TrimText(line.substr(colon + 1)));
    const auto flag = [&](bool& member) {
      const std::optional<bool> parsed = ParseBooleanText(value);
      if (!parsed) return false;
      member = *parsed;
      return true;
    };
    if (key == "AppVersion") {
      data.AppVersion = value;
    } else if (key == "BuildNumber") {
      data.BuildNumber = value;
    } else if (key == "BuildDate") {
      data.BuildDate = value;
    } else if (key == "IsRetail" || key == "IsDevelopmentBuild") {
      if (!flag(key == "IsRetail" ? data.IsRetail : data.IsDevelopmentBuild)) {
        return Result::Failure("String '" + value + "' was not recognized as a valid Boolean (" + std::string(key) +
                               ")");
      }
    } else if (key == "CompanyName") {
      data.CompanyName = value;
    } else if (key == "ProductName") {
      data.ProductName = value;
    } else if (key == "iPhoneBundleIdentifier") {
      data.iPhoneBundleIdentifier = value;
    }
  }
  return data;
}

void BuildInfo::Awake() {
  AutoCreateManager<BuildInfo>::Awake();
  engine::World& world = GetWorld();
  const std::optional<std::string> text = ModuleResources::Of(world).LoadText(world, kBuildInfoDataFileName, ".txt");
  // Here and after a parse failure data_ stays empty and the stored build number is left as it
  // was.
  if (!text) return;
  core::Parsed<BuildInfoData> parsed = ParseBuildInfo(*text);
  if (!parsed) {
    world.GetConsole().LogError(parsed.Error());
    return;
  }
  data_ = *std::move(parsed);
  world.GetConsole().Log(data_->ToString());
  engine::Preferences& preferences = world.GetPreferences();
  std::string& last_run = world.PerWorld<Statics>().last_run_build_number;
  // Has to come before the SetString below, or the build would be compared with itself. With "41"
  // stored and build "42", last_run becomes "41" and the preference "42"; the next start of build
  // 42 reports no change.
  last_run = preferences.GetString(kLastRunBuildNumberKey, "");
  world.GetConsole().Log("Last run build number: " + last_run);
  preferences.SetString(kLastRunBuildNumberKey, data_->BuildNumber);
  preferences.Save();
}

// Null without an instance or without parsed data. The pointer leads into the instance, so it must
// not be kept beyond the object's life.
const BuildInfoData* BuildInfo::Data(engine::World& world) {
  BuildInfo* instance = Instance(world);
  return instance && instance->data_ ? &*instance->data_ : nullptr;
}

std::string BuildInfo::BuildNumber(engine::World& world) {
  const BuildInfoData* data = Data(world);
  return data ? data->BuildNumber : "";
}

std::string BuildInfo::AppVersion(engine::World& world) {
  const BuildInfoData* data = Data(world);
  return data ? data->AppVersion : "";
}

std::string BuildInfo::LastRunBuildNumber(engine::World& world) {
  // Called for its effect: Awake must have filled the per-world value before it is read.
  Instance(world);
  return world.PerWorld<Statics>().last_run_build_number;
}

bool BuildInfo::HasBuildNumberChanged(engine::World& world) {
  const BuildInfoData* data = Data(world);
  // False when no data was loaded. On a first run the stored number is empty, so a non-empty build
  // number counts as changed.
  return data && data->BuildNumber != LastRunBuildNumber(world);
}

}  // namespace services
