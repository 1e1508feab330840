/*
 * Puts support screens, ticket metadata and their analytics in front of an outside support SDK,
 * with its state kept per world. Initialize records the version and the Facebook id provider, then
 * installs the SDK if the settings allow it. The three screen calls share PrepareScreen, which
 * either sends the analytics event and lets the caller open the SDK screen, or diverts to the
 * browser page. Metadata from the game and from A/B tests merges into one list, and that whole
 * list goes to the SDK on each update.
 */
#include "services/customer_support.h"

#include <algorithm>
#include <optional>

#include "platform/engine/world.h"
#include "platform/native/url_opener.h"
#include "services/ab_tests.h"
#include "services/framework/player_profile.h"
#include "services/framework/text_parsing.h"
#include "telemetry/analytics_module/analytics.h"

namespace services {

namespace {

struct SupportStatics {
  // Kept as a function and called when a screen configuration is built, so an id that becomes
  // known after Initialize still reaches the ticket. It may be empty.
  std::function<std::string()> facebook_id_provider;
  // Empty until Initialize, which VersionAtLeast reads as 0 and so as below the needed version.
  std::string current_version;
  // Pairs in the order their keys were first added; AddIfMissing keeps the keys unique.
  native::SupportPairs extra_data;
};

SupportStatics& StaticsOf(engine::World& world) { return world.PerWorld<SupportStatics>(); }

void Log(engine::World& world, const std::string& message) { world.GetConsole().Log("[CustomerSupport] " + message); }

// "major.minor..." compared number by number; an unreadable version counts as 0.
bool VersionAtLeast(const std::string& version, const std::string& needed) {
  // Splits at the dots: "10.0" gives {10, 0}, and an empty text gives {0}.
  auto parts = [](const std::string& text) {
    std::vector<int64_t> numbers;
    size_t start = 0;
    // The bound is inclusive so that an empty text, or the empty text after a trailing dot, still
    // counts as a part. After the last part start is size + 1, which ends the loop.
    while (start <= text.size()) {
      // Without a further dot find gives npos, and min turns that into the end of the text.
      const size_t end = std::min(text.find('.', start), text.size());
      numbers.push_back(ParseIntegerText(std::string_view(text).substr(start, end - start)).value_or(0));
      start = end + 1;
    }
    return numbers;
  };
  std::vector<int64_t> have = parts(version);
  std::vector<int64_t> want = parts(needed);
  const size_t length = std::max(have.size(), want.size());
  // Vectors compare element by element and a shorter prefix counts as less, so without the padding
  // "10" would rank below "10.0". Padded, both are {10, 0}.
  have.resize(length, 0);
  want.resize(length, 0);
  // Numbers are compared, not text: "9.0" is below "10.0" because 9 < 10, although as text it
  // would sort after it.
  return have >= want;
}

bool VersionSupported(engine::World& world) {
  return VersionAtLeast(StaticsOf(world).current_version, CustomerSupport::kNeededVersion);
}

// A linear search over a list rather than a map, which keeps the pairs in insertion order. A key
// repeated within one incoming batch also keeps its first value.
void AddIfMissing(native::SupportPairs& pairs, const std::string& key, const std::string& value) {
  const bool present = std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == key; });
  if (!present) pairs.emplace_back(key, value);
}

// Below the needed version the support web site's FAQ page opens in the browser instead of the SDK's screens.
void OpenFaqPage(engine::World& world) {
  // Needs only the settings asset and nothing that Initialize stores, so the page can open before
  // Initialize has run.
  const CustomerSupportData* data = ModuleSettings<CustomerSupportData>::Data(world);
  // The site is the support domain's: without one there is no page to open.
  if (!data || data->SupportDomain.empty()) {
    world.GetConsole().LogWarning("[CustomerSupport] CustomerSupportData names no SupportDomain, no FAQ page opens");
    return;
  }
  native::UrlOpenerOf(world).OpenURL("https://" + data->SupportDomain + "/a/" + data->SupportAppName + "/?p=ios");
}

// The steps shared by the three screens; false when the screen must not open.
bool PrepareScreen(engine::World& world, const std::string& log_text, const std::string& event,
                   const std::string& placement) {
  // Logged before the version check, so the console shows the request even when no SDK screen
  // follows.
  Log(world, log_text);
  if (!VersionSupported(world)) {
    OpenFaqPage(world);
    return false;
  }
  // Sent only on the path where the caller goes on to open the SDK screen; the browser page is not
  // counted as a support screen.
  telemetry::Analytics::SendEvent(world, event, {{"placement", placement}});
  return true;
}

}  // namespace

// A string setting missing from the JSON comes out empty, which is what Initialize and OpenFaqPage
// test for. Only the log level has a default of its own.
CustomerSupportData CustomerSupportData::FromJson(const core::Json& object) {
  CustomerSupportData data;
  data.SupportApiKey = core::Get<std::string>(object, "SupportApiKey");
  data.SupportIOSAppId = core::Get<std::string>(object, "SupportIOSAppId");
  data.SupportAndroidAppId = core::Get<std::string>(object, "SupportAndroidAppId");
  data.SupportAppName = core::Get<std::string>(object, "SupportAppName");
  data.iOSLogLevel = core::GetWithDefault<int32_t>(object, "iOSLogLevel", 3);
  data.SupportDomain = core::Get<std::string>(object, "SupportDomain");
  return data;
}

void CustomerSupport::Initialize(engine::World& world, std::function<std::string()> facebook_id_provider) {
  SupportStatics& statics = StaticsOf(world);
  statics.facebook_id_provider = std::move(facebook_id_provider);
  // Must be set before VersionSupported is asked below, as that reads this field: {20, 0} against
  // the needed {10, 0} passes.
  statics.current_version = kInitializedVersion;
  const CustomerSupportData* data = ModuleSettings<CustomerSupportData>::Data(world);
  if (!data) {
    // A desktop or test build carries no settings asset: expected, so not an error.
    world.GetConsole().LogWarning("[CustomerSupport] No settings asset CustomerSupportData, the SDK is not installed");
    return;
  }
  // The built-in settings carry no key: a deployment's own settings name the service's key and domain.
  if (data->SupportApiKey.empty() || data->SupportDomain.empty()) {
    world.GetConsole().LogWarning(
        "[CustomerSupport] CustomerSupportData names no SupportApiKey or SupportDomain, the SDK is not installed");
    return;
  }
  if (!VersionSupported(world)) {
    Log(world, "Installation is not necessary below OS version 10");
    return;
  }
  // The SDK takes its options as text pairs, so the orientation constant 10 is passed as "10".
  native::SupportSdkOf(world).Install(data->SupportApiKey, data->SupportDomain, data->SupportAndroidAppId,
                                      {{"screenOrientation", std::to_string(kScreenOrientationFullSensor)}});
  Log(world, "Support SDK installed");
}

void CustomerSupport::Show(engine::World& world, const std::string& placement) {
  if (!PrepareScreen(world, "Will show FAQs", "ORVO_SHOW_PLAYER_SUPPORT", placement)) return;
  native::SupportSdkOf(world).ShowFAQs(CreateConfigMap(world));
}

void CustomerSupport::ShowFAQSection(engine::World& world, const std::string& placement,
                                     const std::string& section_id) {
  if (!PrepareScreen(world, "Will show FAQ Section", "ORVO_SHOW_PLAYER_SUPPORT_FAQ_SECTION", placement)) return;
  native::SupportSdkOf(world).ShowFAQSection(section_id, CreateConfigMap(world));
}

void CustomerSupport::ShowSingleFAQ(engine::World& world, const std::string& placement,
                                    const std::string& question_id) {
  if (!PrepareScreen(world, "Will show Single FAQ", "ORVO_SHOW_PLAYER_SUPPORT_SINGLE_FAQ", placement)) return;
  native::SupportSdkOf(world).ShowSingleFAQ(question_id, CreateConfigMap(world));
}

// Built anew for each screen, so the identifiers are those known at that moment. Without a
// Facebook id provider the field is still sent, with an empty value.
native::SupportScreenConfig CustomerSupport::CreateConfigMap(engine::World& world) {
  const SupportStatics& statics = StaticsOf(world);
  native::SupportScreenConfig config;
  config.options = {{"enableContactUs", "after_viewing_faqs"}};
  config.custom_issue_fields = {
      {"player_id", "sl", PlayerProfile::PlayerId(world)},
      {"facebook_id", "sl", statics.facebook_id_provider ? statics.facebook_id_provider() : ""},
      {"adid", "sl", telemetry::Analytics::AdId(world)},
      {"fiu", "sl", telemetry::Analytics::FirstInstallId(world)},
      {"activation_date", "sl", telemetry::Analytics::ActivationDate(world)},
  };
  return config;
}

void CustomerSupport::SetTicketExtraData(engine::World& world, const native::SupportPairs& extra_data) {
  // An empty batch returns before the SDK is called, so it causes no repeated hand-over of
  // unchanged metadata.
  if (extra_data.empty()) return;
  // Checked before anything is stored: pairs refused here are dropped, not kept for a later call.
  if (!VersionSupported(world)) {
    Log(world, "Not setting metadata on iOS smaller than 10");
    return;
  }
  SupportStatics& statics = StaticsOf(world);
  for (const auto& [key, value] : extra_data) AddIfMissing(statics.extra_data, key, value);
  // Passes the merged list rather than just the new pairs, so pairs from earlier calls and from
  // the A/B tests are included.
  native::SupportSdkOf(world).SetMetadata(statics.extra_data);
  Log(world, "Ticket extra data was set");
}

void CustomerSupport::UpdateSupportMetadata(engine::World& world, const std::string& /*message*/) {
  SupportStatics& statics = StaticsOf(world);
  const std::vector<ABTest::Test> tests = ABTest::GetTests(world);
  Log(world, "Adding " + std::to_string(tests.size()) + " ab tests to the ticket");
  for (const ABTest::Test& test : tests) {
    Log(world, "Abtest name: " + test.name);
    // The prefix sets test keys apart from the game's own. A test whose group changes later keeps
    // the group recorded first, since its key is already present.
    AddIfMissing(statics.extra_data, "abtest_" + test.name,
                 "group=" + test.group + " version=" + std::to_string(test.version));
  }
  native::SupportSdkOf(world).SetMetadata(statics.extra_data);
}

const native::SupportPairs& CustomerSupport::ExtraData(engine::World& world) { return StaticsOf(world).extra_data; }

}  // namespace services
