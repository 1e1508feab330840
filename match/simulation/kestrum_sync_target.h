#pragma once

// KestrumSyncTarget gives each received or locally applied state-sync message
// its effect on one match manager, with the sender id (0: player 0, else
// player 1) and the path latency in ms. A peer decides only what is its own:
// goals and outs count only from the defender's client (the manager checks),
// a peer's forfeit marks the opponent, a loop-back from a peer is dropped, a
// peer's calibration applies only in debug builds, and a power-up of an
// unknown type is ignored; each refusal is logged to the world's console.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <span>

#include "match/simulation/netcode/kestrum_sync.h"

namespace simulation {

class KestrumManager;

// A kick on both clients: the ball's flight (waiting for the receiver's state
// on the kicker's own client), both players without the ball, the kicker's
// counters, and the receiving side's ball state sent at once.
void ApplySyncKick(KestrumManager& manager, const netcode::SyncKick& message, uint8_t playerId);

class KestrumSyncTarget final : public netcode::ISyncTarget {
 public:
#ifdef NDEBUG
  static constexpr bool kDebugBuild = false;
#else
  static constexpr bool kDebugBuild = true;
#endif

  // Receives the calibration panel's bytes; empty does nothing.
  using CalibrationHandler = std::function<void(std::span<const uint8_t> data)>;

  // REQUIRES: `manager` outlives the target and is initialized.
  explicit KestrumSyncTarget(KestrumManager& manager, bool acceptPeerCalibration = kDebugBuild)
      : manager_(manager), acceptPeerCalibration_(acceptPeerCalibration) {}
  void SetCalibrationHandler(CalibrationHandler handler) { calibration_ = std::move(handler); }

  void Apply(const netcode::SyncCalibration& message, uint8_t playerId, int32_t latency) override;
  void Apply(const netcode::SyncFetchedBall& message, uint8_t playerId, int32_t latency) override;
  void Apply(const netcode::SyncForfeit& message, uint8_t playerId, int32_t latency) override;
  void Apply(const netcode::SyncGoal& message, uint8_t playerId, int32_t latency) override;
  void Apply(const netcode::SyncKick& message, uint8_t playerId, int32_t latency) override;
  void Apply(const netcode::SyncBall& message, uint8_t playerId, int32_t latency) override;
  void Apply(const netcode::SyncGiveBallControl& message, uint8_t playerId, int32_t latency) override;
  void Apply(const netcode::SyncLoopback& message, uint8_t playerId, int32_t latency) override;
  void Apply(const netcode::SyncPlayer& message, uint8_t playerId, int32_t latency) override;
  void Apply(const netcode::SyncPowerUpSpawn& message, uint8_t playerId, int32_t latency) override;
  void Apply(const netcode::SyncSpecialPower& message, uint8_t playerId, int32_t latency) override;
  void Apply(const netcode::SyncStar& message, uint8_t playerId, int32_t latency) override;

 private:
  bool FromPeer(uint8_t playerId) const;
  void Warn(std::string text) const;

  // Fixed after construction.
  KestrumManager& manager_;
  bool acceptPeerCalibration_;
  CalibrationHandler calibration_;
};

}  // namespace simulation
