/*
 * Fixes the wire order of the sync messages' fields and moves whole messages to and from bytes
 * through one shared catalogue. The same Serialize serves both directions, since the Scheme passed
 * in decides whether a field is written or replaced; sender and receiver therefore agree as long
 * as they run the same field list. A loop-back carries another folded message as a byte array, and
 * nesting is refused both when wrapping and when unfolding.
 */
#include "match/simulation/netcode/kestrum_sync.h"

namespace netcode {

// A type's place in this list is the index that stands for it on the wire, from 0 for
// SyncCalibration to 11 for SyncStar. Inserting, removing or swapping an entry renumbers the ones
// after it, so peers with the old list would read them as other types. SyncLoopback must also stay
// at the place that format::SyncIndex gives it, because UnfoldInner compares against that number.
const Protocol& KestrumSync::Protocol() {
  // Built on first use and never changed: the order is the type-index table.
  static const netcode::Protocol protocol(format::kKestrumProtocolName,
                                          {
                                              netcode::Protocol::TypeOf<SyncCalibration>(),
                                              netcode::Protocol::TypeOf<SyncFetchedBall>(),
                                              netcode::Protocol::TypeOf<SyncForfeit>(),
                                              netcode::Protocol::TypeOf<SyncGoal>(),
                                              netcode::Protocol::TypeOf<SyncKick>(),
                                              netcode::Protocol::TypeOf<SyncBall>(),
                                              netcode::Protocol::TypeOf<SyncGiveBallControl>(),
                                              netcode::Protocol::TypeOf<SyncLoopback>(),
                                              netcode::Protocol::TypeOf<SyncPlayer>(),
                                              netcode::Protocol::TypeOf<SyncPowerUpSpawn>(),
                                              netcode::Protocol::TypeOf<SyncSpecialPower>(),
                                              netcode::Protocol::TypeOf<SyncStar>(),
                                          });
  return protocol;
}

void KestrumSync::SerializeVector(Scheme& scheme, Vector3& vector) {
  scheme.Field(vector.x);
  scheme.Field(vector.y);
  scheme.Field(vector.z);
}

std::optional<SyncCalibration> SyncCalibration::FromPanel(IHasScheme& panel) {
  SchemeWriter writer;
  panel.Serialize(writer);
  // Checked once after the whole panel has run, so a partly written panel yields no message.
  if (writer.Failed()) return std::nullopt;
  return SyncCalibration(writer.Bytes());
}

void SyncFetchedBall::Serialize(Scheme& scheme) {
  scheme.Field(Fetched);
  scheme.Field(Palmed);
}

void SyncGoal::Serialize(Scheme& scheme) {
  scheme.Field(playerId);
  scheme.Field(score);
}

// A quick shot counts only while the special power is off. With a bonus of 0.2 and the power off,
// quickshot is true and the bonus sent is 0.2; with the power on and timeShrink 0.5, quickshot is
// false and 0.5 is sent. Without a trigger the bonus is also the shot's timeShrink. The bonus
// initializer reads quickshot, so that member must stay declared before it.
SyncKick::SyncKick(Vector3 at, Vector3 kick_force, float curve_amount, float aerial_amount,
                   std::optional<float> quickShotTimeShrinkBonus, Vector3 spread, const SpecialPowerShotState& shot)
    : position(at),
      kick(kick_force),
      curve(curve_amount),
      aerial(aerial_amount),
      quickshot(quickShotTimeShrinkBonus.has_value() && !shot.activated),
      quickshotTimeShrinkBonus(quickshot ? *quickShotTimeShrinkBonus : shot.timeShrink),
      shootSpread(spread),
      maxCurve(shot.maxCurve),
      curveMultiplier(shot.curveMultiplier),
      timeShrink(shot.timeShrink),
      wallReflectionBoost(shot.wallReflectionBoost),
      isSpecialPowerActive(shot.activated) {}

// The fields go out whether or not quickshot or isSpecialPowerActive is set, so the layout does
// not depend on the values.
void SyncKick::Serialize(Scheme& scheme) {
  SerializeVector(scheme, position);
  SerializeVector(scheme, kick);
  scheme.Field(curve);
  scheme.Field(aerial);
  scheme.Field(quickshot);
  scheme.Field(quickshotTimeShrinkBonus);
  SerializeVector(scheme, shootSpread);
  scheme.Field(maxCurve);
  scheme.Field(curveMultiplier);
  scheme.Field(timeShrink);
  scheme.Field(wallReflectionBoost);
  scheme.Field(isSpecialPowerActive);
}

void SyncBall::Serialize(Scheme& scheme) {
  SerializeVector(scheme, position);
  SerializeVector(scheme, velocity);
  scheme.Field(verticalVelocity);
  scheme.Field(curve);
  scheme.Field(forceZSign);
  scheme.Field(height);
  scheme.Field(canCollide);
}

std::optional<SyncLoopback> SyncLoopback::Wrap(const KestrumSync& message, bool isReturning, ILog& log) {
  // Tests the runtime type, since the caller may hold a loop-back through a KestrumSync reference.
  if (dynamic_cast<const SyncLoopback*>(&message) != nullptr) {
    Utils::Log(log, "[IScheme] Problem while serializing " + Protocol().Name());
    Utils::Log(log, "loop-back inside a loop-back");
    return std::nullopt;
  }
  SyncLoopback loopback;
  // Folds straight into the loop-back's own buffer; on failure the local object is dropped, and no
  // half-filled message gets out.
  if (!Protocol().FoldInto(message, loopback.data, log)) return std::nullopt;
  loopback.isReturning = isReturning;
  return loopback;
}

std::unique_ptr<KestrumSync> SyncLoopback::UnfoldInner(ILog& log) const {
  // A folded message starts with its type index, so a nested loop-back is recognised from one byte
  // before any of it is decoded. The empty test keeps data[0] in range and leaves empty data to
  // Unfold.
  if (!data.empty() && data[0] == static_cast<uint8_t>(format::SyncIndex::kSyncLoopback)) {
    // Refused so that no chain of loop-backs can drive the receiver.
    Utils::Log(log, "[IScheme] Problem while deserializing " + Protocol().Name());
    Utils::Log(log, "loop-back inside a loop-back");
    return nullptr;
  }
  // A null result passes through the release and cast below as null, so the caller sees the
  // failure.
  std::unique_ptr<IHasScheme> inner = Protocol().Unfold(data, log);
  // Every type of the catalogue is a KestrumSync.
  return std::unique_ptr<KestrumSync>(static_cast<KestrumSync*>(inner.release()));
}

void SyncLoopback::Serialize(Scheme& scheme) {
  scheme.VarLenArray(data);
  scheme.Field(isReturning);
}

// The vectors are not all together: jumpInertia comes last, after the scalars.
// staminaGradualRecoveryCooldown has to keep its place even though it is unused, because dropping
// it would shift each field behind it.
void SyncPlayer::Serialize(Scheme& scheme) {
  scheme.Field(hasBall);
  SerializeVector(scheme, position);
  SerializeVector(scheme, dashInertia);
  SerializeVector(scheme, velocity);
  SerializeVector(scheme, placement);
  scheme.Field(dashCooldown);
  scheme.Field(afterKickCountdown);
  scheme.Field(stamina);
  scheme.Field(initialStamina);
  scheme.Field(remainingIndividualTime);
  scheme.Field(jumpCooldown);
  scheme.Field(jumpDuration);
  scheme.Field(staminaGradualRecoveryCooldown);
  scheme.Field(ballPossessionStartTime);
  scheme.Field(specialPowerCooldown);
  SerializeVector(scheme, jumpInertia);
}

// The kind travels as its number, for example 2 for SpecialPowerBoost, so renumbering PowerUpType
// changes what peers understand.
void SyncPowerUpSpawn::Serialize(Scheme& scheme) {
  scheme.Field(_type);
  SerializeVector(scheme, _spawnPosition);
}

// The shot's maxCurve and curveMultiplier are not part of the switch; they travel with each
// SyncKick instead.
void SyncSpecialPower::Serialize(Scheme& scheme) {
  scheme.Field(IsSpecialPowerEnabled);
  scheme.Field(TimeShrink);
  scheme.Field(WallReflectionBoost);
}

void SyncStar::Serialize(Scheme& scheme) {
  scheme.Field(player);
  SerializeVector(scheme, position);
}

std::optional<std::vector<uint8_t>> FoldSync(const KestrumSync& message, ILog& log) {
  return KestrumSync::Protocol().Fold(message, log);
}

std::unique_ptr<KestrumSync> UnfoldSync(std::span<const uint8_t> bytes, ILog& log) {
  std::unique_ptr<IHasScheme> message = KestrumSync::Protocol().Unfold(bytes, log);
  if (message == nullptr) return nullptr;
  // Ownership passes from message to result through this raw pointer, so nothing that can return
  // or throw belongs between the two lines. The pointer stays valid for the check below because
  // result keeps the object alive, and an early return there frees it.
  auto* sync = static_cast<KestrumSync*>(message.release());
  std::unique_ptr<KestrumSync> result(sync);
  if (auto* loopback = dynamic_cast<const SyncLoopback*>(sync); loopback != nullptr) {
    // The inner message is checked once here, so the receive path drops a bad
    // loop-back whole; it is unfolded again when applied.
    if (loopback->UnfoldInner(log) == nullptr) return nullptr;
  }
  return result;
}

}  // namespace netcode
