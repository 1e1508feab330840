/*
 * Keeps one boot instant both in memory and, as text, in the preferences: the constructor loads
 * it, ValidateDate overwrites both, and the comparison sets the one in memory against a fresh
 * reading.
 */
#include "services/framework/date_changed_detector.h"

#include <optional>

#include "platform/engine/world.h"
#include "platform/native/device_info_retriever.h"
#include "services/framework/time_text.h"

namespace services {

std::chrono::system_clock::time_point BootTimePlugin::GetUtcBootTime(engine::World& world) {
  return std::chrono::system_clock::time_point(
      std::chrono::milliseconds(native::DeviceInfoRetrieverOf(world).GetSystemBootTime()));
}

DateChangedDetector::DateChangedDetector(engine::World& world)
    : world_(world), last_trustable_boot_time_(std::chrono::system_clock::time_point::min()) {
  if (const std::optional<Instant> stored = ReadStoredDate(world, kBootKey)) last_trustable_boot_time_ = *stored;
}

void DateChangedDetector::ValidateDate() {
  last_trustable_boot_time_ = GetUtcBootTime();
  world_.GetPreferences().SetString(kBootKey, FormatWholeSeconds(last_trustable_boot_time_));
}

bool DateChangedDetector::IsDateSameSinceLastValidation() const {
  // Nothing recorded. Leaving here also keeps the subtraction below from overflowing at the edge
  // of the clock's range.
  if (last_trustable_boot_time_ == std::chrono::system_clock::time_point::min()) return false;
  const auto difference = GetUtcBootTime() - last_trustable_boot_time_;
  // Strictly less, in either direction: a shift of 9.9 s matches, exactly 10 s does not.
  return std::chrono::abs(difference) < std::chrono::seconds(kDefaultTimeThresholdSeconds);
}

}  // namespace services
