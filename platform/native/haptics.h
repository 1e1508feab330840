#pragma once

// Haptics is the device's haptic-feedback engine as a world's native bridge
// offers it. The desktop build has none: each requested feedback is recorded
// by kind instead, so tests read what the device would have played.
// Frame-loop only.

#include <cstdint>
#include <vector>

namespace engine {
class World;
}  // namespace engine

namespace native {

enum class HapticFeedbackKind : int32_t { Long = 0, Regular = 1, Short = 2 };

class Haptics {
 public:
  // The world's haptics, made on first use.
  static Haptics& Of(engine::World& world);

  void TriggerFeedback(HapticFeedbackKind kind) { played_.push_back(kind); }

  // ---- Test hooks ----
  // Every feedback asked for, in order.
  const std::vector<HapticFeedbackKind>& Played() const { return played_; }

 private:
  std::vector<HapticFeedbackKind> played_;
};

}  // namespace native
