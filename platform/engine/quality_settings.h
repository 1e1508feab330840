#pragma once

// QualitySettings is one world's graphics quality level: an index into the
// engine's quality levels (kLevelCount of them, 0 the lowest). The headless
// engine renders nothing, so a level only records what was chosen and how
// often it was set. Frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace engine {

class QualitySettings {
 public:
  static constexpr int32_t kLevelCount = 6;
  static constexpr int32_t kDefaultLevel = 2;

  static QualitySettings& Of(World& world) { return world.PerWorld<QualitySettings>(); }

  int32_t GetQualityLevel() const { return level_; }
  // Frames between buffer swaps: 0 off, 1 every vertical blank.
  int32_t VSyncCount() const { return vsync_count_; }
  void SetVSyncCount(int32_t count) { vsync_count_ = count; }
  // A level outside [0, kLevelCount) is clamped, as the engine does.
  void SetQualityLevel(int32_t level, bool apply_expensive_changes) {
    level_ = level < 0 ? 0 : (level >= kLevelCount ? kLevelCount - 1 : level);
    last_applied_expensive_ = apply_expensive_changes;
    ++set_count_;
  }

  // The levels' names, lowest first; "" for a level outside them.
  std::string LevelName(int32_t level) const {
    return level >= 0 && static_cast<size_t>(level) < names_.size() ? names_[static_cast<size_t>(level)] : "";
  }
  void SetLevelNames(std::vector<std::string> names) { names_ = std::move(names); }

  // Test hooks.
  int SetCount() const { return set_count_; }
  bool LastAppliedExpensive() const { return last_applied_expensive_; }

 private:
  int32_t level_ = kDefaultLevel;
  std::vector<std::string> names_{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  int32_t vsync_count_ = 0;
  int set_count_ = 0;
  bool last_applied_expensive_ = false;
};

}  // namespace engine
