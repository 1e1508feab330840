#pragma once

// AppDateTime is the modules' trusted clock: a current UTC time that the
// player cannot move by changing the device's clock. It learns the offset
// between the device's clock and a time server (network time over UDP, or
// the HTTP time service; the first to answer, network time when both answer
// in the same frame), keeps that offset across runs while the device neither
// rebooted nor had its clock changed, and, while it trusts no offset, answers
// the last instant it trusted (frozen time).
//
// It is an auto-created manager: the first UtcNow or Initialize of a world
// makes its object, which lives until the world ends. Its first frame checks
// the boot instant and starts a synchronisation; each resume from the
// background does the same when the clock is not validated. Every exchange
// ends within its time-out; when a synchronisation ends with no answer, a new
// one starts after a randomised, growing pause (AppDateTimeSettings), so a
// clock that once lost its servers does not stay frozen for the whole run.
//
// What it reaches is set per world in AppDateTimeSettings before first use.
// A world's default names no time server at all: nothing is contacted until
// a composition root installs servers (PublicDefaults, or loopback ones in
// tests).
//
// Stored preferences: "AppDateTimeServerOffset" (constant-format time span,
// saved after every synchronisation), "AppDateTime_LatestValidTime"
// (round-trip text), "AppDateTimeBoot" (DateChangedDetector) and
// "AppDateTime_IsEnabled". Frame-loop only; the network-time worker only
// publishes its result.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "platform/engine/event.h"
#include "platform/net/http_client.h"
#include "services/framework/date_changed_detector.h"
#include "services/framework/http_clock.h"
#include "services/framework/ntp_clock.h"
#include "services/framework/singleton.h"

namespace services {

struct AppDateTimeSettings {
  NtpClockOptions ntp;
  // The HTTP time service; empty: none.
  std::string http_time_url;
  int32_t http_timeout_s = HTTPClock::kDefaultTimeoutS;
  // Null: the clock makes a client of its own.
  std::shared_ptr<net::IHttpClient> http_client;
  // Null: the system's clock.
  std::shared_ptr<const core::IDeviceClock> device_clock;
  // Pause before synchronising again after a synchronisation without answer: randomised in
  // [d / 2, d], d doubling from the first value up to the second.
  float retry_delay_s = 5.0f;
  float retry_max_delay_s = 300.0f;

  // Ten public time servers and the HTTP time service, for the programs.
  static AppDateTimeSettings PublicDefaults();
  // The world's settings; read when its clock object is made.
  static AppDateTimeSettings& Of(engine::World& world);
};

class AppDateTime final : public AutoCreateManager<AppDateTime> {
 public:
  static constexpr const char* kFullTypeName = "Orvo.Core.AppDateTime";
  static constexpr const char* kServerOffsetKey = "AppDateTimeServerOffset";
  static constexpr const char* kLatestValidTimeKey = "AppDateTime_LatestValidTime";
  static constexpr const char* kIsEnabledKey = "AppDateTime_IsEnabled";
  // Why 10 minutes: bounds what a crash can lose of the last valid time without writing each frame.
  static constexpr std::chrono::minutes kLastValidTimeThreshold{10};

  using Instant = std::chrono::system_clock::time_point;

  // The trusted time (the object made on first use); the device's UTC time while the app quits.
  static Instant UtcNow(engine::World& world);
  static bool Validated(engine::World& world);
  static bool Invalid(engine::World& world) { return !Validated(world); }
  // Raised with the new value before it is stored.
  static engine::Event<bool>& OnValidationChanged(engine::World& world);
  static bool IsEnabled(engine::World& /*world*/) { return true; }
  // Stores 1 or 0 and changes nothing else.
  static void SetIsEnabled(engine::World& world, bool enabled);
  static void Initialize(engine::World& world) { Create(world); }
  // The instance's clients; null while the app quits.
  static services::NtpClock* GetNtpClock(engine::World& world);
  static services::HTTPClock* GetHttpClock(engine::World& world);

  // Validated: device UTC now plus the offset; otherwise LastValidTime.
  Instant GetUtcNow();
  // The stored last valid time (read once), or the device's UTC now when none parses.
  Instant LastValidTime();
  void SetLastValidTime(Instant value);
  std::chrono::system_clock::duration ServerOffset() const { return server_offset_; }
  bool IsValidated() const { return validated_; }
  // The time server whose answer the offset came from (a network-time host or the HTTP time service's
  // address); empty before any answer, also when the offset was restored from the stored preferences.
  const std::string& ValidatedBy() const { return validated_by_; }
  bool WaitingClock() const { return waiting_clock_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  Instant DeviceUtcNow() const;
  void SyncClock();
  void CheckTime();
  void SaveLastValidTime();
  void SetValidated(bool value);
  void TakeResult();
  void RetryWhenUnanswered();
  // The host of the network-time exchange last started; empty when there is none.
  std::string NtpServerInUse() const;

  // Fixed after construction.
  std::shared_ptr<const core::IDeviceClock> device_clock_;
  std::shared_ptr<net::IHttpClient> http_client_;
  float retry_delay_s_ = 5.0f;
  float retry_max_delay_s_ = 300.0f;
  std::vector<std::string> ntp_servers_;
  std::unique_ptr<DateChangedDetector> date_changed_detector_;
  std::unique_ptr<services::NtpClock> ntp_clock_;
  std::unique_ptr<services::HTTPClock> http_clock_;
  // Frame-loop state.
  std::chrono::system_clock::duration server_offset_{0};
  bool waiting_clock_ = false;
  bool validated_ = false;
  std::string validated_by_;
  std::optional<Instant> latest_valid_time_;
  engine::RoutineHandle http_sync_;
  int32_t retry_attempt_ = 0;
  // Unscaled time at which an unanswered synchronisation is retried; none while not scheduled.
  std::optional<double> retry_at_;
};

}  // namespace services
