/*
 * Two implementations of one configuration interface share a base that holds the current record
 * and raises its event. A release configuration installs an incoming record as it is. A debug one
 * sends it through its overrider, which reads the stored overrides, merges them into the payload
 * and installs a new record built from the result. Both paths end in Install, so the current
 * record and its event change together. The development switches take a separate route: they are
 * read from the preferences once, at construction, and afterwards each setter writes member and
 * preference together.
 */
#include "core/config/runtime_configuration.h"

#include <cassert>
#include <memory>
#include <utility>

#include "core/json/bounded_json.h"
#include "core/logging/logger.h"

namespace core {

bool IsCustomThrottlingEnabled(const IRuntimeConfiguration& configuration) {
  return configuration.Throttling() == ThrottlingType::Custom;
}

bool IsEngineThrottlingEnabled(const IRuntimeConfiguration& configuration) {
  return configuration.Throttling() == ThrottlingType::Engine;
}

// The name is qualified because inside this class RemoteConfig means the accessor. Starting from a
// real record keeps the accessor from returning null before the first install.
RuntimeConfigurationBase::RuntimeConfigurationBase() : record_(std::make_shared<const core::RemoteConfig>()) {}

void RuntimeConfigurationBase::Install(RemoteConfigPtr record) {
  assert(record != nullptr);
  // Replaced before the event is raised, so a listener that asks the configuration for its record
  // gets the new one.
  record_ = std::move(record);
  // A copy: a listener may install another record while this one raises.
  const RemoteConfigPtr installed = record_;
  updated_.Raise(installed);
}

void ReleaseRuntimeConfiguration::UpdateRemoteConfiguration(RemoteConfigPtr record) {
  if (record != nullptr) Install(std::move(record));
}

// ---- RemoteConfigOverrider

void RemoteConfigOverrider::SetOverride(const std::string& key, Json value) {
  // The whole stored object is read, changed and written back, so overrides under other keys
  // survive. If the stored text is unreadable, this starts from an empty object and the save
  // replaces that text.
  Json overrides = ReadOverrides();
  overrides[key] = std::move(value);
  SaveOverrides(overrides);
  ApplyRemoteConfigOverrides(configuration_.RemoteConfig(), overrides);
}

void RemoteConfigOverrider::ApplyRemoteConfigOverrides(const RemoteConfigPtr& record) {
  ApplyRemoteConfigOverrides(record, ReadOverrides());
}

void RemoteConfigOverrider::ApplyRemoteConfigOverrides(const RemoteConfigPtr& record, const Json& overrides) {
  assert(record != nullptr && overrides.is_object());
  std::shared_ptr<Json> payload = record->RawPayload();
  if (payload == nullptr) payload = std::make_shared<Json>(Json::object());
  // Members are replaced whole, not merged deeply: an override {"Rating": {"MaxRequests": 1}}
  // drops any other member the payload had under "Rating". The payload is shared with the given
  // record, so its holder sees the change too.
  for (const auto& [key, value] : overrides.items()) (*payload)[key] = value;
  configuration_.Install(core::RemoteConfig::FromJson(std::move(payload)));
}

Json RemoteConfigOverrider::ReadOverrides() const {
  if (!preferences_.HasKey(kOverridesKey)) return Json::object();
  // Bounded: the merge and its copies recurse over the stored value.
  std::optional<Json> overrides = ParseBoundedJsonObject(preferences_.GetString(kOverridesKey));
  // The unreadable text stays in the preferences; only the result is replaced by an empty object.
  if (!overrides) {
    Logger::LogWarning("Stored remote configuration overrides are not a JSON object; none are applied");
    return Json::object();
  }
  return std::move(*overrides);
}

void RemoteConfigOverrider::SaveOverrides(const Json& overrides) {
  preferences_.SetString(kOverridesKey, overrides.dump());
  preferences_.Save();
}

void RemoteConfigOverrider::Reset() {
  preferences_.DeleteKey(kOverridesKey);
  preferences_.Save();
  // Although there is nothing to merge, this still installs a new record, so subscribers are
  // notified of a reset.
  ApplyRemoteConfigOverrides(configuration_.RemoteConfig(), Json::object());
}

// ---- DebugRuntimeConfiguration

namespace {

// The default counts only when the key is absent: a stored 2 reads as false even if the default is
// true.
bool ReadBool(const engine::Preferences& preferences, const char* key, bool default_value) {
  return preferences.GetInt(key, default_value ? 1 : 0) == 1;
}

ThrottlingType ReadThrottling(const engine::Preferences& preferences) {
  const int32_t stored = preferences.GetInt(DebugRuntimeConfiguration::kThrottlingKey, 0);
  // Matching the known values instead of casting keeps a stray number, such as 7, out of the enum.
  switch (stored) {
    case static_cast<int32_t>(ThrottlingType::Custom):
      return ThrottlingType::Custom;
    case static_cast<int32_t>(ThrottlingType::Engine):
      return ThrottlingType::Engine;
    default:
      return ThrottlingType::Disabled;
  }
}

// Why these defaults: half a second of delay with a quarter of spread is a
// bad mobile connection, what a developer turning throttling on wants to see.
constexpr float kDefaultThrottlingMeanSeconds = 0.5f;
constexpr float kDefaultThrottlingVariance = 0.25f;

}  // namespace

DebugRuntimeConfiguration::DebugRuntimeConfiguration(engine::Preferences& preferences, bool in_development_editor)
    : preferences_(preferences),
      fake_friends_(ReadBool(preferences, kFakeFriendsKey, false)),
      force_account_sync_error_(ReadBool(preferences, kForceAccountSyncErrorKey, false)),
      throttling_(ReadThrottling(preferences)),
      throttling_mean_(preferences.GetFloat(kThrottlingMeanKey, kDefaultThrottlingMeanSeconds)),
      throttling_variance_(preferences.GetFloat(kThrottlingVarianceKey, kDefaultThrottlingVariance)),
      global_friends_(ReadBool(preferences, kGlobalFriendsKey, false)),
      metagame_throttling_(ReadBool(preferences, kMetagameThrottlingKey, in_development_editor)),
      metagame_throttling_mean_(preferences.GetFloat(kMetagameThrottlingMeanKey, kDefaultThrottlingMeanSeconds)),
      metagame_throttling_variance_(preferences.GetFloat(kMetagameThrottlingVarianceKey, kDefaultThrottlingVariance)),
      overrider_(*this, preferences) {
  // The base has already made its record of defaults, and overrider_, the last member, is
  // initialized by now. No listener can have subscribed yet, so this first install goes
  // unobserved.
  overrider_.ApplyRemoteConfigOverrides(RemoteConfig());
}

void DebugRuntimeConfiguration::UpdateRemoteConfiguration(RemoteConfigPtr record) {
  // The overrides are read from the preferences again for each record, and the record made current
  // is a new one, not the caller's.
  if (record != nullptr) overrider_.ApplyRemoteConfigOverrides(record);
}

void DebugRuntimeConfiguration::Store(const char* key, bool value) {
  preferences_.SetInt(key, value ? 1 : 0);
  preferences_.Save();
}

void DebugRuntimeConfiguration::Store(const char* key, float value) {
  preferences_.SetFloat(key, value);
  preferences_.Save();
}

// The enumerators' numbers are the stored format, so renumbering them would change the meaning of
// values already saved.
void DebugRuntimeConfiguration::Store(const char* key, ThrottlingType value) {
  preferences_.SetInt(key, static_cast<int32_t>(value));
  preferences_.Save();
}

// The assignment yields the member's own type, which selects the matching Store overload. Like the
// other setters, this leaves the remote record alone and raises no event.
void DebugRuntimeConfiguration::SetFakeFriends(bool value) { Store(kFakeFriendsKey, fake_friends_ = value); }
void DebugRuntimeConfiguration::SetGlobalFriends(bool value) { Store(kGlobalFriendsKey, global_friends_ = value); }
void DebugRuntimeConfiguration::SetForceAccountSyncError(bool value) {
  Store(kForceAccountSyncErrorKey, force_account_sync_error_ = value);
}
void DebugRuntimeConfiguration::SetThrottling(ThrottlingType value) { Store(kThrottlingKey, throttling_ = value); }
void DebugRuntimeConfiguration::SetThrottlingMean(float value) { Store(kThrottlingMeanKey, throttling_mean_ = value); }
void DebugRuntimeConfiguration::SetThrottlingVariance(float value) {
  Store(kThrottlingVarianceKey, throttling_variance_ = value);
}
void DebugRuntimeConfiguration::SetMetagameThrottling(bool value) {
  Store(kMetagameThrottlingKey, metagame_throttling_ = value);
}
void DebugRuntimeConfiguration::SetMetagameThrottlingMean(float value) {
  Store(kMetagameThrottlingMeanKey, metagame_throttling_mean_ = value);
}
void DebugRuntimeConfiguration::SetMetagameThrottlingVariance(float value) {
  Store(kMetagameThrottlingVarianceKey, metagame_throttling_variance_ = value);
}

}  // namespace core
