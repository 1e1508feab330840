#pragma once

// Vibration is the device's vibration motor as a world's native bridge offers
// it. The desktop build has no motor: each call is recorded instead, so tests
// read how often the device would have vibrated. Frame-loop only.

#include <cstdint>

namespace engine {
class World;
}  // namespace engine

namespace native {

class Vibration {
 public:
  // The world's vibration, made on first use.
  static Vibration& Of(engine::World& world);

  // One short vibration.
  void Vibrate() { ++count_; }

  // ---- Test hooks ----
  // Vibrations asked for since the world started (or the last reset).
  int64_t Count() const { return count_; }
  void ResetCount() { count_ = 0; }

 private:
  int64_t count_ = 0;
};

}  // namespace native
