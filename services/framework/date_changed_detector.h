#pragma once

// DateChangedDetector notices that the device rebooted or had its wall clock
// changed since the trusted clock last synchronised: both move the boot
// instant (wall clock minus time since boot), which is recorded at each
// synchronisation under "AppDateTimeBoot". A recorded instant that is
// missing or does not parse reads as the minimum instant, so it never
// matches. BootTimePlugin reads the boot instant from the native bridge.
// Frame-loop only.

#include <chrono>

namespace engine {
class World;
}

namespace services {

class BootTimePlugin {
 public:
  // The Unix epoch plus the bridge's boot instant in milliseconds.
  static std::chrono::system_clock::time_point GetUtcBootTime(engine::World& world);
};

class DateChangedDetector {
 public:
  static constexpr const char* kBootKey = "AppDateTimeBoot";
  // Why 10 s: the boot instant is computed from two clocks read at slightly different moments.
  static constexpr int kDefaultTimeThresholdSeconds = 10;

  explicit DateChangedDetector(engine::World& world);

  // Records the current boot instant (the preferences are not saved here).
  void ValidateDate();
  // The boot instant moved by less than 10 s since the last ValidateDate.
  bool IsDateSameSinceLastValidation() const;
  std::chrono::system_clock::time_point GetUtcBootTime() const { return BootTimePlugin::GetUtcBootTime(world_); }
  std::chrono::system_clock::time_point LastTrustableBootTime() const { return last_trustable_boot_time_; }

 private:
  engine::World& world_;
  std::chrono::system_clock::time_point last_trustable_boot_time_;
};

}  // namespace services
