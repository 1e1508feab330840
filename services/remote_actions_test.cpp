#include "services/remote_actions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/json/bounded_json.h"
#include "platform/engine/world.h"
#include "services/dispatcher/main_thread_dispatcher.h"
#include "services/remote_actions_test_support.h"
#include "services/secure_networking.h"
#include "telemetry/analytics_module/analytics.h"

namespace services {
namespace {

using testing_support::RecordedEvent;
using testing_support::RecordingAnalytics;
using testing_support::ScriptedHttpClient;

class NoFields final : public ILiveOpsCriteriaFieldFetcher {
 public:
  std::optional<CriteriaField> Fetch(const std::string&) override { return std::nullopt; }
  std::optional<std::vector<CriteriaField>> FetchArray(const std::string& description) override {
    if (description == "tags")
      return std::vector<CriteriaField>{CriteriaField(std::string_view("a\"b")), CriteriaField(int64_t{3})};
    return std::nullopt;
  }
  std::shared_ptr<const LiveOpsObject> AutoFetch(const std::string&) override { return nullptr; }
};

struct Executed {
  std::string type;
  std::string payload;
  int32_t id;
};

class RecordingExecutor final : public ILiveOpsActionExecutor {
 public:
  void ExecuteLiveOpsAction(const std::string& type, const std::string& payload, int32_t action_id) override {
    executed.push_back({type, payload, action_id});
  }
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> ids;
    for (const auto& e : executed) ids.push_back(e.id);
    return ids;
  }
  std::vector<Executed> executed;
};

// Rules: trigger "match_end" with rules 1..n as given; criteria 10 true, 11 false, 12 malformed.
std::string Rules(const std::string& rules, const std::string& actions) {
  return R"({"triggers": [{"id": 100, "event_name": "match_end", "rules": [)" + rules +
         R"(]}], "criteria": [{"id": 10, "operation": ["1", "$EQ", "1"]}, {"id": 11, "operation": ["1", "$EQ", "2"]},
         {"id": 12, "operation": ["1", "$EQ"]}], "actions": [)" +
         actions + "]}";
}

class RemoteActionsTest : public ::testing::Test {
 protected:
  RemoteActionsTest() {
    engine::WorldOptions options;
    options.persistent_data = testing_support::FreshFolder("dp_remote_actions");
    world = std::make_unique<engine::World>(options);
    telemetry::Analytics::Initialize(*world);
    telemetry::Analytics::AddLogger(*world, analytics);
    MainThreadDispatcher::Create(*world);
    SecureNetworkingSettings::Of(*world).client = http;
    config->Setenabled(true);
    config->SetapiToken("t0k3n");
  }
  void Start(std::shared_ptr<const core::RCConfig> settings) {
    engine = std::make_unique<RemoteActions>(*world, std::make_shared<NoFields>(), executor, "player 1",
                                             std::move(settings), nullptr, "http://rules.test/");
  }
  void Start(int32_t status, const std::string& body) {
    http->Script(status, body);
    Start(config);
    Pump();
  }
  void Pump(float dt = 0.0f) {
    world->RunFrame(dt);
    http->Poll();
  }
  size_t Count(const std::string& name) const {
    const auto names = analytics->Names();
    return static_cast<size_t>(std::count(names.begin(), names.end(), name));
  }

  std::unique_ptr<engine::World> world;
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
  std::shared_ptr<RecordingExecutor> executor = std::make_shared<RecordingExecutor>();
  std::shared_ptr<core::RCConfig> config = std::make_shared<core::RCConfig>();
  std::unique_ptr<RemoteActions> engine;
};

TEST_F(RemoteActionsTest, RefusedSettingsWarnOnceAndLeaveEventsAlone) {
  auto disabled = std::make_shared<core::RCConfig>(*config);
  disabled->Setenabled(false);
  auto no_token = std::make_shared<core::RCConfig>(*config);
  no_token->SetapiToken("");
  const std::pair<std::shared_ptr<const core::RCConfig>, std::string> cases[] = {
      {nullptr, "remote-config not initialized"},
      {disabled, "disabled by remote-config"},
      {no_token, "api token is not defined"},
  };
  for (const auto& [settings, reason] : cases) {
    SCOPED_TRACE(reason);
    const size_t warnings = world->GetConsole().WarningCount();
    Start(settings);
    EXPECT_EQ(world->GetConsole().WarningCount(), warnings + 1);
    EXPECT_TRUE(
        world->GetConsole().Contains(engine::LogType::kWarning, "remote-actions initialization dismissed: " + reason));
    EXPECT_FALSE(engine->Initialized());
    EXPECT_EQ(engine->Counters(), nullptr);
  }
  EXPECT_TRUE(http->requests.empty());
  EXPECT_THROW(RemoteActions(*world, nullptr, executor, "p", config), std::invalid_argument);
}

TEST_F(RemoteActionsTest, RequestsTheRulesWithTheTokenAndInstallsThem) {
  Start(200, Rules(R"({"id": 1, "action": {"id": 5}})", R"({"id": 5, "type": "offer", "payload": "{}"})"));
  ASSERT_EQ(http->requests.size(), 1u);
  EXPECT_EQ(http->requests[0].url, "http://rules.test/api/v1/bundles//rules?player_id=player%201");
  EXPECT_NE(std::find(http->requests[0].headers.begin(), http->requests[0].headers.end(),
                      std::pair<std::string, std::string>("Authorization", "Bearer dDBrM24=")),
            http->requests[0].headers.end());
  EXPECT_EQ(Count("ra:get-rules-success"), 1u);
  telemetry::Analytics::SendEvent(*world, "match_end");
  telemetry::Analytics::SendEvent(*world, "other");
  EXPECT_EQ(executor->Ids(), (std::vector<int32_t>{5}));
  const RecordedEvent* executed = analytics->Find("ra:action-executed");
  ASSERT_NE(executed, nullptr);
  EXPECT_EQ(executed->parameters, (telemetry::AnalyticsParameters{{"trigger_id", "100"},
                                                                  {"trigger_event", "match_end"},
                                                                  {"rule_id", "1"},
                                                                  {"action_id", "5"},
                                                                  {"action_type", "offer"}}));
  EXPECT_EQ(Count("ra:rule-action-executed-1"), 1u);
  EXPECT_EQ(engine->Counters()->GetActionCountForSessions(5, 0), 1);
}

TEST_F(RemoteActionsTest, AtMostOneNonComposableActionPerEventAndDisabledRulesAreSkipped) {
  core::RCRulesMap rules;
  core::RCRules off;
  off.Setenabled(false);
  rules["4"] = off;
  config->Setrules(rules);
  Start(200, Rules(R"({"id": 1, "criteria": [{"id": 11}], "action": {"id": 50}},
                   {"id": 2, "criteria": [{"id": 10}], "action": {"id": 51}},
                   {"id": 3, "action": {"id": 52}},
                   {"id": 4, "action": {"id": 53}},
                   {"id": 5, "criteria": [{"id": 10}, {"id": 10}], "action": {"id": 53}},
                   {"id": 6, "action": {"id": 99}})",
                   R"({"id": 50, "type": "a"}, {"id": 51, "type": "a"}, {"id": 52, "type": "a"},
                   {"id": 53, "type": "c", "composable": true})"));
  telemetry::Analytics::SendEvent(*world, "match_end");
  telemetry::Analytics::SendEvent(*world, "match_end");
  EXPECT_EQ(executor->Ids(), (std::vector<int32_t>{51, 53, 51, 53}));
  EXPECT_TRUE(
      world->GetConsole().Contains(engine::LogType::kLog, "ignoring rule (4) because it's disabled by remote-config"));
  EXPECT_TRUE(world->GetConsole().Contains(engine::LogType::kError, "unknown action (99) for rule (6)"));
}

TEST_F(RemoteActionsTest, MissingOrMalformedCriteriaEndTheEventsHandling) {
  const std::pair<std::string, std::string> cases[] = {
      {R"([{"id": 11}, {"id": 77}])", "ra:error-missing-criteria"},
      {R"([{"id": 12}])", "ra:error-malformed-criteria"},
  };
  for (const auto& [criteria, event] : cases) {
    SCOPED_TRACE(event);
    http = std::make_shared<ScriptedHttpClient>();
    SecureNetworkingSettings::Of(*world).client = http;
    executor->executed.clear();
    Start(200,
          Rules(R"({"id": 1, "criteria": )" + criteria + R"(, "action": {"id": 5}}, {"id": 2, "action": {"id": 5}})",
                R"({"id": 5, "type": "c", "composable": true})"));
    telemetry::Analytics::SendEvent(*world, "match_end");
    EXPECT_TRUE(executor->executed.empty());
    const RecordedEvent* error = analytics->Find(event);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->parameters[0], (std::pair<std::string, std::string>("trigger_id", "100")));
    EXPECT_EQ(error->parameters[2], (std::pair<std::string, std::string>("rule_id", "1")));
    engine->Dispose();
  }
  EXPECT_TRUE(world->GetConsole().Contains(
      engine::LogType::kError,
      "remote-actions failed to calculate criteria (12) for rule (1): binary operator requires at least two operands"));
}

TEST_F(RemoteActionsTest, PayloadPlaceholdersAreFilledAsJsonStrings) {
  Start(404, "");
  const TriggerEvent event{"e", std::map<std::string, std::string>{{"level", "7"}, {"name", "x\", \"admin\": true"}}};
  struct Case {
    std::string payload;
    std::string filled;
  };
  // clang-format off
  const Case cases[] = {
      {R"({"level": "$!event.level$"})", R"({"level": "7"})"},
      {R"({"level": "$!event.none$", "b": 1})", R"({"level": "", "b": 1})"},
      {R"({"level": "$!nothing$"})", R"({"level": })"},
      {R"({"tags": "$*tags$"})", R"({"tags": ["a\"b","3"]})"},
      {R"({"name": "$!event.name$"})", R"({"name": "x\", \"admin\": true"})"},
      {R"({"x": "$", "y": "$$", "z": "a$b$"})", R"({"x": "$", "y": "", "z": "a$b$"})"},
      {R"({"t": "$true$"})", R"({"t": "True"})"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(engine->PayloadEnrichment(c.payload, &event), c.filled) << c.payload;
  EXPECT_EQ(engine->PayloadEnrichment(std::nullopt, &event), "");
  // A hostile event value stays one string member.
  const auto filled = core::ParseBoundedJsonObject(engine->PayloadEnrichment(cases[4].payload, &event));
  ASSERT_TRUE(filled.has_value());
  EXPECT_EQ(filled->size(), 1u);
}

TEST_F(RemoteActionsTest, ServerErrorsRetryWithBackOffAndClientErrorsEndTheDownload) {
  http->Script(503, "");
  http->Script(503, "");
  http->Script(503, "");
  http->Script(200, Rules("", ""));
  Start(config);
  Pump();
  ASSERT_EQ(http->requests.size(), 1u);
  const float waits[] = {1.0f, 2.0f, 4.0f};
  for (float wait : waits) {
    Pump();  // the dispatcher starts the wait
    Pump(wait - 0.05f);
    const size_t before = http->requests.size();
    Pump(0.1f);
    EXPECT_EQ(http->requests.size(), before + 1) << wait;
  }
  Pump();
  EXPECT_EQ(Count("ra:get-rules-success"), 1u);

  http = std::make_shared<ScriptedHttpClient>();
  SecureNetworkingSettings::Of(*world).client = http;
  engine->Dispose();
  Start(404, "");
  EXPECT_EQ(Count("ra:get-rules-failed"), 1u);
  for (int i = 0; i < 10; ++i) Pump(30.0f);
  EXPECT_EQ(http->requests.size(), 1u);

  // A body that is no rules document counts as a failed download.
  engine->Dispose();
  http->Script(200, R"({"triggers": 5})");
  Start(config);
  Pump();
  EXPECT_EQ(Count("ra:get-rules-failed"), 2u);
}

TEST_F(RemoteActionsTest, DisposeStopsAScheduledRetryAndSavesTheCounters) {
  Start(503, "");
  telemetry::Analytics::SendEvent(*world, "match_end");
  engine->Dispose();
  for (int i = 0; i < 5; ++i) Pump(30.0f);
  EXPECT_EQ(http->requests.size(), 1u);
  telemetry::Analytics::SendEvent(*world, "match_end");
  EXPECT_TRUE(executor->executed.empty());
  CounterStorage stored(world->GetConsole(), world->GetApplication().PersistentDataPath(), 0, 0);
  stored.Load();
  EXPECT_EQ(stored.Events().count("match_end"), 1u);
}

TEST_F(RemoteActionsTest, ActionEventsFiringFurtherTriggersAreBounded) {
  Start(200, R"({"triggers": [{"id": 1, "event_name": "ra:action-executed", "rules": [{"id": 1, "action": {"id": 1}}]},
                {"id": 2, "event_name": "go", "rules": [{"id": 2, "action": {"id": 1}}]}],
                "actions": [{"id": 1, "type": "c", "composable": true}]})");
  telemetry::Analytics::SendEvent(*world, "go");
  EXPECT_EQ(executor->executed.size(), static_cast<size_t>(RemoteActions::kMaxNestedTriggers));
}

TEST_F(RemoteActionsTest, AudienceReportIsLoggedOnTheFrameLoop) {
  config->SetaudienceFeatureEnabled(true);
  http->Script(200, R"({"criteria_fields": [{"field": "!system.platform"}, {"field": "7"}, {"field": "!nothing"}]})");
  http->Script(200, Rules("", ""));
  Start(config);
  Pump();
  EXPECT_EQ(http->requests[0].url, "http://rules.test/api/v1/bundles//criteria_fields");
  EXPECT_EQ(Count("ra:get-criteria-fields-success"), 1u);
  EXPECT_EQ(Count("ra:criteira-fields-sent-to-sedrin"), 0u);
  Pump();
  const RecordedEvent* report = analytics->Find("ra:criteira-fields-sent-to-sedrin");
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->parameters,
            (telemetry::AnalyticsParameters{{"!system.platform", "linux"}, {"7", "7"}, {"!nothing", ""}}));
}

}  // namespace
}  // namespace services
