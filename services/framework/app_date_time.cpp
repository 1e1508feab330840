/*
 * Keeps a UTC clock that corrects the device time by an offset learned from network time or from
 * an HTTP time service. Awake restores a stored offset if the date check allows it, Start begins a
 * sync, and Update takes a result from either source or plans a retry. While validated, the clock
 * gives device time plus server_offset_; otherwise it gives the last valid time, which stands
 * still. The offset and the last valid time are also written to the preferences, so that a later
 * run can start from them.
 */
#include "services/framework/app_date_time.h"

#include <utility>

#include "core/connection/network_utils.h"
#include "core/logging/logger.h"
#include "services/framework/time_text.h"

namespace services {

namespace {

// Held per world and not in the clock object, so settings can be made and listeners added before a
// clock exists.
struct AppDateTimeStatics {
  AppDateTimeSettings settings;
  engine::Event<bool> on_validation_changed;
};

}  // namespace

// Builds a fresh value and changes no world; to take effect it must be stored through Of before
// the clock's Awake reads the settings.
AppDateTimeSettings AppDateTimeSettings::PublicDefaults() {
  AppDateTimeSettings settings;
  // clang-format off
  settings.ntp.servers = {
      "pool.ntp.org",        "0.pool.ntp.org",    "1.pool.ntp.org",      "europe.pool.ntp.org",
      "north-america.pool.ntp.org", "asia.pool.ntp.org", "time.nist.gov", "ptbtime1.ptb.de",
      "ntp.nict.jp",         "time.nrc.ca",
  };
  // clang-format on
  settings.http_time_url = "https://time.duelpitch.example/";
  return settings;
}

AppDateTimeSettings& AppDateTimeSettings::Of(engine::World& world) {
  return world.PerWorld<AppDateTimeStatics>().settings;
}

engine::Event<bool>& AppDateTime::OnValidationChanged(engine::World& world) {
  return world.PerWorld<AppDateTimeStatics>().on_validation_changed;
}

AppDateTime::Instant AppDateTime::UtcNow(engine::World& world) {
  // Without a clock object the result is plain device time, unlike an existing unvalidated clock,
  // which answers with its last valid time.
  if (AppDateTime* clock = Instance(world)) return clock->GetUtcNow();
  const auto& device = AppDateTimeSettings::Of(world).device_clock;
  const int64_t millis = device ? device->UtcMilliseconds() : core::SystemDeviceClock().UtcMilliseconds();
  return Instant(std::chrono::milliseconds(millis));
}

bool AppDateTime::Validated(engine::World& world) {
  AppDateTime* clock = Instance(world);
  return clock && clock->validated_;
}

void AppDateTime::SetIsEnabled(engine::World& world, bool enabled) {
  // Only the preference is written; a running clock is not touched here.
  world.GetPreferences().SetInt(kIsEnabledKey, enabled ? 1 : 0);
}

// The pointer is borrowed from the clock object and is null when the world has none.
NtpClock* AppDateTime::GetNtpClock(engine::World& world) {
  AppDateTime* clock = Instance(world);
  return clock ? clock->ntp_clock_.get() : nullptr;
}

HTTPClock* AppDateTime::GetHttpClock(engine::World& world) {
  AppDateTime* clock = Instance(world);
  return clock ? clock->http_clock_.get() : nullptr;
}

void AppDateTime::Awake() {
  AutoCreateManager<AppDateTime>::Awake();
  engine::World& world = GetWorld();
  const AppDateTimeSettings& settings = AppDateTimeSettings::Of(world);
  device_clock_ = settings.device_clock ? settings.device_clock : core::SystemDeviceClock::Shared();
  http_client_ = settings.http_client;
  // A client is made only when there is a URL to ask, so http_client_ can stay null, which Update
  // has to check.
  if (!http_client_ && !settings.http_time_url.empty()) http_client_ = std::make_shared<net::CurlHttpClient>();
  retry_delay_s_ = settings.retry_delay_s;
  retry_max_delay_s_ = settings.retry_max_delay_s;
  ntp_servers_ = settings.ntp.servers;
  date_changed_detector_ = std::make_unique<DateChangedDetector>(world);
  ntp_clock_ = std::make_unique<services::NtpClock>(settings.ntp);
  http_clock_ = std::make_unique<services::HTTPClock>(settings.http_time_url, http_client_, world.GetConsole(),
                                                      settings.http_timeout_s);
  // A stored offset counts only while the device date passes the check, since a changed device
  // clock would make it wrong. Text that ParseTimeSpan refuses leaves the clock unvalidated until
  // a sync succeeds.
  if (date_changed_detector_->IsDateSameSinceLastValidation()) {
    const std::string stored = world.GetPreferences().GetString(kServerOffsetKey, "");
    if (const std::optional<TimeSpan> offset = ParseTimeSpan(stored)) {
      server_offset_ = *offset;
      SetValidated(true);
      // This has to follow SetValidated, because it saves nothing while the clock is unvalidated.
      SaveLastValidTime();
    }
  }
}

void AppDateTime::Start() {
  CheckTime();
  SyncClock();
}

void AppDateTime::Update() {
  if (http_client_) http_client_->Poll();
  for (std::string& warning : ntp_clock_->TakeWarnings()) {
    // A server that answered what cannot be the time is worth the run's log, as the time service's refusals are;
    // a host not found (offline) is not.
    if (warning.starts_with(kNtpReplyRefused)) {
      core::Logger::LogWarning("Trusted clock: the network-time server {host} did not validate the clock: {reason}",
                               NtpServerInUse(), warning.substr(kNtpReplyRefused.size()));
    }
    // The text is moved away last because the prefix test and substr above still need it.
    GetWorld().GetConsole().LogWarning(std::move(warning));
  }
  // TakeResult clears waiting_clock_, so the next line plans no retry in the frame that brought an
  // answer.
  if (waiting_clock_ && (ntp_clock_->Ready() || http_clock_->Ready())) TakeResult();
  if (waiting_clock_) RetryWhenUnanswered();
  // The threshold spaces the saves out, so the preferences are not written every frame.
  if (validated_ && GetUtcNow() - LastValidTime() > kLastValidTimeThreshold) SaveLastValidTime();
}

void AppDateTime::OnApplicationPause(bool paused) {
  if (!paused) {
    if (!validated_) SyncClock();
    CheckTime();
  }
  // Runs on pausing and on resuming alike, and does nothing while unvalidated.
  SaveLastValidTime();
}

AppDateTime::Instant AppDateTime::DeviceUtcNow() const {
  return Instant(std::chrono::milliseconds(device_clock_->UtcMilliseconds()));
}

AppDateTime::Instant AppDateTime::GetUtcNow() { return validated_ ? DeviceUtcNow() + server_offset_ : LastValidTime(); }

void AppDateTime::SyncClock() {
  waiting_clock_ = true;
  // The planned time is cleared so that the next unanswered exchange gets a new pause.
  // retry_attempt_ is kept, so the backoff goes on from the attempts already made.
  retry_at_.reset();
  ntp_clock_->Sync();
  // The old routine is stopped first, so that no two HTTP exchanges run side by side. The handle
  // is cleared because no new one replaces it when there is no time service.
  StopRoutine(http_sync_);
  http_sync_ = {};
  // Without a time service the exchange would end at once: a retry then makes no routine (nor its frame).
  if (http_clock_->HasServer()) http_sync_ = StartRoutine(http_clock_->Sync());
}

void AppDateTime::TakeResult() {
  // When both sources are ready, network time wins.
  const bool network_time = ntp_clock_->Ready();
  const Instant server_time = network_time ? ntp_clock_->ServerTime() : http_clock_->ServerTime();
  // With server time 12:00:05 and device time 12:00:00 the offset is +5 s; when the device later
  // shows 12:10:00, GetUtcNow gives 12:10:05.
  server_offset_ = server_time - DeviceUtcNow();
  validated_by_ = network_time ? NtpServerInUse() : http_clock_->ServerUrl();
  waiting_clock_ = false;
  retry_attempt_ = 0;
  retry_at_.reset();
  SetValidated(true);
  date_changed_detector_->ValidateDate();
  engine::Preferences& preferences = GetWorld().GetPreferences();
  preferences.SetString(kServerOffsetKey, FormatTimeSpan(server_offset_));
  preferences.Save();
  SaveLastValidTime();
}

std::string AppDateTime::NtpServerInUse() const {
  const uint32_t host = ntp_clock_->LastServerIndex();
  // An index beyond the list gives an empty name instead of an out-of-range read.
  return host < ntp_servers_.size() ? ntp_servers_[host] : std::string();
}

void AppDateTime::RetryWhenUnanswered() {
  // While one source is still at work it may yet answer, so a retry waits until both are idle.
  if (ntp_clock_->Busy() || http_clock_->Busy()) return;
  // Unscaled time keeps the retries going while the game's time scale is 0.
  const double now = GetWorld().GetTime().UnscaledTimeAsDouble();
  // The first idle frame only fixes the time of the retry; later frames compare against it until
  // SyncClock starts over and clears it.
  if (!retry_at_) {
    const float pause = core::NetworkUtils::CalculateRetryBackoff(++retry_attempt_, retry_delay_s_, retry_max_delay_s_);
    retry_at_ = now + pause;
  } else if (now >= *retry_at_) {
    SyncClock();
  }
}

void AppDateTime::CheckTime() {
  // This can only withdraw the validation; granting it is left to Awake and TakeResult.
  if (validated_ && !date_changed_detector_->IsDateSameSinceLastValidation()) SetValidated(false);
}

void AppDateTime::SaveLastValidTime() {
  if (validated_) SetLastValidTime(GetUtcNow());
}

void AppDateTime::SetValidated(bool value) {
  // Listeners hear only real changes. The event is raised before the field is written, so they
  // must use the value passed to them: Validated still gives the old one during the call.
  if (value != validated_) OnValidationChanged(GetWorld()).Raise(value);
  validated_ = value;
}

AppDateTime::Instant AppDateTime::LastValidTime() {
  if (!latest_valid_time_) {
    // Read once and then cached. With no stored date the device time of the first call is taken,
    // and it stays fixed from then on.
    latest_valid_time_ = ReadStoredDate(GetWorld(), kLatestValidTimeKey).value_or(DeviceUtcNow());
  }
  return *latest_valid_time_;
}

void AppDateTime::SetLastValidTime(Instant value) {
  // The preference and the cached value are set together so that the two agree.
  GetWorld().GetPreferences().SetString(kLatestValidTimeKey, FormatRoundTrip(value));
  latest_valid_time_ = value;
}

}  // namespace services
