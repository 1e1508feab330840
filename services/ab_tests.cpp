/*
 * Initialize fills the per-world Statics and subscribes ConfigUpdated to the config's update
 * event. Each update merges the document's tests into the stored list, saves it, reports the
 * trackable tests and rebuilds the query parameters. DefaultSerializer looks up the second saver
 * in Statics on each save and clear, so one registered later is picked up without rewiring.
 * GetTests, DisableSpecificTest and UpdateRemoteConfig do nothing useful before Initialize but
 * return quietly.
 */
#include "services/ab_tests.h"

#include <algorithm>

#include "platform/encoding/base64.h"
#include "platform/engine/world.h"
#include "services/remote_config.h"
#include "telemetry/analytics_module/analytics.h"

namespace services {

// The pointers are null until Initialize sets them, except remote_serializer, which only
// RegisterTestSaver sets and which stays null without a second saver.
struct ABTest::Statics {
  bool update_allowed = true;
  std::shared_ptr<IConfig> config;
  std::shared_ptr<ITestSerializer> local_serializer;
  std::shared_ptr<ITestSerializer> remote_serializer;
  std::shared_ptr<IAnalyticsLogger> logger;
  engine::Subscription update_subscription;
};

ABTest::Statics& ABTest::StaticsOf(engine::World& world) { return world.PerWorld<Statics>(); }

// One bad test rejects the whole member. When "tests" is null the fallback's list is kept, and an
// empty array replaces it with an empty list.
ABTest::Config ABTest::Config::FromJson(const core::Json& member, const Config& fallback) {
  if (!member.is_object()) throw core::JsonError("OrvoABTests is not an object");
  Config config = fallback;
  const core::Json tests = core::Get<core::Json>(member, "tests");
  if (tests.is_null()) return config;
  if (!tests.is_array()) throw core::JsonError("tests is not an array");
  // The stored list must stay readable: it holds at most kMaxTests tests of short texts.
  if (tests.size() > static_cast<size_t>(ab_tests::kMaxTests)) throw core::JsonError("too many tests");
  std::vector<Test> list;
  for (const core::Json& element : tests) {
    if (!element.is_object()) throw core::JsonError("a test is not an object");
    Test test;
    test.name = core::Get<std::string>(element, "name");
    test.group = core::Get<std::string>(element, "group");
    test.version = core::GetWithDefault<int32_t>(element, "version", 0);
    test.state = core::Get<std::string>(element, "state");
    for (const std::string* text : {&test.name, &test.group, &test.state}) {
      // ReadTests is given the same limit. A longer text could be saved but not read back, and
      // Load would then clear the whole list.
      if (text->size() > ab_tests::kMaxTextBytes) throw core::JsonError("a test's text is too long");
    }
    list.push_back(std::move(test));
  }
  config.tests = std::move(list);
  return config;
}

ABTest::DefaultConfig::DefaultConfig(engine::World& world)
    : world_(world), parameters_(std::make_shared<NameValueCollection>()) {}

std::optional<ABTest::Config> ABTest::DefaultConfig::Get() {
  // Get yields a Config in either case, so this flag is what tells a real record from a fallback.
  bool found = false;
  Config config = RemoteConfig::Get<Config>(world_, kRemoteConfigRoot, std::nullopt, &found);
  if (!found) return std::nullopt;
  return config;
}

engine::Event<>& ABTest::DefaultConfig::Update() { return RemoteConfig::Changed(world_); }

void ABTest::DefaultConfig::AddCustomParameters(const NameValueCollection& parameters, bool update) {
  // One collection that each update replaces: the remote-config query keeps it by identity.
  *parameters_ = parameters;
  RemoteConfig::AddCustomParameters(world_, parameters_);
  // Comes after the parameters are registered, so that the forced fetch already carries them.
  if (update) RemoteConfig::ForceUpdate(world_);
}

void ABTest::DefaultSerializer::Save(const std::vector<Test>& tests) {
  engine::Preferences& preferences = world_.GetPreferences();
  preferences.SetString(kKnowTestsKey, encoding::Base64Encode(ab_tests::WriteTests(tests)));
  if (const auto& second = StaticsOf(world_).remote_serializer) {
    second->Save(tests);
    // Remembers what the second saver was last given. RegisterTestSaver compares against it to see
    // whether that saver's list has changed since.
    preferences.SetInt(kLastSavedHashKey, CalculateHash(tests));
  }
  preferences.Save();
}

std::vector<ABTest::Test> ABTest::DefaultSerializer::Load() {
  const std::string stored = world_.GetPreferences().GetString(kKnowTestsKey);
  if (stored.empty()) return {};
  const std::optional<std::string> bytes = encoding::Base64Decode(stored);
  std::optional<std::vector<Test>> tests;
  if (bytes) tests = ab_tests::ReadTests(*bytes);
  // A stored list with no tests decodes to an empty vector and is kept; only a value that fails
  // Base64 or the record format gets here. Clear also empties the second saver.
  if (!tests) {
    Clear();
    return {};
  }
  return *tests;
}

void ABTest::DefaultSerializer::Clear() {
  world_.GetPreferences().DeleteKey(kKnowTestsKey);
  if (const auto& second = StaticsOf(world_).remote_serializer) second->Clear();
}

int32_t ABTest::DefaultSerializer::LastSavedHash() const { return world_.GetPreferences().GetInt(kLastSavedHashKey); }

void ABTest::DefaultLogger::LogEvent(const std::string& event_id, const telemetry::AnalyticsParameters& parameters) {
  std::string key = kLogEventKeyPrefix + event_id;
  // The values, not the parameter names, make up the key. A test whose version goes from 2 to 3
  // therefore gets a new key and is reported again.
  for (const auto& [name, value] : parameters) key += value;
  engine::Preferences& preferences = world_.GetPreferences();
  if (preferences.HasKey(key)) return;
  preferences.SetInt(key, 1);
  telemetry::Analytics::SendEvent(world_, event_id, parameters);
}

void ABTest::Initialize(engine::World& world, std::shared_ptr<IConfig> config,
                        std::shared_ptr<ITestSerializer> serializer, std::shared_ptr<IAnalyticsLogger> logger) {
  Statics& statics = StaticsOf(world);
  statics.config = config ? std::move(config) : std::make_shared<DefaultConfig>(world);
  statics.local_serializer = serializer ? std::move(serializer) : std::make_shared<DefaultSerializer>(world);
  statics.logger = logger ? std::move(logger) : std::make_shared<DefaultLogger>(world);
  // This and the three parts above are set before subscribing, because ConfigUpdated uses them
  // without null checks.
  statics.update_allowed = !world.GetPreferences().HasKey(kDisableForUserKey);
  statics.update_subscription = statics.config->Update().Subscribe([&world] { ConfigUpdated(world); });
  UpdateRemoteConfig(world, statics.local_serializer->Load(), false);
}

// Reads the current document, not the stored list, so tests known only from earlier documents are
// not included.
std::vector<ABTest::Test> ABTest::GetTests(engine::World& world) {
  Statics& statics = StaticsOf(world);
  if (!statics.config) return {};
  const std::optional<Config> config = statics.config->Get();
  if (!config || !config->tests) return {};
  return *config->tests;
}

void ABTest::DisableNewTests(engine::World& world) {
  engine::Preferences& preferences = world.GetPreferences();
  preferences.SetInt(kDisableForUserKey, 1);
  preferences.Save();
  // The preference carries the choice over to the next Initialize; this flag makes it count at
  // once. Tests that are already known keep being updated.
  StaticsOf(world).update_allowed = false;
}

void ABTest::ResetDisableNewTests(engine::World& world) {
  engine::Preferences& preferences = world.GetPreferences();
  preferences.DeleteKey(kDisableForUserKey);
  preferences.Save();
  StaticsOf(world).update_allowed = true;
}

void ABTest::DisableSpecificTest(engine::World& world, const std::string& test_name) {
  Statics& statics = StaticsOf(world);
  if (!statics.local_serializer) return;
  std::vector<Test> tests = statics.local_serializer->Load();
  auto known = std::find_if(tests.begin(), tests.end(), [&](const Test& test) { return test.name == test_name; });
  // Takes the iterator insert returns, since growing the vector invalidates the old one. The
  // version starts at 1 because burning makes it negative, which would not show on 0.
  if (known == tests.end()) known = tests.insert(tests.end(), Test{test_name, "", 1, ""});
  known->Burn();
  statics.local_serializer->Save(tests);
}

void ABTest::RegisterTestSaver(engine::World& world, std::shared_ptr<ITestSerializer> serializer) {
  if (!serializer) return;
  Statics& statics = StaticsOf(world);
  statics.remote_serializer = serializer;
  // This list goes straight into the query parameters and is not merged into the local one.
  const std::vector<Test> tests = serializer->Load();
  if (CalculateHash(tests) != DefaultSerializer(world).LastSavedHash()) UpdateRemoteConfig(world, tests, true);
}

int32_t ABTest::CalculateHash(const std::vector<Test>& tests) {
  std::vector<Test> sorted = tests;
  // Sorts a copy by name so that the same tests in another order give the same hash. Equal names
  // keep their relative order.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Test& a, const Test& b) { return a.name < b.name; });
  std::string text;
  for (const Test& test : sorted) text += test.ToString();
  // FNV-1a: stable across runs and builds.
  uint32_t hash = 2166136261u;
  for (const char c : text) {
    // The cast makes bytes above 127 hash alike whether char is signed or not. Multiplication
    // wraps modulo 2^32. An empty list keeps the starting value, which is returned as -2128831035,
    // not 0.
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<int32_t>(hash);
}

void ABTest::ConfigUpdated(engine::World& world) {
  Statics& statics = StaticsOf(world);
  const std::optional<Config> config = statics.config->Get();
  // A document without a list changes nothing, neither the stored tests nor the query.
  if (!config || !config->tests) return;
  std::vector<Test> known = statics.local_serializer->Load();
  bool force = false;
  for (const Test& test : *config->tests) {
    // Known tests are updated in place even when new ones are disabled or the list is full. At the
    // cap, unknown tests are skipped, because a longer list would not read back.
    auto match = std::find_if(known.begin(), known.end(), [&](const Test& held) { return held.name == test.name; });
    if (match != known.end()) {
      match->version = test.version;
      match->group = test.group;
      match->state = test.state;
    } else if (known.size() < static_cast<size_t>(ab_tests::kMaxTests)) {
      Test added = test;
      if (!statics.update_allowed) {
        force = true;
        added.Burn();
      }
      known.push_back(std::move(added));
    }
  }
  // Must come before UpdateRemoteConfig. A forced fetch can lead to another update, which loads
  // this list; the burned test is then already known, force stays false and the fetching stops.
  statics.local_serializer->Save(known);
  UpdateAnalytics(world, known);
  UpdateRemoteConfig(world, known, force);
}

void ABTest::UpdateAnalytics(engine::World& world, const std::vector<Test>& tests) {
  Statics& statics = StaticsOf(world);
  for (const Test& test : tests) {
    if (!test.IsTrackable()) continue;
    statics.logger->LogEvent(
        kAttributionEvent,
        {{"name", test.name}, {"version", std::to_string(test.version)}, {"group", test.FormatedGroup()}});
  }
}

void ABTest::UpdateRemoteConfig(engine::World& world, const std::vector<Test>& tests, bool force_update) {
  Statics& statics = StaticsOf(world);
  // Null when RegisterTestSaver runs before Initialize.
  if (!statics.config) return;
  NameValueCollection parameters;
  for (const Test& test : tests) {
    // A test "shop" at version 2 becomes "abt[shop]" with the value "2". The collection starts
    // empty each time, so a test that has finished drops out of the query.
    if (!test.IsFinished()) parameters.Add("abt[" + test.name + "]", std::to_string(test.version));
  }
  statics.config->AddCustomParameters(parameters, force_update);
}

}  // namespace services
