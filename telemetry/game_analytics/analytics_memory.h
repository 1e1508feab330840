#pragma once

// AnalyticsMemory<T> is the game analytics service's in-memory key-value
// store of one value type (int, float or string), empty when created and
// never written to storage. Get of an absent key answers the type's zero for
// numbers; for strings it logs "Null analytics parameter. Key = : " and the
// key at level Error and answers null, so an event carrying it leaves the
// parameter out. Set of a null string keeps the previous value. Frame-loop
// only.

#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "core/logging/logger.h"

namespace telemetry {

// What Get answers and Set takes: the value itself, or for strings a value that may be null.
template <typename T>
using AnalyticsMemoryValue = std::conditional_t<std::is_same_v<T, std::string>, std::optional<std::string>, T>;

template <typename T>
class IAnalyticsMemory {
 public:
  using Value = AnalyticsMemoryValue<T>;
  virtual ~IAnalyticsMemory() = default;
  virtual Value Get(const std::string& counter_name) const = 0;
  virtual void Set(const std::string& counter_name, Value value) = 0;
  // Removing an absent key does nothing.
  virtual void Reset(const std::string& counter_name) = 0;
};

template <typename T>
class AnalyticsMemory final : public IAnalyticsMemory<T> {
 public:
  using Value = AnalyticsMemoryValue<T>;
  static constexpr const char* kNullParameterMessage = "Null analytics parameter. Key = : ";

  Value Get(const std::string& counter_name) const override {
    if (auto it = values_.find(counter_name); it != values_.end()) return it->second;
    if constexpr (std::is_same_v<T, std::string>) {
      // The whole text is the message: the keys are the service's own constants.
      core::Logger::LogError(kNullParameterMessage + counter_name);
      return std::nullopt;
    } else {
      return T{};
    }
  }

  void Set(const std::string& counter_name, Value value) override {
    if constexpr (std::is_same_v<T, std::string>) {
      if (!value) return;
      values_[counter_name] = std::move(*value);
    } else {
      values_[counter_name] = value;
    }
  }

  void Reset(const std::string& counter_name) override { values_.erase(counter_name); }

  // The stored value, or `fallback` when the key is absent (nothing is logged).
  T TryGet(const std::string& counter_name, T fallback) const {
    auto it = values_.find(counter_name);
    return it != values_.end() ? it->second : fallback;
  }

 private:
  std::map<std::string, T> values_;
};

}  // namespace telemetry
