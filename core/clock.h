#pragma once

// The clocks through which every time rule of the metagame reads "now" in
// whole Unix seconds. SafeClock gives server time: it keeps the distance
// between the device's clock and a server timestamp fixed at construction and
// follows the device clock from there. SystemClock gives the device's own
// time, for when no server time is known. Both read the device clock through
// an injected IDeviceClock, so logic never reads the wall clock itself and
// tests move time by hand. Frame-loop only, like their readers.

#include <cstdint>
#include <memory>

#include "core/json/json_object_extensions.h"

namespace core {

// The device's wall clock.
class IDeviceClock {
 public:
  virtual ~IDeviceClock() = default;
  // The device's current UTC time in milliseconds since 1970-01-01.
  virtual int64_t UtcMilliseconds() const = 0;
};

// The real device clock: the one reader of the system's wall clock.
class SystemDeviceClock : public IDeviceClock {
 public:
  int64_t UtcMilliseconds() const override;
  // One shared instance for the composition roots.
  static std::shared_ptr<const IDeviceClock> Shared();
};

// A device clock set by hand, for tests and tools.
class ManualDeviceClock : public IDeviceClock {
 public:
  explicit ManualDeviceClock(int64_t utc_milliseconds = 0) : utc_milliseconds_(utc_milliseconds) {}
  int64_t UtcMilliseconds() const override { return utc_milliseconds_; }
  void SetUtcMilliseconds(int64_t utc_milliseconds) { utc_milliseconds_ = utc_milliseconds; }
  void AdvanceMilliseconds(int64_t milliseconds) { utc_milliseconds_ += milliseconds; }

 private:
  int64_t utc_milliseconds_;
};

class IClock {
 public:
  virtual ~IClock() = default;
  // Whole seconds since 1970-01-01 00:00:00 UTC.
  virtual int64_t Now() const = 0;
};

// Answers 0: the start of 1970.
class NullClock : public IClock {
 public:
  int64_t Now() const override { return 0; }
};

// Server time. A clock built with the reference 0 counts seconds since its
// own construction (a stopwatch). Arithmetic saturates at the int64 range,
// since the reference may come from outside.
class SafeClock : public IClock {
 public:
  // `safe_reference_ms`: the server's time in milliseconds since 1970-01-01
  // UTC. Stores offset = device time now - safe_reference_ms.
  // REQUIRES: device_clock != nullptr.
  SafeClock(int64_t safe_reference_ms, std::shared_ptr<const IDeviceClock> device_clock);

  // (device milliseconds now - offset) / 1000, truncated toward zero.
  int64_t Now() const override;
  // The device's current UTC time in milliseconds since 1970-01-01.
  int64_t MillisecondsSinceEpoch() const { return device_clock_->UtcMilliseconds(); }
  // Device time at construction minus the reference, in milliseconds.
  int64_t OffsetMilliseconds() const { return offset_ms_; }

 private:
  const std::shared_ptr<const IDeviceClock> device_clock_;
  const int64_t offset_ms_;
};

// Device time.
class SystemClock : public IClock {
 public:
  // REQUIRES: device_clock != nullptr.
  explicit SystemClock(std::shared_ptr<const IDeviceClock> device_clock);

  // The device's UTC time in whole seconds, the fraction dropped.
  int64_t Now() const override;

 private:
  const std::shared_ptr<const IDeviceClock> device_clock_;
};

// clock.Now() x 1000: whole seconds scaled, not a finer reading.
int64_t NowInMilliseconds(const IClock& clock);
// The instant of clock.Now(): 1970-01-01 UTC plus that many seconds.
DateTime ToDateTime(const IClock& clock);

}  // namespace core
