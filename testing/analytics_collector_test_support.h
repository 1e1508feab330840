#pragma once

// Drives a client world against the telemetry collector in tests: frames run
// until a condition holds, the uplink's clock moving 1000 s per frame so that
// every back-off is over by the next frame. Bounded by wall time, since the
// exchanges run on real sockets.

#include <chrono>
#include <functional>
#include <thread>

#include "platform/engine/world.h"

namespace testing_support {

// True when `done` held within 20 s of wall time; `clock_s` is the uplink's clock, moved on every frame.
inline bool PumpUntil(engine::World& world, double& clock_s, const std::function<bool()>& done) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done() && std::chrono::steady_clock::now() < give_up) {
    clock_s += 1000;
    world.RunFrame(1.0f / 60.0f);
    std::this_thread::yield();
  }
  return done();
}

}  // namespace testing_support
