#include "services/remote_actions.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/json/bounded_json.h"
#include "platform/encoding/base64.h"
#include "platform/engine/world.h"
#include "services/dispatcher/main_thread_dispatcher.h"
#include "services/framework/build_info.h"
#include "services/secure_networking.h"
#include "telemetry/analytics_module/analytics.h"

namespace services {

namespace {

using core::Json;

constexpr const char* kPrefix = "[RemoteActions] ";

template <typename T, typename Read>
std::optional<std::vector<T>> ReadList(const Json& object, const char* key, Read&& read) {
  const Json* list = core::detail::FindMember(object, key);
  if (list == nullptr || list->is_null()) return std::nullopt;
  if (!list->is_array()) throw std::invalid_argument(std::string("not a list: ") + key);
  std::vector<T> out;
  for (const Json& element : *list) {
    core::detail::RequireObject(element);
    out.push_back(read(element));
  }
  return out;
}

ApiConfig::Id ReadId(const Json& object) { return {core::GetWithDefault<int32_t>(object, "id", 0)}; }

ApiConfig::Rule ReadRule(const Json& object) {
  ApiConfig::Rule rule;
  rule.id = core::GetWithDefault<int32_t>(object, "id", 0);
  rule.criteria = ReadList<ApiConfig::Id>(object, "criteria", ReadId);
  const Json* action = core::detail::FindMember(object, "action");
  if (action != nullptr && !action->is_null()) {
    core::detail::RequireObject(*action);
    rule.action = ReadId(*action);
  }
  return rule;
}

std::string Bundle(engine::World& world) {
  const BuildInfoData* build = BuildInfo::Data(world);
  return build ? build->iPhoneBundleIdentifier : "";
}

// A JSON string literal of `text`; text that is not UTF-8 is repaired, never passed through.
std::string JsonString(const std::string& text) {
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::optional<ApiConfig> ApiConfig::FromJson(const std::string& text) {
  const std::optional<Json> document = core::ParseBoundedJsonObject(text);
  if (!document) return std::nullopt;
  try {
    ApiConfig config;
    config.triggers = ReadList<Trigger>(*document, "triggers", [](const Json& object) {
      Trigger trigger;
      trigger.id = core::GetWithDefault<int32_t>(object, "id", 0);
      trigger.event_name = core::GetWithDefault<std::string>(object, "event_name", "");
      trigger.rules = ReadList<Rule>(object, "rules", ReadRule);
      return trigger;
    });
    config.criteria = ReadList<Criteria>(*document, "criteria", [](const Json& object) {
      Criteria entry;
      entry.id = core::GetWithDefault<int32_t>(object, "id", 0);
      const Json* operation = core::detail::FindMember(object, "operation");
      if (operation != nullptr && !operation->is_null())
        entry.operation = core::GetList<std::string>(object, "operation");
      return entry;
    });
    config.actions = ReadList<Action>(*document, "actions", [](const Json& object) {
      Action action;
      action.id = core::GetWithDefault<int32_t>(object, "id", 0);
      action.type = core::GetWithDefault<std::string>(object, "type", "");
      action.payload = core::Get<std::optional<std::string>>(object, "payload");
      action.composable = core::GetWithDefault<bool>(object, "composable", false);
      return action;
    });
    return config;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<ApiCriteriaFields> ApiCriteriaFields::FromJson(const std::string& text) {
  const std::optional<Json> document = core::ParseBoundedJsonObject(text);
  if (!document) return std::nullopt;
  try {
    ApiCriteriaFields fields;
    fields.criteria_fields = ReadList<std::string>(*document, "criteria_fields", [](const Json& object) {
      return core::GetWithDefault<std::string>(object, "field", "");
    });
    return fields;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// ---- RemoteActionsApi ----

RemoteActionsApi::RemoteActionsApi(engine::World& world, std::string base_url, std::string path,
                                   const std::string& token, std::string player_id, Success on_success,
                                   Failure on_failure)
    : world_(world),
      base_url_(std::move(base_url)),
      path_(std::move(path)),
      on_success_(std::move(on_success)),
      on_failure_(std::move(on_failure)),
      _tokenB64(encoding::Base64Encode(token)),
      player_id_(std::move(player_id)) {}

RemoteActionsApi::~RemoteActionsApi() = default;

void RemoteActionsApi::Get(const char* object_name) {
  if (_isDownloading) return;
  object_name_ = object_name;
  _isDownloading = true;
  const std::weak_ptr<int> life = life_;
  retry_ = [this, life] {
    if (life.expired()) return;
    if (_shouldPause) {
      _paused = true;
      return;
    }
    MainThreadDispatcher::Create(world_).DispatchAfter(static_cast<float>(retry_delay_s_), [this, life] {
      if (!life.expired() && !_shouldPause) Send();
      if (!life.expired() && _shouldPause) _paused = true;
    });
    retry_delay_s_ = std::min(retry_delay_s_ * 2, kMaxRetryDelayS);
  };
  retry_delay_s_ = 1;
  Send();
}

void RemoteActionsApi::Send() {
  NameValueCollection query;
  if (!player_id_.empty()) query.Add("player_id", player_id_);
  NameValueCollection headers;
  headers.Add("Authorization", "Bearer " + _tokenB64);
  const std::weak_ptr<int> life = life_;
  SecureNetworking::Get(
      world_, base_url_, path_, "", "",
      [this, life](const Response* response) {
        if (!life.expired()) HandleSecnetCallback(response);
      },
      player_id_.empty() ? nullptr : &query, &headers);
}

void RemoteActionsApi::HandleSecnetCallback(const Response* response) {
  engine::Console& console = world_.GetConsole();
  if (!retry_) console.LogError(std::string(kPrefix) + "failed to execute request callback: null retry method!");
  const auto retry = [this] {
    if (retry_) retry_();
  };
  if (response == nullptr) {
    console.LogWarning(std::string(kPrefix) + "failed to get liveops" + object_name_ + "; null response");
    retry();
    return;
  }
  const int32_t status = response->StatusCode();
  if (status >= 500) {
    console.LogWarning(std::string(kPrefix) + "failed to get liveops" + object_name_ +
                       "; will retry; status code: " + std::to_string(status));
    retry();
    return;
  }
  if (status < 300) {
    console.Log(std::string(kPrefix) + "got remote-actions data: " + response->DataAsText());
    retry_ = nullptr;
    _isDownloading = false;
    object_name_.clear();
    // The callback may destroy this client.
    Success on_success = on_success_;
    on_success(response->DataAsText());
    return;
  }
  console.LogWarning(std::string(kPrefix) + "failed to get liveops" + object_name_ +
                     "; status code: " + std::to_string(status));
  retry_ = nullptr;
  object_name_.clear();
  Failure on_failure = on_failure_;
  if (on_failure) on_failure();
}

// ---- TriggerListener ----

void TriggerListener::LogEvent(const std::string& event_id, const telemetry::AnalyticsParameters& parameters,
                               bool /*timed*/) {
  if (!listener_) return;
  TriggerEvent event{event_id, std::map<std::string, std::string>()};
  for (const auto& [key, value] : parameters) (*event.Parameters)[key] = value;
  // The listener may clear itself while it runs.
  Listener listener = listener_;
  listener(event);
}

// ---- RemoteActions ----

RemoteActions::RemoteActions(engine::World& world, std::shared_ptr<ILiveOpsCriteriaFieldFetcher> custom_field_fetcher,
                             std::shared_ptr<ILiveOpsActionExecutor> custom_action_executor, std::string player_id,
                             std::shared_ptr<const core::RCConfig> rc_config, std::function<void()> setup_finished,
                             std::optional<std::string> url)
    : world_(world), rc_config_(std::move(rc_config)) {
  if (!custom_field_fetcher) throw std::invalid_argument("[RemoteActions] CustomFieldFetcher shouldn't be null");
  if (!custom_action_executor) throw std::invalid_argument("[RemoteActions] CustomActionExecutor shouldn't be null");
  if (url) url_ = std::move(*url);
  custom_field_fetcher_ = std::move(custom_field_fetcher);
  custom_action_executor_ = std::move(custom_action_executor);
  _setupFinished = std::move(setup_finished);
  player_id_ = std::move(player_id);
  Initialize();
}

RemoteActions::~RemoteActions() {
  if (_initialized) Dispose();
}

void RemoteActions::Initialize() {
  engine::Console& console = world_.GetConsole();
  if (_initialized) {
    console.LogWarning(std::string(kPrefix) + "remote-actions initialization dismissed: already initialized");
    return;
  }
  if (!rc_config_) {
    console.LogWarning(std::string(kPrefix) + "remote-actions initialization dismissed: remote-config not initialized");
    return;
  }
  if (!rc_config_->enabled()) {
    console.LogWarning(std::string(kPrefix) + "remote-actions initialization dismissed: disabled by remote-config");
    return;
  }
  if (rc_config_->apiToken().value_or("").empty()) {
    console.LogWarning(std::string(kPrefix) + "remote-actions initialization dismissed: api token is not defined");
    return;
  }
  const std::string token = *rc_config_->apiToken();
  const std::string bundle_path = "api/v1/bundles/" + Bundle(world_);
  const std::weak_ptr<int> life = life_;
  counters_ = std::make_shared<CounterManager>(world_, telemetry::Analytics::SessionCount(world_));
  criteria_field_fetcher_ = std::make_unique<CriteriaFieldFetcher>(world_, custom_field_fetcher_, counters_);
  rules_api_ = std::make_unique<RemoteActionsApi>(
      world_, url_, bundle_path + "/rules", token, player_id_,
      [this, life](const std::string& body) {
        if (life.expired()) return;
        if (std::optional<ApiConfig> config = ApiConfig::FromJson(body)) {
          HandleFetchConfig(*config);
        } else {
          HandleFetchConfigFailed();
        }
      },
      [this, life] {
        if (!life.expired()) HandleFetchConfigFailed();
      });
  criteria_calculator_ = std::make_unique<CriteriaCalculator>(*criteria_field_fetcher_);
  trigger_listener_ = std::make_shared<TriggerListener>();
  if (rc_config_->audienceFeatureEnabled()) {
    audience_api_ = std::make_unique<RemoteActionsApi>(
        world_, url_, bundle_path + "/criteria_fields", token, "",
        [this, life](const std::string& body) {
          if (life.expired()) return;
          std::optional<ApiCriteriaFields> fields = ApiCriteriaFields::FromJson(body);
          if (!fields) {
            world_.GetConsole().LogWarning(std::string(kPrefix) + "remote-actions failed to get criteria fields");
            Log("ra:get-criteria-fields-failed");
            return;
          }
          Log("ra:get-criteria-fields-success");
          if (fields->criteria_fields) ExecuteAudienceReport(std::move(*fields->criteria_fields));
        },
        [this, life] {
          if (life.expired()) return;
          world_.GetConsole().LogWarning(std::string(kPrefix) + "remote-actions failed to get criteria fields");
          Log("ra:get-criteria-fields-failed");
        });
  }
  counters_->Watch();
  trigger_listener_->SetListener([this](const TriggerEvent& event) { HandleTrigger(event); });
  telemetry::Analytics::AddLogger(world_, trigger_listener_);
  _initialized = true;
  if (audience_api_) audience_api_->GetCriteriaFields();
  rules_api_->GetRules();
}

void RemoteActions::Dispose() {
  _initialized = false;
  if (rules_api_) rules_api_->Pause();
  if (audience_api_) audience_api_->Pause();
  if (trigger_listener_) {
    telemetry::Analytics::RemoveLogger(world_, trigger_listener_);
    trigger_listener_->SetListener(nullptr);
  }
  if (counters_) {
    counters_->UnWatch();
    counters_->Dispose();
  }
  tables_ = std::make_shared<Tables>();
}

void RemoteActions::Log(const std::string& event_id, const telemetry::AnalyticsParameters& parameters) {
  telemetry::Analytics::SendEvent(world_, event_id, parameters);
}

void RemoteActions::HandleFetchConfig(const ApiConfig& api_config) {
  Log("ra:get-rules-success");
  auto tables = std::make_shared<Tables>();
  for (const auto& trigger : api_config.triggers.value_or(std::vector<ApiConfig::Trigger>()))
    tables->triggers[trigger.event_name] = trigger;
  for (const auto& criteria : api_config.criteria.value_or(std::vector<ApiConfig::Criteria>()))
    tables->criteria[criteria.id] = criteria;
  for (const auto& action : api_config.actions.value_or(std::vector<ApiConfig::Action>()))
    tables->actions[action.id] = action;
  tables_ = std::move(tables);
  if (_setupFinished) _setupFinished();
}

void RemoteActions::HandleFetchConfigFailed() {
  world_.GetConsole().LogWarning(std::string(kPrefix) +
                                 "remote-actions failed to get config; will be disabled for this session");
  Log("ra:get-rules-failed");
}

void RemoteActions::HandleTrigger(const TriggerEvent& trigger_event) {
  if (!_initialized) return;
  // Held for the whole handling: an executor may dispose the engine meanwhile.
  const std::shared_ptr<const Tables> tables = tables_;
  const auto found = tables->triggers.find(trigger_event.EventName);
  if (found == tables->triggers.end()) return;
  if (nesting_ >= kMaxNestedTriggers) {
    world_.GetConsole().LogWarning(std::string(kPrefix) + "ignoring event " + trigger_event.EventName +
                                   ": too many nested triggers");
    return;
  }
  ++nesting_;
  try {
    HandleRules(*tables, found->second, trigger_event);
  } catch (...) {
    --nesting_;
    throw;
  }
  --nesting_;
}

void RemoteActions::HandleRules(const Tables& tables, const ApiConfig::Trigger& trigger,
                                const TriggerEvent& trigger_event) {
  engine::Console& console = world_.GetConsole();
  if (!trigger.rules) {
    console.Log(std::string(kPrefix) + "ignoring event " + trigger.event_name + ": no rule defined");
    return;
  }
  bool exclusive_ran = false;
  for (const ApiConfig::Rule& rule : *trigger.rules) {
    const std::string rule_id = std::to_string(rule.id);
    if (!rc_config_->IsRuleEnabled(rule_id)) {
      console.Log(std::string(kPrefix) + "ignoring rule (" + rule_id + ") because it's disabled by remote-config");
      continue;
    }
    const auto action = tables.actions.find(rule.action.id);
    if (action == tables.actions.end()) {
      console.LogError(std::string(kPrefix) + "remote-actions unknown action (" + std::to_string(rule.action.id) +
                       ") for rule (" + rule_id + ")");
      continue;
    }
    if (!action->second.composable && exclusive_ran) continue;
    bool passes = true;
    for (const ApiConfig::Id& reference : rule.criteria.value_or(std::vector<ApiConfig::Id>())) {
      const std::string criteria_id = std::to_string(reference.id);
      const telemetry::AnalyticsParameters error_parameters = {{"trigger_id", std::to_string(trigger.id)},
                                                               {"trigger_event", trigger.event_name},
                                                               {"rule_id", rule_id},
                                                               {"criteria_id", criteria_id}};
      const auto criteria = tables.criteria.find(reference.id);
      if (criteria == tables.criteria.end()) {
        console.LogError(std::string(kPrefix) + "remote-actions unknown criteria (" + criteria_id + ") for rule (" +
                         rule_id + ")");
        Log("ra:error-missing-criteria", error_parameters);
        return;
      }
      if (!passes) continue;
      try {
        passes = criteria_calculator_->Calculate(&trigger_event, criteria->second.operation);
      } catch (const MalformedCriteriaException& error) {
        console.LogError(std::string(kPrefix) + "remote-actions failed to calculate criteria (" + criteria_id +
                         ") for rule (" + rule_id + "): " + error.what());
        Log("ra:error-malformed-criteria", error_parameters);
        return;
      }
    }
    if (!passes) continue;
    const ApiConfig::Action& chosen = action->second;
    const std::string payload = PayloadEnrichment(chosen.payload, &trigger_event);
    Log("ra:rule-action-executed-" + rule_id);
    custom_action_executor_->ExecuteLiveOpsAction(chosen.type, payload, chosen.id);
    if (counters_) counters_->CountAction(chosen.id);
    Log("ra:action-executed", {{"trigger_id", std::to_string(trigger.id)},
                               {"trigger_event", trigger.event_name},
                               {"rule_id", rule_id},
                               {"action_id", std::to_string(chosen.id)},
                               {"action_type", chosen.type}});
    console.Log(std::string(kPrefix) + "remote-actions executed action (" + std::to_string(chosen.id) + ") for rule (" +
                rule_id + ")");
    if (!chosen.composable) exclusive_ran = true;
  }
}

std::string RemoteActions::PayloadEnrichment(const std::optional<std::string>& payload,
                                             const TriggerEvent* trigger_event) {
  const std::string& text = payload ? *payload : std::string();
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    // A string literal whose content starts and ends with "$": `"$` ... `$"` with no quote inside.
    const size_t close =
        text.size() > at + 1 && text[at] == '"' && text[at + 1] == '$' ? text.find('"', at + 2) : std::string::npos;
    if (close == std::string::npos || close < at + 3 || text[close - 1] != '$') {
      out += text[at++];
      continue;
    }
    const std::string description = text.substr(at + 2, close - at - 3);
    const FetchedField value =
        criteria_field_fetcher_ ? criteria_field_fetcher_->Fetch(description, trigger_event) : FetchedField();
    if (const auto* field = std::get_if<CriteriaField>(&value)) {
      out += JsonString(field->Text());
    } else if (const auto* list = std::get_if<std::vector<CriteriaField>>(&value)) {
      out += '[';
      for (size_t i = 0; i < list->size(); ++i) out += (i ? "," : "") + JsonString((*list)[i].Text());
      out += ']';
    }
    at = close + 1;
  }
  return out;
}

void RemoteActions::ExecuteAudienceReport(std::vector<std::string> fields) {
  const std::weak_ptr<int> life = life_;
  // Built and logged on the frame loop, where the fields and the counters its event updates live.
  MainThreadDispatcher::Create(world_).Dispatch([this, life, fields = std::move(fields)] {
    if (life.expired()) return;
    telemetry::AnalyticsParameters report;
    for (const std::string& field : fields) {
      const FetchedField value = criteria_field_fetcher_->Fetch(field, nullptr);
      std::string text;
      if (const auto* one = std::get_if<CriteriaField>(&value)) text = one->Text();
      const auto same =
          std::find_if(report.begin(), report.end(), [&](const auto& entry) { return entry.first == field; });
      if (same != report.end()) {
        same->second = std::move(text);
      } else {
        report.emplace_back(field, std::move(text));
      }
    }
    Log("ra:criteira-fields-sent-to-sedrin", report);
  });
}

}  // namespace services
