/*
 * Drives the ABTest module with scripted remote config answers and looks at three results: the
 * stored list of known tests, the abt[name] values of the latest request, and the events that
 * reach an analytics logger. The usual path is Initialize, one frame that sends the first request,
 * then an answer. RemoteConfig::ForceUpdate sends a further request, which shows how the previous
 * answer changed the query. The fixture gives each test its own world, so preferences and module
 * state are not shared between tests.
 */
#include "services/ab_tests.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/encoding/base64.h"
#include "platform/native/monitoring_library.h"
#include "services/remote_config_test_support.h"
#include "telemetry/analytics_module/analytics.h"

namespace services {
namespace {

using StoredTest = ABTest::Test;

// Keeps event ids and parameters in call order and ignores the third argument.
class RecordingSink final : public telemetry::IAnalyticsLogger {
 public:
  void LogEvent(const std::string& event_id, const telemetry::AnalyticsParameters& parameters, bool) override {
    events.push_back({event_id, parameters});
  }
  std::vector<std::pair<std::string, telemetry::AnalyticsParameters>> events;
};

// Holds the list in a public vector, so a test can preset what Load returns without calling Save.
class MemorySaver final : public ABTest::ITestSerializer {
 public:
  void Save(const std::vector<StoredTest>& saved) override { tests = saved; }
  std::vector<StoredTest> Load() override { return tests; }
  void Clear() override { tests.clear(); }
  std::vector<StoredTest> tests;
};

// Pastes the text into the JSON array as it is: one object, or several separated by commas.
std::string Document(const std::string& tests) { return R"({"OrvoABTests": {"tests": [)" + tests + "]}}"; }

// The world is declared first because the service's initialiser takes it; it is also destroyed
// last, after the sink and the service.
class ABTestTest : public ::testing::Test {
 protected:
  ABTestTest() {
    native::InstallMonitoringLibrary(world, std::make_shared<native::DesktopMonitoringLibrary>());
    telemetry::Analytics::Initialize(world);
    telemetry::Analytics::AddLogger(world, sink);
  }
  // Initialises the module and answers the first download with `document`.
  void StartWith(const std::string& document) {
    ABTest::Initialize(world);
    // Initialize itself sends nothing. The first request goes out during this frame, so without it
    // there would be no request to answer.
    world.RunFrame(0.016f);
    service.Answer(true, document);
  }
  // Reads the list back through the default serializer, so the tests see what was stored and not a
  // copy held by the module.
  std::vector<StoredTest> Known() { return ABTest::DefaultSerializer(world).Load(); }
  // Adds each comparison as 0 or 1, so events with another id leave the count alone.
  size_t Attributions() const {
    size_t count = 0;
    for (const auto& event : sink->events) count += event.first == "ABTestAttribution";
    return count;
  }

  engine::World world;
  std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
  testing::ScriptedRemoteConfigService service{world};
};

// New tests must be disabled before the answer arrives. The document's version 3 is then stored as
// -3, and a version that is not above 0 is not trackable, hence no attribution.
TEST_F(ABTestTest, NewTestWhileDisabledIsBurnedAndSentAtOnce) {
  ABTest::DisableNewTests(world);
  StartWith(Document(R"({"name": "x", "group": "B", "version": 3, "state": "active"})"));
  EXPECT_EQ(Known(), (std::vector<StoredTest>{{"x", "B", -3, "active"}}));
  // One request comes from the frame in StartWith, the other from the burn, which reports -3
  // without waiting for a forced update.
  ASSERT_EQ(service.calls.size(), 2u);
  EXPECT_EQ(service.LastQueryValues("abt[x]"), (std::vector<std::string>{"-3"}));
  EXPECT_EQ(Attributions(), 0u);
}

TEST_F(ABTestTest, EachAssignmentIsReportedOncePerInstall) {
  const std::string document = Document(R"({"name": "x", "group": "", "version": 2, "state": "active"})");
  StartWith(document);
  ASSERT_EQ(Attributions(), 1u);
  // The empty group is reported as "(undef)", the text FormatedGroup gives, and the version is
  // sent as text.
  EXPECT_EQ(sink->events[0].second,
            (telemetry::AnalyticsParameters{{"name", "x"}, {"version", "2"}, {"group", "(undef)"}}));
  EXPECT_EQ(service.calls.size(), 1u);

  RemoteConfig::ForceUpdate(world);
  service.Answer(true, document);
  // The second answer carries the same name, group and version, so the count stays at 1 and the
  // stored list keeps a single entry for x.
  EXPECT_EQ(Attributions(), 1u);
  EXPECT_EQ(service.LastQueryValues("abt[x]"), (std::vector<std::string>{"2"}));
  EXPECT_EQ(Known().size(), 1u);
}

TEST_F(ABTestTest, FinishedTestLeavesTheQueryAndAnalytics) {
  StartWith(Document(R"({"name": "x", "group": "A", "version": 1, "state": "active"},
                        {"name": "y", "group": "A", "version": 1, "state": "noanalytics"})"));
  // Just x counts here: the state "noanalytics" keeps y out of analytics but, as the queries below
  // show, not out of the request.
  EXPECT_EQ(Attributions(), 1u);
  RemoteConfig::ForceUpdate(world);
  EXPECT_EQ(service.LastQueryValues("abt[x]"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(service.LastQueryValues("abt[y]"), (std::vector<std::string>{"1"}));

  // This answer omits y, yet y stays in the next query: a known test is not forgotten because a
  // document leaves it out. The new version 2 of x is not reported, since a finished test is not
  // trackable.
  service.Answer(true, Document(R"({"name": "x", "group": "A", "version": 2, "state": "finished"})"));
  EXPECT_EQ(Attributions(), 1u);
  RemoteConfig::ForceUpdate(world);
  // The collection is replaced, not appended: no stale value of x remains.
  EXPECT_TRUE(service.LastQueryValues("abt[x]").empty());
  EXPECT_EQ(service.LastQueryValues("abt[y]"), (std::vector<std::string>{"1"}));
}

// The list is empty until a document arrives, even after Initialize, and then holds that
// document's entries.
TEST_F(ABTestTest, GetTestsFollowsTheDocument) {
  ABTest::Initialize(world);
  EXPECT_TRUE(ABTest::GetTests(world).empty());
  world.RunFrame(0.016f);
  service.Answer(true, Document(R"({"name": "x", "group": "A", "version": 4, "state": "active"})"));
  EXPECT_EQ(ABTest::GetTests(world), (std::vector<StoredTest>{{"x", "A", 4, "active"}}));
}

TEST_F(ABTestTest, DocumentWithoutUsableTestsChangesNothing) {
  ABTest::Initialize(world);
  world.RunFrame(0.016f);
  // The three documents lack the section, lack the list inside it, or have a number in place of
  // the list.
  for (const char* document : {R"({"Other": 1})", R"({"OrvoABTests": {}})", R"({"OrvoABTests": {"tests": 5}})"}) {
    service.Answer(true, document);
    // Opens the request that the next round's document answers.
    RemoteConfig::ForceUpdate(world);
    EXPECT_TRUE(Known().empty()) << document;
    // An absent key is stricter than an empty list: it shows that nothing was written.
    EXPECT_EQ(world.GetPreferences().HasKey(ABTest::kKnowTestsKey), false) << document;
  }
}

TEST_F(ABTestTest, TestWithAnOversizedTextLeavesTheStoredListReadable) {
  ABTest::Initialize(world);
  world.RunFrame(0.016f);
  service.Answer(true, Document(R"({"name": "x", "group": "A", "version": 1, "state": "active"})"));
  RemoteConfig::ForceUpdate(world);
  // ReadTests refuses a whole list for one text above 1024 bytes, so storing the 1025-byte name
  // would lose x as well. The stored list stays as it was, and x keeps version 1 although this
  // document offers a valid version 2.
  service.Answer(
      true, Document(R"({"name": "x", "group": "A", "version": 2, "state": "active"},
                                  {"name": ")" +
                     std::string(ab_tests::kMaxTextBytes + 1, 'n') + R"(", "group": "", "version": 1, "state": ""})"));
  EXPECT_EQ(Known(), (std::vector<StoredTest>{{"x", "A", 1, "active"}}));
}

// The first value fails at the base64 step; the second decodes to nine bytes that are not a stored
// list. The explicit 9 is needed because those bytes begin with a zero.
TEST_F(ABTestTest, UndecodableStoredListIsDeletedAndReadAsEmpty) {
  for (const std::string& stored :
       {std::string("not base64!"), encoding::Base64Encode(std::string("\x00\x01garbage", 9))}) {
    world.GetPreferences().SetString(ABTest::kKnowTestsKey, stored);
    // Loading is what deletes the key, so this check has to come before the one for the missing
    // key.
    EXPECT_TRUE(Known().empty());
    EXPECT_FALSE(world.GetPreferences().HasKey(ABTest::kKnowTestsKey));
  }
}

TEST_F(ABTestTest, InitializeSendsTheKnownTestsWithoutDownloading) {
  // Saved before Initialize, so the first request can already carry x. The finished z is stored
  // too but stays out of the query.
  ABTest::DefaultSerializer(world).Save({{"x", "A", 5, "active"}, {"z", "A", 1, "finished"}});
  ABTest::Initialize(world);
  EXPECT_TRUE(service.calls.empty());
  world.RunFrame(0.016f);
  ASSERT_EQ(service.calls.size(), 1u);
  EXPECT_EQ(service.LastQueryValues("abt[x]"), (std::vector<std::string>{"5"}));
  EXPECT_TRUE(service.LastQueryValues("abt[z]").empty());
}

TEST_F(ABTestTest, DisableSpecificTestBurnsAKnownOrNewTest) {
  ABTest::Initialize(world);
  ABTest::DefaultSerializer(world).Save({{"x", "A", 5, "active"}});
  ABTest::DisableSpecificTest(world, "x");
  // A name that is not known yet is added with version -1 and empty texts, so it counts as burned
  // before any document has assigned it. The known x goes from 5 to -5 and keeps its group and
  // state.
  ABTest::DisableSpecificTest(world, "fresh");
  EXPECT_EQ(Known(), (std::vector<StoredTest>{{"x", "A", -5, "active"}, {"fresh", "", -1, ""}}));
}

TEST_F(ABTestTest, SecondSaverWithADifferentListForcesAnUpdate) {
  ABTest::Initialize(world);
  world.RunFrame(0.016f);
  // Ends the first request without adding tests, so the stored list is still empty when a saver
  // holding m is registered.
  service.Answer(true, "{}");
  auto saver = std::make_shared<MemorySaver>();
  saver->tests = {{"m", "B", 7, "active"}};
  ABTest::RegisterTestSaver(world, saver);
  ASSERT_EQ(service.calls.size(), 2u);
  EXPECT_EQ(service.LastQueryValues("abt[m]"), (std::vector<std::string>{"7"}));

  // Saving mirrors the list and its hash, so the same saver registered again sends nothing.
  ABTest::DefaultSerializer(world).Save(saver->tests);
  // Ends the second request, so none is left open when the saver is registered again.
  service.Answer(true, "{}");
  ABTest::RegisterTestSaver(world, saver);
  EXPECT_EQ(service.calls.size(), 2u);
}

// The hash tells whether a saver's list differs from the known one. A mere change of order must
// not count as a difference, while a version going from 1 to -1 must.
TEST(ABTestHash, IgnoresOrderAndSeesEveryField) {
  const std::vector<StoredTest> a = {{"b", "G", 1, "s"}, {"a", "", 2, "s"}};
  const std::vector<StoredTest> reversed = {a[1], a[0]};
  EXPECT_EQ(ABTest::CalculateHash(a), ABTest::CalculateHash(reversed));
  std::vector<StoredTest> changed = a;
  changed[0].version = -1;
  EXPECT_NE(ABTest::CalculateHash(a), ABTest::CalculateHash(changed));
  EXPECT_EQ(StoredTest({"a", "", 2, "s"}).ToString(), "a:2=(undef)");
}

}  // namespace
}  // namespace services
