#pragma once

// CustomerSupport wraps the outside customer-support SDK: Initialize
// installs it with the app's keys (once per login), Show, ShowFAQSection and
// ShowSingleFAQ open its screens with analytics about where the player came
// from and the player's identifiers as custom issue fields, and the ticket
// metadata collects extra data from the game and the player's A/B tests.
// The metadata lives for the world and only grows: a key keeps its first
// value. The SDK's keys come from the settings asset "CustomerSupportData"
// and are never logged; without a key or a domain there (the built-in
// asset names neither) the SDK is not installed, with a warning. Before Initialize the OS version is unknown and
// counts as too old: no metadata is set, and the screens open the support web site's FAQ page for the app in the
// browser instead ("https://<SupportDomain>/a/<SupportAppName>/?p=ios"; nothing without a domain).
// Every line is written to the console as "[CustomerSupport] <message>".
// Per world; frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "platform/native/support_sdk.h"
#include "services/framework/module_data.h"

namespace engine {
class World;
}

namespace services {

struct CustomerSupportData : ModuleData {
  static constexpr const char* kTypeName = "CustomerSupportData";
  std::string SupportApiKey;
  std::string SupportIOSAppId;
  std::string SupportAndroidAppId;
  std::string SupportAppName;
  int32_t iOSLogLevel = 3;
  // The maker's support domain: a deployment setting.
  std::string SupportDomain;
  static CustomerSupportData FromJson(const core::Json& object);
};

class CustomerSupport {
 public:
  static constexpr const char* kNeededVersion = "10.0";
  static constexpr const char* kInitializedVersion = "20.0";
  static constexpr int32_t kScreenOrientationFullSensor = 10;

  static void Initialize(engine::World& world, std::function<std::string()> facebook_id_provider);
  static void Show(engine::World& world, const std::string& placement);
  static void ShowFAQSection(engine::World& world, const std::string& placement, const std::string& section_id);
  static void ShowSingleFAQ(engine::World& world, const std::string& placement, const std::string& question_id);
  // Adds the pairs whose key is not present yet and hands the whole metadata to the SDK.
  static void SetTicketExtraData(engine::World& world, const native::SupportPairs& extra_data);
  // Adds "abtest_<name>" = "group=<group> version=<version>" for each current test. `message` is unused.
  static void UpdateSupportMetadata(engine::World& world, const std::string& message);
  // The screen configuration: the contact option and the player's identifiers.
  static native::SupportScreenConfig CreateConfigMap(engine::World& world);
  static const native::SupportPairs& ExtraData(engine::World& world);
};

}  // namespace services
