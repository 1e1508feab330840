#pragma once

// HapticPlugin is the game's entry point for haptic feedback; it hands the
// kind to the world's native haptics. Frame-loop only.

#include "platform/native/haptics.h"

namespace assets {

class HapticPlugin {
 public:
  using HapticFeedbackKind = native::HapticFeedbackKind;

  static void TriggerFeedback(engine::World& world, HapticFeedbackKind kind) {
    native::Haptics::Of(world).TriggerFeedback(kind);
  }
};

}  // namespace assets
