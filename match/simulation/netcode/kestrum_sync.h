#pragma once

// The in-match state-sync messages and their "Kestrum" catalogue. Each message
// is a KestrumSync: its Serialize lists the wire fields in order (FORMAT.md),
// and Apply hands it to the ISyncTarget overload for its type, where the match
// gives it its effect with the sender id and the path latency. Messages are
// plain values: built, folded and dropped by the sender; unfolded, applied and
// dropped by the receiver. UnfoldSync is the receive path's one decoder: it
// never throws, logs and answers nullptr for bad bytes, and refuses a loop-back
// inside a loop-back. The catalogue is built once and then only read.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "match/simulation/netcode/protocol.h"
#include "match/simulation/netcode/scheme.h"
#include "match/simulation/netcode/utils.h"
#include "platform/engine/vector.h"

namespace netcode {

// On the wire as its x, y, z floats (12 bytes): see SerializeVector.
using Vector3 = engine::Vector3;

class ISyncTarget;

class KestrumSync : public IHasScheme {
 public:
  // Gives the message its effect on the receiving match: `playerId` is the
  // sender id (0: player 0, any other value: player 1).
  virtual void Apply(ISyncTarget& target, uint8_t playerId, int32_t latency) const = 0;

  // The shared "Kestrum" catalogue, in the order of the type-index table.
  static const netcode::Protocol& Protocol();
  // Three float fields x, y, z; a reader replaces the vector.
  static void SerializeVector(Scheme& scheme, Vector3& vector);
};

// Dispatches Apply to the target's overload for Derived.
template <class Derived>
class SyncMessage : public KestrumSync {
 public:
  void Apply(ISyncTarget& target, uint8_t playerId, int32_t latency) const final;
};

// The special-power shot as a kick or a power switch reads it.
struct SpecialPowerShotState {
  bool activated = false;
  float maxCurve = 0;
  float curveMultiplier = 0;
  float timeShrink = 0;
  float wallReflectionBoost = 0;
};

enum class PowerUpType : int32_t { StaminaBoost = 0, PrecisionBoost = 1, SpecialPowerBoost = 2, BigBodyBoost = 3 };

// 0: the calibration panel's values as its own SchemeWriter wrote them.
class SyncCalibration final : public SyncMessage<SyncCalibration> {
 public:
  SyncCalibration() = default;
  explicit SyncCalibration(std::vector<uint8_t> bytes) : data(std::move(bytes)) {}
  // The bytes of a new SchemeWriter after the panel's Serialize ran on it;
  // nothing when the writer refused a field.
  static std::optional<SyncCalibration> FromPanel(IHasScheme& panel);
  void Serialize(Scheme& scheme) override { scheme.VarLenArray(data); }

  std::vector<uint8_t> data;
};

// 1: a player fetched or palmed the ball; the receiver uses neither flag.
class SyncFetchedBall final : public SyncMessage<SyncFetchedBall> {
 public:
  SyncFetchedBall() = default;
  SyncFetchedBall(bool fetched, bool palmed) : Fetched(fetched), Palmed(palmed) {}
  void Serialize(Scheme& scheme) override;

  bool Fetched = false;
  bool Palmed = false;
};

// 2: the sender forfeits.
class SyncForfeit final : public SyncMessage<SyncForfeit> {
 public:
  void Serialize(Scheme&) override {}
};

// 3: a goal (score) or an out behind goal `playerId` (0: player 0's goal).
class SyncGoal final : public SyncMessage<SyncGoal> {
 public:
  SyncGoal() = default;
  SyncGoal(uint8_t goal_of, bool is_score) : playerId(goal_of), score(is_score) {}
  void Serialize(Scheme& scheme) override;

  uint8_t playerId = 0;
  bool score = false;
};

// 4: the local player kicked.
class SyncKick final : public SyncMessage<SyncKick> {
 public:
  SyncKick() = default;
  // `quickShotTimeShrinkBonus` is the quick-shot trigger's bonus, or nothing
  // without a trigger; the spread point is the shot imprecision's.
  SyncKick(Vector3 at, Vector3 kick_force, float curve_amount, float aerial_amount,
           std::optional<float> quickShotTimeShrinkBonus, Vector3 spread, const SpecialPowerShotState& shot);
  void Serialize(Scheme& scheme) override;

  Vector3 position;
  Vector3 kick;
  float curve = 0;
  float aerial = 0;
  bool quickshot = false;
  float quickshotTimeShrinkBonus = 0;
  Vector3 shootSpread;
  float maxCurve = 0;
  float curveMultiplier = 0;
  float timeShrink = 0;
  float wallReflectionBoost = 0;
  bool isSpecialPowerActive = false;
};

// 5: the ball's state, from the client with ball authority.
class SyncBall final : public SyncMessage<SyncBall> {
 public:
  SyncBall() = default;
  SyncBall(Vector3 at, Vector3 ground_velocity, float vertical_velocity, float curve_amount, bool force_z_sign,
           float height_above_ground, bool can_collide)
      : position(at),
        velocity(ground_velocity),
        verticalVelocity(vertical_velocity),
        curve(curve_amount),
        forceZSign(force_z_sign),
        height(height_above_ground),
        canCollide(can_collide) {}
  void Serialize(Scheme& scheme) override;

  Vector3 position;
  Vector3 velocity;  // displacement per step
  float verticalVelocity = 0;
  float curve = 0;
  bool forceZSign = false;
  float height = 0;
  bool canCollide = false;
};

// 6: the ball passes to the player other than the sender.
class SyncGiveBallControl final : public SyncMessage<SyncGiveBallControl> {
 public:
  void Serialize(Scheme&) override {}
};

// 7: another folded message, applied by the receiver and then by its sender.
class SyncLoopback final : public SyncMessage<SyncLoopback> {
 public:
  SyncLoopback() = default;
  // `data` = the message folded with the catalogue. Nothing when the message
  // is itself a loop-back (refused) or cannot be folded (logged).
  static std::optional<SyncLoopback> Wrap(const KestrumSync& message, bool isReturning, ILog& log);
  // The inner message; nullptr, logged, when `data` does not unfold or holds
  // another loop-back.
  std::unique_ptr<KestrumSync> UnfoldInner(ILog& log) const;
  void Serialize(Scheme& scheme) override;

  std::vector<uint8_t> data;
  bool isReturning = false;
};

// 8: the sending player's state, every physics step.
class SyncPlayer final : public SyncMessage<SyncPlayer> {
 public:
  void Serialize(Scheme& scheme) override;

  bool hasBall = false;
  Vector3 position;
  Vector3 dashInertia;
  Vector3 velocity;
  Vector3 placement;
  int32_t dashCooldown = 0;  // steps
  int32_t afterKickCountdown = 0;
  float stamina = 0;
  float initialStamina = 0;
  float remainingIndividualTime = 0;
  int32_t jumpCooldown = 0;
  int32_t jumpDuration = 0;
  int32_t staminaGradualRecoveryCooldown = 0;  // never filled; stays on the wire
  float ballPossessionStartTime = 0;
  float specialPowerCooldown = 0;
  Vector3 jumpInertia;
};

// 9: a power-up spawns.
class SyncPowerUpSpawn final : public SyncMessage<SyncPowerUpSpawn> {
 public:
  SyncPowerUpSpawn() = default;
  SyncPowerUpSpawn(PowerUpType type, Vector3 spawnPosition)
      : _type(static_cast<int32_t>(type)), _spawnPosition(spawnPosition) {}
  void Serialize(Scheme& scheme) override;

  int32_t _type = 0;  // a PowerUpType as the wire has it
  Vector3 _spawnPosition;
};

// 10: the local special power turned on or off.
class SyncSpecialPower final : public SyncMessage<SyncSpecialPower> {
 public:
  SyncSpecialPower() = default;
  explicit SyncSpecialPower(const SpecialPowerShotState& shot)
      : IsSpecialPowerEnabled(shot.activated),
        TimeShrink(shot.timeShrink),
        WallReflectionBoost(shot.wallReflectionBoost) {}
  void Serialize(Scheme& scheme) override;

  bool IsSpecialPowerEnabled = false;
  float TimeShrink = 0;
  float WallReflectionBoost = 0;
};

// 11: a star appears for a player.
class SyncStar final : public SyncMessage<SyncStar> {
 public:
  SyncStar() = default;
  // `player` = 0 for player 0, 1 for any other index.
  SyncStar(uint8_t playerIndex, Vector3 at) : player(playerIndex == 0 ? 0 : 1), position(at) {}
  void Serialize(Scheme& scheme) override;

  uint8_t player = 0;
  Vector3 position;
};

// Receives each message's effect; the match implements it.
class ISyncTarget {
 public:
  virtual ~ISyncTarget() = default;
  virtual void Apply(const SyncCalibration& message, uint8_t playerId, int32_t latency) = 0;
  virtual void Apply(const SyncFetchedBall& message, uint8_t playerId, int32_t latency) = 0;
  virtual void Apply(const SyncForfeit& message, uint8_t playerId, int32_t latency) = 0;
  virtual void Apply(const SyncGoal& message, uint8_t playerId, int32_t latency) = 0;
  virtual void Apply(const SyncKick& message, uint8_t playerId, int32_t latency) = 0;
  virtual void Apply(const SyncBall& message, uint8_t playerId, int32_t latency) = 0;
  virtual void Apply(const SyncGiveBallControl& message, uint8_t playerId, int32_t latency) = 0;
  virtual void Apply(const SyncLoopback& message, uint8_t playerId, int32_t latency) = 0;
  virtual void Apply(const SyncPlayer& message, uint8_t playerId, int32_t latency) = 0;
  virtual void Apply(const SyncPowerUpSpawn& message, uint8_t playerId, int32_t latency) = 0;
  virtual void Apply(const SyncSpecialPower& message, uint8_t playerId, int32_t latency) = 0;
  virtual void Apply(const SyncStar& message, uint8_t playerId, int32_t latency) = 0;
};

class NullSyncTarget final : public ISyncTarget {
 public:
  void Apply(const SyncCalibration&, uint8_t, int32_t) override {}
  void Apply(const SyncFetchedBall&, uint8_t, int32_t) override {}
  void Apply(const SyncForfeit&, uint8_t, int32_t) override {}
  void Apply(const SyncGoal&, uint8_t, int32_t) override {}
  void Apply(const SyncKick&, uint8_t, int32_t) override {}
  void Apply(const SyncBall&, uint8_t, int32_t) override {}
  void Apply(const SyncGiveBallControl&, uint8_t, int32_t) override {}
  void Apply(const SyncLoopback&, uint8_t, int32_t) override {}
  void Apply(const SyncPlayer&, uint8_t, int32_t) override {}
  void Apply(const SyncPowerUpSpawn&, uint8_t, int32_t) override {}
  void Apply(const SyncSpecialPower&, uint8_t, int32_t) override {}
  void Apply(const SyncStar&, uint8_t, int32_t) override {}
};

template <class Derived>
void SyncMessage<Derived>::Apply(ISyncTarget& target, uint8_t playerId, int32_t latency) const {
  target.Apply(static_cast<const Derived&>(*this), playerId, latency);
}

// Folds with the catalogue; see Protocol::Fold.
std::optional<std::vector<uint8_t>> FoldSync(const KestrumSync& message, ILog& log);

// Success: the message the bytes hold (a loop-back only when its inner message
// unfolds too and is no loop-back). Bad bytes: logged as Protocol::Unfold says,
// nullptr.
std::unique_ptr<KestrumSync> UnfoldSync(std::span<const uint8_t> bytes, ILog& log);

}  // namespace netcode
