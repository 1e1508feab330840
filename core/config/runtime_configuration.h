#pragma once

// The one object through which the client reads its configuration at run
// time: the current RemoteConfig record and the development switches that
// simulate latency or force error paths. ReleaseRuntimeConfiguration answers
// every development switch with off. DebugRuntimeConfiguration keeps the
// switches in the engine's preferences and forces remote keys through its
// RemoteConfigOverrider, whose overrides are merged into every installed
// record's payload. The current record starts as a record of defaults and
// changes only by a whole new record; RemoteConfigurationUpdated is raised
// synchronously, in subscription order, with each installed record.
// Frame-loop only.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/config/remote_config.h"
#include "core/event.h"
#include "core/json/json_object_extensions.h"
#include "platform/engine/preferences.h"

namespace core {

enum class ThrottlingType : int32_t { Disabled = 0, Custom = 1, Engine = 2 };

class IRuntimeConfiguration {
 public:
  virtual ~IRuntimeConfiguration() = default;

  // The friends list is filled from the global ranking around the player.
  virtual bool GlobalFriends() const = 0;
  // A sign-in through a provider not already signed in fails at once.
  virtual bool ForceAccountSyncError() const = 0;
  // Latency simulation of the match connection.
  virtual ThrottlingType Throttling() const = 0;
  // Mean simulated delay of the match connection, in seconds.
  virtual float ThrottlingMean() const = 0;
  // Spread of that delay; the packet loss of the transport's own simulation.
  virtual float ThrottlingVariance() const = 0;
  // The metagame connection is wrapped in its delaying decorator.
  virtual bool MetagameThrottling() const = 0;
  virtual float MetagameThrottlingMean() const = 0;
  virtual float MetagameThrottlingVariance() const = 0;

  // The current record; never null.
  virtual RemoteConfigPtr RemoteConfig() const = 0;
  // Installs `record` (read from a login reply) and raises the event with
  // the record in force; a null record is ignored (no event).
  virtual void UpdateRemoteConfiguration(RemoteConfigPtr record) = 0;
  virtual Event<const RemoteConfigPtr&>& RemoteConfigurationUpdated() = 0;
};

bool IsCustomThrottlingEnabled(const IRuntimeConfiguration& configuration);
bool IsEngineThrottlingEnabled(const IRuntimeConfiguration& configuration);

// What both configurations share: the current record and its event.
class RuntimeConfigurationBase : public IRuntimeConfiguration {
 public:
  RemoteConfigPtr RemoteConfig() const override { return record_; }
  Event<const RemoteConfigPtr&>& RemoteConfigurationUpdated() override { return updated_; }

 protected:
  RuntimeConfigurationBase();
  // Makes `record` current and raises the event. REQUIRES: record != nullptr.
  void Install(RemoteConfigPtr record);

 private:
  RemoteConfigPtr record_;
  Event<const RemoteConfigPtr&> updated_;
};

class ReleaseRuntimeConfiguration : public RuntimeConfigurationBase {
 public:
  bool GlobalFriends() const override { return false; }
  bool ForceAccountSyncError() const override { return false; }
  ThrottlingType Throttling() const override { return ThrottlingType::Disabled; }
  float ThrottlingMean() const override { return 0.0f; }
  float ThrottlingVariance() const override { return 0.0f; }
  bool MetagameThrottling() const override { return false; }
  float MetagameThrottlingMean() const override { return 0.0f; }
  float MetagameThrottlingVariance() const override { return 0.0f; }
  void UpdateRemoteConfiguration(RemoteConfigPtr record) override;
};

class DebugRuntimeConfiguration;

// Forces remote keys on one DebugRuntimeConfiguration. The overrides are the
// preference "debug_rc_overrides": the text of a JSON object of keys and the
// values to force ("{}" when absent; a stored text that is not a JSON object,
// or nests deeper than kMaxJsonDepth, reads as "{}" with a warning).
class RemoteConfigOverrider {
 public:
  static constexpr const char* kOverridesKey = "debug_rc_overrides";

  RemoteConfigOverrider(DebugRuntimeConfiguration& configuration, engine::Preferences& preferences)
      : configuration_(configuration), preferences_(preferences) {}

  // Stores `value` under `key` in the overrides and applies them to the
  // current record.
  void SetOverride(const std::string& key, Json value);

  // The current record's value of `key` as T; none when the key has no value
  // (an absent text or list). Throws std::invalid_argument for a name that is
  // no key of the record, or a T that is not the key's type (T is the type
  // without its optional: GetValue<std::string>("FallbackLanguage"),
  // GetValue<std::string>("InboxPopup") fails, GetValue<bool>("EnableAds")).
  template <typename T>
  std::optional<T> GetValue(std::string_view key) const;

  // Applies the stored overrides to `record`.
  void ApplyRemoteConfigOverrides(const RemoteConfigPtr& record);
  // Sets each member of `overrides` in the record's payload object, in place
  // (a record without one gets a new empty object), reads a new record from
  // the merged payload, makes it current and raises the event.
  // REQUIRES: record != nullptr, overrides is a JSON object.
  void ApplyRemoteConfigOverrides(const RemoteConfigPtr& record, const Json& overrides);

  Json ReadOverrides() const;
  // Stores the overrides' text and saves the preferences.
  void SaveOverrides(const Json& overrides);
  // Forgets the stored overrides (and saves), then rebuilds the current
  // record from its own payload: earlier overrides stay in force until the
  // next login reply replaces the record.
  void Reset();

 private:
  DebugRuntimeConfiguration& configuration_;
  engine::Preferences& preferences_;
};

class DebugRuntimeConfiguration : public RuntimeConfigurationBase {
 public:
  // Preference keys of the development switches.
  static constexpr const char* kFakeFriendsKey = "fake_friends";
  static constexpr const char* kForceAccountSyncErrorKey = "force_account_sync_error";
  static constexpr const char* kThrottlingKey = "throttling";
  static constexpr const char* kThrottlingMeanKey = "throttling_mean";
  static constexpr const char* kThrottlingVarianceKey = "throttling_variance";
  static constexpr const char* kGlobalFriendsKey = "global_friends";
  static constexpr const char* kMetagameThrottlingKey = "metagame_throttling";
  static constexpr const char* kMetagameThrottlingMeanKey = "metagame_throttling_mean";
  static constexpr const char* kMetagameThrottlingVarianceKey = "metagame_throttling_variance";

  // Reads the switches from `preferences` (a boolean is on only when stored
  // as exactly 1; an unknown throttling value reads as Disabled) and applies
  // the stored overrides to a record of defaults. `in_development_editor`
  // turns the metagame throttling on when nothing is stored.
  // REQUIRES: `preferences` outlives the configuration.
  explicit DebugRuntimeConfiguration(engine::Preferences& preferences, bool in_development_editor = false);

  bool GlobalFriends() const override { return global_friends_; }
  bool ForceAccountSyncError() const override { return force_account_sync_error_; }
  ThrottlingType Throttling() const override { return throttling_; }
  float ThrottlingMean() const override { return throttling_mean_; }
  float ThrottlingVariance() const override { return throttling_variance_; }
  bool MetagameThrottling() const override { return metagame_throttling_; }
  float MetagameThrottlingMean() const override { return metagame_throttling_mean_; }
  float MetagameThrottlingVariance() const override { return metagame_throttling_variance_; }
  // Merges the stored overrides into the record's payload before installing.
  void UpdateRemoteConfiguration(RemoteConfigPtr record) override;

  // Each setter stores the switch (a boolean as 1 or 0) and saves at once.
  void SetGlobalFriends(bool value);
  void SetForceAccountSyncError(bool value);
  void SetThrottling(ThrottlingType value);
  void SetThrottlingMean(float value);
  void SetThrottlingVariance(float value);
  void SetMetagameThrottling(bool value);
  void SetMetagameThrottlingMean(float value);
  void SetMetagameThrottlingVariance(float value);
  bool FakeFriends() const { return fake_friends_; }
  void SetFakeFriends(bool value);
  // In memory only.
  float CustomSlowdownFactor() const { return custom_slowdown_factor_; }
  void SetCustomSlowdownFactor(float value) { custom_slowdown_factor_ = value; }
  bool IsFakeBuild() const { return false; }
  RemoteConfigOverrider& Overrider() { return overrider_; }

 private:
  friend class RemoteConfigOverrider;  // installs the merged records

  // Writes one switch and saves the preferences.
  void Store(const char* key, bool value);
  void Store(const char* key, float value);
  void Store(const char* key, ThrottlingType value);

  engine::Preferences& preferences_;
  bool fake_friends_;
  bool force_account_sync_error_;
  ThrottlingType throttling_;
  float throttling_mean_;
  float throttling_variance_;
  bool global_friends_;
  bool metagame_throttling_;
  float metagame_throttling_mean_;
  float metagame_throttling_variance_;
  float custom_slowdown_factor_ = 0.0f;
  RemoteConfigOverrider overrider_;
};

template <typename T>
std::optional<T> RemoteConfigOverrider::GetValue(std::string_view key) const {
  const std::any value = configuration_.RemoteConfig()->ValueOf(key);
  if (!value.has_value()) throw std::invalid_argument("No remote configuration key " + std::string(key));
  if (const T* plain = std::any_cast<T>(&value)) return *plain;
  if (const auto* optional = std::any_cast<std::optional<T>>(&value)) return *optional;
  throw std::invalid_argument("Remote configuration key " + std::string(key) + " has another type");
}

}  // namespace core
