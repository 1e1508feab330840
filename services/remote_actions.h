#pragma once

// RemoteActions is the live-operations rules engine: once per login it
// downloads the rules (triggers on analytics event names, rules of criteria
// and one action each), listens to every analytics event, and for an event
// that matches a trigger evaluates the trigger's rules in order and hands
// the action of every passing rule to the game's executor, at most one
// non-composable action per event. Placeholders of action payloads are
// filled with JSON-escaped field values, so a field can never change the
// payload's structure. Counters of events and actions persist between runs.
// The optional audience report resolves a downloaded list of fields and logs
// them as one analytics event on the frame loop, through the main-thread
// dispatcher. Nested handling (an action whose analytics events fire further
// triggers) is bounded. Frame-loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/remote_config.h"
#include "services/counter_manager.h"
#include "services/criteria_calculator.h"
#include "services/criteria_field_fetcher.h"
#include "telemetry/analytics_module/analytics_logger.h"

namespace engine {
class World;
}

namespace services {

class Response;

class ILiveOpsActionExecutor {
 public:
  virtual ~ILiveOpsActionExecutor() = default;
  virtual void ExecuteLiveOpsAction(const std::string& type, const std::string& payload, int32_t action_id) = 0;
};

// The rules document of the service.
struct ApiConfig {
  struct Id {
    int32_t id = 0;
  };
  struct Rule {
    int32_t id = 0;
    std::optional<std::vector<Id>> criteria;
    Id action;
  };
  struct Trigger {
    int32_t id = 0;
    std::string event_name;
    std::optional<std::vector<Rule>> rules;
  };
  struct Criteria {
    int32_t id = 0;
    std::vector<std::string> operation;
  };
  struct Action {
    int32_t id = 0;
    std::string type;
    std::optional<std::string> payload;
    bool composable = false;
  };
  std::optional<std::vector<Trigger>> triggers;
  std::optional<std::vector<Criteria>> criteria;
  std::optional<std::vector<Action>> actions;

  // None when the text is no such document.
  static std::optional<ApiConfig> FromJson(const std::string& text);
};

// The audience feature's document.
struct ApiCriteriaFields {
  std::optional<std::vector<std::string>> criteria_fields;
  static std::optional<ApiCriteriaFields> FromJson(const std::string& text);
};

// The download of one document with the capped retry back-off (1, 2, 4 ... 30 s, without end) on
// transport failures and server errors.
class RemoteActionsApi {
 public:
  static constexpr int32_t kMaxRetryDelayS = 30;
  using Success = std::function<void(const std::string& body)>;
  using Failure = std::function<void()>;

  RemoteActionsApi(engine::World& world, std::string base_url, std::string path, const std::string& token,
                   std::string player_id, Success on_success, Failure on_failure);
  ~RemoteActionsApi();

  void GetRules() { Get("remote action rules"); }
  void GetCriteriaFields() { Get("remote action criteria fields"); }
  // A retry that comes due afterwards stops instead of sending.
  void Pause() { _shouldPause = true; }
  bool Paused() const { return _paused; }

 private:
  void Get(const char* object_name);
  void Send();
  void HandleSecnetCallback(const Response* response);

  engine::World& world_;
  std::string base_url_;
  std::string path_;
  std::string object_name_;
  bool _isDownloading = false;
  bool _paused = false;
  bool _shouldPause = false;
  int32_t retry_delay_s_ = 1;
  Success on_success_;
  Failure on_failure_;
  std::function<void()> retry_;
  std::string _tokenB64;
  std::string player_id_;
  // Callbacks that outlive the client check it.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class TriggerListener final : public telemetry::IAnalyticsLogger {
 public:
  using Listener = std::function<void(const TriggerEvent&)>;
  void LogEvent(const std::string& event_id, const telemetry::AnalyticsParameters& parameters, bool timed) override;
  void SetListener(Listener listener) { listener_ = std::move(listener); }

 private:
  Listener listener_;
};

class RemoteActions {
 public:
  static constexpr const char* kDefaultUrl = "https://liveops.orvo.example/";
  // Why 4: an action's own events may fire a further trigger, but rules must not make an endless chain.
  static constexpr int kMaxNestedTriggers = 4;

  // Runs Setup and Initialize. `url` none keeps kDefaultUrl. Throws std::invalid_argument when the
  // fetcher or the executor is missing.
  RemoteActions(engine::World& world, std::shared_ptr<ILiveOpsCriteriaFieldFetcher> custom_field_fetcher,
                std::shared_ptr<ILiveOpsActionExecutor> custom_action_executor, std::string player_id,
                std::shared_ptr<const core::RCConfig> rc_config, std::function<void()> setup_finished = nullptr,
                std::optional<std::string> url = std::nullopt);
  ~RemoteActions();
  RemoteActions(const RemoteActions&) = delete;
  RemoteActions& operator=(const RemoteActions&) = delete;

  void Initialize();
  void Dispose();
  bool Initialized() const { return _initialized; }

  // The payload with every "$field$" string placeholder replaced by the field's JSON text.
  std::string PayloadEnrichment(const std::optional<std::string>& payload, const TriggerEvent* trigger_event);

  CounterManager* Counters() const { return counters_.get(); }

 private:
  struct Tables {
    std::map<std::string, ApiConfig::Trigger> triggers;
    std::map<int32_t, ApiConfig::Criteria> criteria;
    std::map<int32_t, ApiConfig::Action> actions;
  };

  void HandleFetchConfig(const ApiConfig& api_config);
  void HandleFetchConfigFailed();
  void HandleTrigger(const TriggerEvent& trigger_event);
  void HandleRules(const Tables& tables, const ApiConfig::Trigger& trigger, const TriggerEvent& trigger_event);
  void ExecuteAudienceReport(std::vector<std::string> fields);
  void Log(const std::string& event_id, const telemetry::AnalyticsParameters& parameters = {});

  engine::World& world_;
  bool _initialized = false;
  std::string url_ = kDefaultUrl;
  std::shared_ptr<ILiveOpsCriteriaFieldFetcher> custom_field_fetcher_;
  std::shared_ptr<ILiveOpsActionExecutor> custom_action_executor_;
  std::function<void()> _setupFinished;
  std::unique_ptr<RemoteActionsApi> rules_api_;
  std::shared_ptr<TriggerListener> trigger_listener_;
  std::unique_ptr<CriteriaCalculator> criteria_calculator_;
  std::unique_ptr<CriteriaFieldFetcher> criteria_field_fetcher_;
  std::unique_ptr<RemoteActionsApi> audience_api_;
  std::shared_ptr<const Tables> tables_ = std::make_shared<Tables>();
  std::string player_id_;
  std::shared_ptr<const core::RCConfig> rc_config_;
  std::shared_ptr<CounterManager> counters_;
  int nesting_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace services
