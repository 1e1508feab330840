#pragma once

// The six gameplay tolerances shared by the match server and both clients, in
// seconds. A match from the backend takes them from its "gameplayConfig" and
// stores them in the device preferences; every match built later from the
// preferences (practice, onboarding, coach, the in-process and the match
// server) then uses the stored values. Plain data once built.

#include <nlohmann/json.hpp>

#include "platform/engine/preferences.h"

namespace networking {

class IGameplayRemoteConfig {
 public:
  virtual ~IGameplayRemoteConfig() = default;
  virtual float MaxTTL() const = 0;
  virtual float FixedDeltaTime() const = 0;
  virtual float GeneralLatencyTolerance() const = 0;
  virtual float ReceiveLatencyTolerance() const = 0;
  virtual float StrokeTimeTolerance() const = 0;
  virtual float MinStrokeTime() const = 0;
};

class GameplayRemoteConfig final : public IGameplayRemoteConfig {
 public:
  // Defaults, and the preference keys the values are stored under.
  static constexpr float kDefaultMaxTTL = 2.0f;
  static constexpr float kDefaultFixedDeltaTime = 1.0f / 60.0f;
  static constexpr float kDefaultGeneralLatencyTolerance = 1.0f;
  static constexpr float kDefaultReceiveLatencyTolerance = 0.5f;
  static constexpr float kDefaultStrokeTimeTolerance = 0.5f;
  static constexpr float kDefaultMinStrokeTime = 0.1f;
  static constexpr const char* kMaxTTLKey = "gameplay_max_ttl";
  static constexpr const char* kFixedDeltaTimeKey = "gameplay_fixed_delta_time";
  static constexpr const char* kGeneralLatencyToleranceKey = "general_latency_tolerance";
  static constexpr const char* kReceiveLatencyToleranceKey = "receive_latency_tolerance";
  static constexpr const char* kStrokeTimeToleranceKey = "stroke_time_tolerance";
  static constexpr const char* kMinStrokeTimeKey = "min_stroke_time";

  // The stored values; a value never stored takes its default.
  explicit GameplayRemoteConfig(const engine::Preferences& preferences);

  // From the match-found "gameplayConfig" object, then stored in `preferences`
  // (and saved). A missing object (nullptr or JSON null), a missing key or a
  // null value gives the default; a MaxTTL or FixedDeltaTime of zero or less
  // gives its default too. Values convert by the core's typed getters, so
  // numeric text counts as a number. Throws core::JsonError naming the key
  // when a value does not convert to a finite float, or when `data` is not an
  // object; nothing is stored then.
  GameplayRemoteConfig(const nlohmann::ordered_json* data, engine::Preferences& preferences);

  // From six values, stored nowhere. Note the order: the minimum stroke time
  // comes before the stroke-time tolerance.
  GameplayRemoteConfig(float max_ttl, float fixed_delta_time, float general_latency_tolerance,
                       float receive_latency_tolerance, float min_stroke_time, float stroke_time_tolerance);

  // Sets the six values (same order as the six-value constructor), writes them
  // to `preferences` under their keys and saves the preferences.
  void SetGameplayRemoteConfig(engine::Preferences& preferences, float max_ttl, float fixed_delta_time,
                               float general_latency_tolerance, float receive_latency_tolerance, float min_stroke_time,
                               float stroke_time_tolerance);

  float MaxTTL() const override { return max_ttl_; }
  float FixedDeltaTime() const override { return fixed_delta_time_; }
  float GeneralLatencyTolerance() const override { return general_latency_tolerance_; }
  float ReceiveLatencyTolerance() const override { return receive_latency_tolerance_; }
  float StrokeTimeTolerance() const override { return stroke_time_tolerance_; }
  float MinStrokeTime() const override { return min_stroke_time_; }

  // In memory only.
  void SetMaxTTL(float value) { max_ttl_ = value; }
  void SetFixedDeltaTime(float value) { fixed_delta_time_ = value; }
  void SetGeneralLatencyTolerance(float value) { general_latency_tolerance_ = value; }
  void SetReceiveLatencyTolerance(float value) { receive_latency_tolerance_ = value; }
  void SetStrokeTimeTolerance(float value) { stroke_time_tolerance_ = value; }
  void SetMinStrokeTime(float value) { min_stroke_time_ = value; }

 private:
  float max_ttl_ = kDefaultMaxTTL;
  float fixed_delta_time_ = kDefaultFixedDeltaTime;
  float general_latency_tolerance_ = kDefaultGeneralLatencyTolerance;
  float receive_latency_tolerance_ = kDefaultReceiveLatencyTolerance;
  float stroke_time_tolerance_ = kDefaultStrokeTimeTolerance;
  float min_stroke_time_ = kDefaultMinStrokeTime;
};

}  // namespace networking
