#pragma once

// The sinks of the analytics module. IAnalyticsLogger receives each event
// (name, parameters as texts in the order sent, the one-time flag) on the
// frame loop, synchronously. ISedrin is the one sink that fronts the native
// analytics SDK: it also sets header values and answers the install facts.
// ISedrinBinding is the platform side behind it (the device SDK, or the
// development stand-in).

#include <cstdint>
#include <functional>
#include <string>

#include "telemetry/analytics_module/analytics_value.h"

namespace telemetry {

class IAnalyticsLogger {
 public:
  virtual ~IAnalyticsLogger() = default;
  virtual void LogEvent(const std::string& event_id, const AnalyticsParameters& parameters, bool timed) = 0;
};

class ISedrin : public IAnalyticsLogger {
 public:
  virtual bool Initialized() const = 0;
  virtual void SetInitialized(bool initialized) = 0;
  virtual void Initialize(const std::string& api_key, bool is_debug_build) = 0;
  virtual std::string AdId() = 0;
  virtual bool IsFirstSession() = 0;
  virtual std::string ActivationDate() = 0;
  virtual bool IsReinstall() = 0;
  virtual int32_t NumSessions() = 0;
  virtual std::string FirstInstallId() = 0;
  virtual std::string FirstInstallAppVersion() = 0;
  virtual void SetHeaderModifier(const std::string& key, const std::string& value) = 0;
  virtual void AddTrackingConsentListener(std::function<void(bool)> listener) = 0;
};

class ISedrinBinding {
 public:
  virtual ~ISedrinBinding() = default;
  virtual void Initialize(const std::string& api_key, bool is_debug_build) = 0;
  virtual void LogEvent(const std::string& event_id, const AnalyticsParameters& parameters, bool one_time) = 0;
  virtual void SetHeaderModifier(const std::string& key, const std::string& value) = 0;
  virtual void AddTrackingConsentListener(std::function<void(bool)> listener) = 0;
  virtual std::string AdId() = 0;
  virtual bool IsFirstSession() = 0;
  virtual std::string ActivationDate() = 0;
  virtual bool IsReinstall() = 0;
  virtual int32_t SessionCount() = 0;
  virtual std::string FirstInstallId() = 0;
  virtual std::string FirstInstallAppVersion() = 0;
};

}  // namespace telemetry
