/*
 * Fills the six gameplay tolerances from stored preferences, from a backend JSON object or from
 * plain values. The JSON route reads every value first and then goes through
 * SetGameplayRemoteConfig, which updates the members, writes them to the preferences and saves. A
 * config later built from the same preferences picks those values up, because both sides use the
 * same keys.
 */
#include "match/networking/gameplay_remote_config.h"

#include <limits>

#include "core/json/json_object_extensions.h"

namespace networking {
namespace {

float ReadFloat(const nlohmann::ordered_json& data, const char* key, float default_value) {
  return core::GetWithDefault<float>(data, key, default_value);
}

// Zero or negative is no time to live nor a step: the default stands in.
float Positive(float value, float default_value) {
  // The comparison is also false for NaN, which gets the default too. For example, 0 and -1 give
  // the default, while 0.5 is kept.
  return value > std::numeric_limits<float>::denorm_min() ? value : default_value;
}

}  // namespace

GameplayRemoteConfig::GameplayRemoteConfig(const engine::Preferences& preferences)
    : max_ttl_(preferences.GetFloat(kMaxTTLKey, kDefaultMaxTTL)),
      fixed_delta_time_(preferences.GetFloat(kFixedDeltaTimeKey, kDefaultFixedDeltaTime)),
      general_latency_tolerance_(preferences.GetFloat(kGeneralLatencyToleranceKey, kDefaultGeneralLatencyTolerance)),
      receive_latency_tolerance_(preferences.GetFloat(kReceiveLatencyToleranceKey, kDefaultReceiveLatencyTolerance)),
      stroke_time_tolerance_(preferences.GetFloat(kStrokeTimeToleranceKey, kDefaultStrokeTimeTolerance)),
      min_stroke_time_(preferences.GetFloat(kMinStrokeTimeKey, kDefaultMinStrokeTime)) {}

GameplayRemoteConfig::GameplayRemoteConfig(const nlohmann::ordered_json* data, engine::Preferences& preferences) {
  // Static so that the reference below can bind to it without copying the data; an empty object
  // makes every read fall back to its default.
  static const nlohmann::ordered_json kEmpty = nlohmann::ordered_json::object();
  const nlohmann::ordered_json& object = data == nullptr || data->is_null() ? kEmpty : *data;
  // Every read comes before the call that stores, so a value that throws leaves the preferences as
  // they were.
  const float max_ttl = Positive(ReadFloat(object, "maxTTL", kDefaultMaxTTL), kDefaultMaxTTL);
  const float fixed_delta_time =
      Positive(ReadFloat(object, "fixedDeltaTime", kDefaultFixedDeltaTime), kDefaultFixedDeltaTime);
  // These four skip Positive, so zero or a negative number from the backend is kept.
  const float general = ReadFloat(object, "generalLatencyTolerance", kDefaultGeneralLatencyTolerance);
  const float receive = ReadFloat(object, "receiveLatencyTolerance", kDefaultReceiveLatencyTolerance);
  const float stroke_tolerance = ReadFloat(object, "strokeTimeTolerance", kDefaultStrokeTimeTolerance);
  const float min_stroke = ReadFloat(object, "minStrokeTime", kDefaultMinStrokeTime);
  // min_stroke goes before stroke_tolerance here, the reverse of the reading order above; both are
  // floats, so the compiler would accept a swap.
  SetGameplayRemoteConfig(preferences, max_ttl, fixed_delta_time, general, receive, min_stroke, stroke_tolerance);
}

GameplayRemoteConfig::GameplayRemoteConfig(float max_ttl, float fixed_delta_time, float general_latency_tolerance,
                                           float receive_latency_tolerance, float min_stroke_time,
                                           float stroke_time_tolerance)
    : max_ttl_(max_ttl),
      fixed_delta_time_(fixed_delta_time),
      general_latency_tolerance_(general_latency_tolerance),
      receive_latency_tolerance_(receive_latency_tolerance),
      stroke_time_tolerance_(stroke_time_tolerance),
      min_stroke_time_(min_stroke_time) {}

void GameplayRemoteConfig::SetGameplayRemoteConfig(engine::Preferences& preferences, float max_ttl,
                                                   float fixed_delta_time, float general_latency_tolerance,
                                                   float receive_latency_tolerance, float min_stroke_time,
                                                   float stroke_time_tolerance) {
  max_ttl_ = max_ttl;
  fixed_delta_time_ = fixed_delta_time;
  general_latency_tolerance_ = general_latency_tolerance;
  receive_latency_tolerance_ = receive_latency_tolerance;
  min_stroke_time_ = min_stroke_time;
  stroke_time_tolerance_ = stroke_time_tolerance;
  // Writes from the members just set, so memory and preferences receive the same six values.
  preferences.SetFloat(kMaxTTLKey, max_ttl_);
  preferences.SetFloat(kFixedDeltaTimeKey, fixed_delta_time_);
  preferences.SetFloat(kGeneralLatencyToleranceKey, general_latency_tolerance_);
  preferences.SetFloat(kReceiveLatencyToleranceKey, receive_latency_tolerance_);
  preferences.SetFloat(kStrokeTimeToleranceKey, stroke_time_tolerance_);
  preferences.SetFloat(kMinStrokeTimeKey, min_stroke_time_);
  // Saves once, after all six values have been written.
  preferences.Save();
}

}  // namespace networking
