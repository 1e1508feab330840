/*
 * Static calls take a world, look up that world's flag and manager object, and hand the work to
 * the registry that the manager owns. Initialize builds the registry and sets the flag last; event
 * and logger calls test the flag before they reach the registry, and header values and install
 * facts do so through SedrinOf. Object values and protobuf messages are first turned into text
 * pairs, then go through the same text overload of SendEvent. The manager's own callbacks add the
 * player id header, the update event and the last-session time, the latter two resting on values
 * kept in the world's preferences.
 */
#include "telemetry/analytics_module/analytics.h"

#include <cassert>
#include <optional>

#include "platform/engine/culture_info.h"
#include "platform/engine/world.h"
#include "services/framework/app_date_time.h"
#include "services/framework/build_info.h"
#include "services/framework/gdpr_helper.h"
#include "services/framework/module_data.h"
#include "services/framework/player_profile.h"
#include "services/framework/time_text.h"
#include "telemetry/analytics_module/analytics_data.h"
#include "telemetry/analytics_module/analytics_helper.h"
#include "telemetry/analytics_module/kept_buffer.h"
#include "telemetry/analytics_module/protobuf_sedrin_parser.h"

namespace telemetry {

namespace {

// Kept per world and apart from the manager, so the flag can be read without creating the manager
// object.
struct AnalyticsState {
  bool initialized = false;
  // An event's parameters as texts.
  KeptBuffer<AnalyticsParameters> texts;
};

AnalyticsState& StateOf(engine::World& world) { return world.PerWorld<AnalyticsState>(); }

// The manager object when it exists; never creates it.
Analytics* ExistingManager(engine::World& world) { return services::Singleton<Analytics>::Instance(world); }

}  // namespace

void Analytics::Initialize(engine::World& world) {
  AnalyticsState& state = StateOf(world);
  if (state.initialized) return;
  services::GDPRHelper::Initialize(world);
  Analytics* manager = Instance(world);
  // Returning here leaves the flag false, so a later call runs the whole sequence again, consent
  // helper included.
  if (!manager) return;
  const AnalyticsData* data = services::ModuleSettings<AnalyticsData>::Data(world);
  // Missing settings give an empty logger list and an empty key; initialisation still goes on.
  const std::vector<AnalyticsLoggerEntry> entries =
      data ? data->AvailableAnalyticsLoggers : std::vector<AnalyticsLoggerEntry>{};
  // Assigning replaces a registry left by an attempt that threw. Until the flag is set, Internal
  // already returns this registry while SendEvent still drops events.
  manager->analytics_internal_ = std::make_unique<AnalyticsInternal>(world, entries);
  const services::BuildInfoData* build = services::BuildInfo::Data(world);
  // Absent build data counts as a non-development build.
  manager->analytics_internal_->Initialize(ApiKey(world), build && build->IsDevelopmentBuild);
  state.initialized = true;
  std::string types;
  for (const auto& logger : manager->analytics_internal_->Loggers()) {
    // The separator is added only once the text is non-empty: loggers A and B give "A, B", with no
    // leading comma.
    types += (types.empty() ? "" : ", ") + LoggerTypeName(*logger);
  }
  AnalyticsHelper::Log(world, "SDK initialized. Available loggers: " + types);
}

bool Analytics::Initialized(engine::World& world) { return StateOf(world).initialized; }

std::string Analytics::ApiKey(engine::World& world) {
  const AnalyticsData* data = services::ModuleSettings<AnalyticsData>::Data(world);
  return data ? data->AndroidKey : "";
}

void Analytics::SendEvent(engine::World& world, const std::string& event_id, const AnalyticsParameters& parameters,
                          bool one_time) {
  if (!Initialized(world)) return;
  if (AnalyticsInternal* internal = Internal(world)) internal->LogEvent(event_id, parameters, one_time);
}

void Analytics::LogEvent(engine::World& world, const std::string& event_id, const AnalyticsObjectParameters& parameters,
                         bool one_time) {
  // SendEvent tests this again, but testing here spares a dropped event the formatting of its
  // values.
  if (!Initialized(world)) return;
  const engine::CultureInfo& culture = engine::CultureInfo::Current(world);
  auto texts = StateOf(world).texts.Take();
  // This is an upper bound, since null values are skipped: two parameters, one of them null,
  // reserve two places and fill one.
  texts->reserve(parameters.size());
  for (const auto& [key, value] : parameters) {
    if (std::holds_alternative<std::monostate>(value)) continue;
    texts->emplace_back(key, AnalyticsValueText(value, culture));
  }
  SendEvent(world, event_id, *texts, one_time);
}

void Analytics::SendEvent(engine::World& world, const google::protobuf::Message* message, bool one_time) {
  // Tested before the initialised flag, so a null message logs its warning even when events are
  // being dropped.
  if (!message) {
    AnalyticsHelper::LogWarning(world, "Proto message is null, skipping.");
    return;
  }
  SendEvent(world, ProtobufSedrinParser::GetProtoName(message), ProtobufSedrinParser::ToStringMap(message), one_time);
}

void Analytics::SetHeaderModifier(engine::World& world, const std::string& key, const AnalyticsValue& value) {
  if (ISedrin* sedrin = SedrinOf(world)) {
    sedrin->SetHeaderModifier(key, AnalyticsValueText(value, engine::CultureInfo::Current(world)));
  }
}

void Analytics::AddLogger(engine::World& world, std::shared_ptr<IAnalyticsLogger> logger) {
  if (!Initialized(world)) return;
  if (AnalyticsInternal* internal = Internal(world)) internal->AddLogger(std::move(logger));
}

void Analytics::RemoveLogger(engine::World& world, const std::shared_ptr<IAnalyticsLogger>& logger) {
  if (!Initialized(world)) return;
  if (AnalyticsInternal* internal = Internal(world)) internal->RemoveLogger(logger);
}

void Analytics::AddTrackingConsentListener(engine::World& world, std::function<void(bool)> listener) {
  ISedrin* sedrin = SedrinOf(world);
  // Fires whenever SedrinOf returns null; where asserts are compiled out, the listener is simply
  // dropped.
  assert(sedrin && "the analytics module is not initialised");
  if (sedrin) sedrin->AddTrackingConsentListener(std::move(listener));
}

// Null has three causes: the flag is not set, no manager exists, or the registry has no such sink.
// Callers must therefore test the result even after Initialize.
ISedrin* Analytics::SedrinOf(engine::World& world) {
  if (!Initialized(world)) return nullptr;
  AnalyticsInternal* internal = Internal(world);
  return internal ? internal->Sedrin() : nullptr;
}

std::string Analytics::AdId(engine::World& world) {
  ISedrin* sedrin = SedrinOf(world);
  return sedrin ? sedrin->AdId() : "";
}
std::string Analytics::ActivationDate(engine::World& world) {
  ISedrin* sedrin = SedrinOf(world);
  return sedrin ? sedrin->ActivationDate() : "";
}
std::string Analytics::FirstInstallId(engine::World& world) {
  ISedrin* sedrin = SedrinOf(world);
  return sedrin ? sedrin->FirstInstallId() : "";
}
std::string Analytics::FirstInstallAppVersion(engine::World& world) {
  ISedrin* sedrin = SedrinOf(world);
  return sedrin ? sedrin->FirstInstallAppVersion() : "";
}
// False is also the answer without a sink, so it does not prove that an earlier session took
// place.
bool Analytics::IsFirstSession(engine::World& world) {
  ISedrin* sedrin = SedrinOf(world);
  return sedrin && sedrin->IsFirstSession();
}
bool Analytics::IsReinstall(engine::World& world) {
  ISedrin* sedrin = SedrinOf(world);
  return sedrin && sedrin->IsReinstall();
}
int32_t Analytics::SessionCount(engine::World& world) {
  ISedrin* sedrin = SedrinOf(world);
  return sedrin ? sedrin->NumSessions() : 0;
}

std::chrono::system_clock::time_point Analytics::LastSession(engine::World& world) {
  if (const std::optional<services::Instant> stored = services::ReadStoredDate(world, kLastSessionTimeKey)) {
    return *stored;
  }
  return services::AppDateTime::UtcNow(world);
}

// Only sets the preference; writing it out is left to the caller, as OnApplicationPause does with
// Save.
void Analytics::SetLastSession(engine::World& world, std::chrono::system_clock::time_point instant) {
  world.GetPreferences().SetString(kLastSessionTimeKey, services::FormatRoundTrip(instant));
}

// Looks up the existing manager only, so a query never creates one, and does not test the
// initialised flag.
AnalyticsInternal* Analytics::Internal(engine::World& world) {
  Analytics* manager = ExistingManager(world);
  return manager ? manager->analytics_internal_.get() : nullptr;
}

void Analytics::Start() {
  engine::World& world = GetWorld();
  // The subscription reports later changes only, so an id that is already known has to be sent
  // once here.
  UpdatePlayerId();
  player_id_subscription_ = services::PlayerProfile::PlayerIdChanged(world).Subscribe([this] { UpdatePlayerId(); });
  engine::Preferences& preferences = world.GetPreferences();
  // Must be read before the running number overwrites it below. With "41" stored and "42" running,
  // the event carries "41"; at the next start both are "42" and nothing is sent.
  const std::string stored = preferences.GetString(kInstallVersionKey, "");
  const std::string running = services::BuildInfo::BuildNumber(world);
  if (stored != running) SendEvent(world, kAppUpdateEvent, {{"OldVersion", stored}}, false);
  preferences.SetString(kInstallVersionKey, running);
  preferences.Save();
}

void Analytics::UpdatePlayerId() {
  const std::string player_id = services::PlayerProfile::PlayerId(GetWorld());
  // An empty id sends nothing, so this call leaves a header set earlier as it was.
  if (!player_id.empty()) SetHeaderModifier(GetWorld(), kPlayerIdHeader, player_id);
}

void Analytics::OnApplicationPause(bool paused) {
  engine::World& world = GetWorld();
  // Stored before the Save below so that the same save includes it. Resuming leaves the time
  // alone, so LastSession still gives the latest pause.
  if (paused) SetLastSession(world, services::AppDateTime::UtcNow(world));
  world.GetPreferences().Save();
}

}  // namespace telemetry
