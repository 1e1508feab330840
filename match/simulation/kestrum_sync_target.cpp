/*
 * Turns each state-sync message into calls on the match manager, its ball, its players or its
 * power-up manager. Where a side is worked out here, id 0 is one side and every other id the
 * other, and FromPeer compares that side with the local player to refuse calibrations and
 * loop-backs. A loop-back unfolds to an inner message that re-enters these Apply overloads, so it
 * has the same effects as one sent directly. Match state stays in the manager; the target keeps
 * only its calibration settings.
 */
#include "match/simulation/kestrum_sync_target.h"

#include <string>

#include "match/simulation/ball.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/player.h"
#include "platform/engine/world.h"

namespace simulation {
namespace {

// Unfold errors of a loop-back's inner message go to the world's console.
class WarningLog final : public netcode::ILog {
 public:
  explicit WarningLog(engine::Console& console) : console_(console) {}
  // The level is dropped, so every entry appears as a warning.
  void Write(netcode::LogLevel, std::string_view text) override { console_.LogWarning(std::string(text)); }

 private:
  engine::Console& console_;
};

uint8_t Other(uint8_t playerId) { return playerId == 0 ? 1 : 0; }

}  // namespace

// A spectator has no side of its own, so every sender is a peer; in single-player none is.
// Otherwise, with local id 0, sender 3 folds to 1 and is a peer.
bool KestrumSyncTarget::FromPeer(uint8_t playerId) const {
  if (manager_.IsSpectator()) return true;
  return !manager_.IsSinglePlayer() && (playerId == 0 ? 0 : 1) != manager_.LocalPlayerId();
}

void KestrumSyncTarget::Warn(std::string text) const { manager_.GetWorld().GetConsole().LogWarning(std::move(text)); }

void KestrumSyncTarget::Apply(const netcode::SyncCalibration& message, uint8_t playerId, int32_t) {
  if (FromPeer(playerId) && !acceptPeerCalibration_) {
    Warn("Dropped a calibration from the other client");
    return;
  }
  // Calling an empty std::function would throw, so an unset handler is skipped.
  if (calibration_) calibration_(message.data);
}

void KestrumSyncTarget::Apply(const netcode::SyncFetchedBall&, uint8_t playerId, int32_t) {
  manager_.GetPlayerById(playerId)->NotifySyncFetched();
}

void KestrumSyncTarget::Apply(const netcode::SyncForfeit&, uint8_t playerId, int32_t) {
  // A spectator must record which side gave up, while a player only needs to know that the
  // opponent did. The local player's own forfeit changes nothing here.
  if (manager_.IsSpectator()) {
    manager_.SetForfeiter(playerId == 0 ? 0 : 1);
  } else if ((playerId == 0 ? 0 : 1) != manager_.LocalPlayerId()) {
    manager_.SetOpponentForfeit();
  }
}

void KestrumSyncTarget::Apply(const netcode::SyncGoal& message, uint8_t playerId, int32_t) {
  // The ball is notified of every goal message, with true only if it claims a score and
  // CountsSyncGoal accepts this sender. The stars go either way, and ApplyGoal receives the
  // message unfiltered.
  manager_.ball->NotifySyncScoredGoal(playerId, message.score && Ball::CountsSyncGoal(message, playerId));
  manager_.DestroyStars();
  manager_.ApplyGoal(message, playerId);
}

void ApplySyncKick(KestrumManager& m, const netcode::SyncKick& k, uint8_t playerId) {
  // The receiving side takes over the ball: a kick by player 0 makes 1 the syncer.
  m.SetBallSyncer(playerId == 0 ? 1 : 0);
  Player& kicker = *m.GetPlayerById(playerId);
  const bool remote = m.IsSpectator() || (playerId == 0 ? 0 : 1) != m.LocalPlayerId();
  m.ball->Kick(k.position, k.kick, k.curve, k.aerial, remote, kicker, k.quickshot, k.quickshotTimeShrinkBonus,
               k.shootSpread, k.maxCurve, k.curveMultiplier, k.timeShrink, k.wallReflectionBoost,
               k.isSpecialPowerActive);
  for (Player* p : {m.player0, m.player1}) {
    p->SetHasBall(false);
    p->lastKickCount = 0;
  }
  kicker.didKick = true;
  kicker.ignoreBallCountdown = m.Cheats().BallIgnoreCooldown();
  kicker.kickCountdown = 0;
  Player& other = *m.GetOpponentOfPlayerByPlayerId(playerId == 0 ? 0 : 1);
  // Only a client with authority over the receiver answers. This comes last, after the kick and
  // the cleared possession have been applied.
  if (other.HasLocalAuthority()) other.SendSyncBall(false);
}

void KestrumSyncTarget::Apply(const netcode::SyncKick& message, uint8_t playerId, int32_t) {
  ApplySyncKick(manager_, message, playerId);
}

void KestrumSyncTarget::Apply(const netcode::SyncBall& message, uint8_t, int32_t) {
  manager_.ball->ApplyState(message);
}

void KestrumSyncTarget::Apply(const netcode::SyncGiveBallControl&, uint8_t playerId, int32_t) {
  manager_.SetBallSyncer(Other(playerId));
}

void KestrumSyncTarget::Apply(const netcode::SyncLoopback& message, uint8_t playerId, int32_t) {
  // Nothing here sends a first loop-back, so one from the peer would only
  // make this client apply what the peer chose as if it were its own.
  if (FromPeer(playerId)) {
    Warn("Dropped a loop-back from the other client");
    return;
  }
  WarningLog log(manager_.GetWorld().GetConsole());
  const std::unique_ptr<netcode::KestrumSync> inner = message.UnfoldInner(log);
  if (!inner) return;
  // A returning message stands for the other side's action, so sender 0 is applied as 1. A first
  // one is applied as the sender's own and sent back marked as returning, which this branch does
  // not answer, so the exchange ends there.
  if (message.isReturning) {
    inner->Apply(*this, Other(playerId), 0);
    return;
  }
  inner->Apply(*this, playerId, 0);
  if (std::optional<netcode::SyncLoopback> back = netcode::SyncLoopback::Wrap(*inner, true, log)) {
    manager_.SendSync(*back, false);
  }
}

void KestrumSyncTarget::Apply(const netcode::SyncPlayer& message, uint8_t playerId, int32_t latency) {
  manager_.GetPlayerById(playerId)->ApplyState(message, latency);
}

void KestrumSyncTarget::Apply(const netcode::SyncPowerUpSpawn& message, uint8_t, int32_t) {
  // The type arrives as a plain integer, so it is checked before the cast below. A new enumerator
  // outside these two inclusive bounds would be refused until they are widened.
  if (message._type < static_cast<int32_t>(netcode::PowerUpType::StaminaBoost) ||
      message._type > static_cast<int32_t>(netcode::PowerUpType::BigBodyBoost)) {
    Warn("Ignored a power-up of unknown type " + std::to_string(message._type));
    return;
  }
  PowerUpManager* powerUps = manager_.GetPowerUpManager();
  if (!powerUps) {
    Warn("Ignored a power-up while power-ups are off");
    return;
  }
  powerUps->SpawnPowerUp(static_cast<netcode::PowerUpType>(message._type), message._spawnPosition);
}

void KestrumSyncTarget::Apply(const netcode::SyncSpecialPower& message, uint8_t, int32_t) {
  Ball& ball = *manager_.ball;
  ball.SwitchSpecialPowerFx(message.IsSpecialPowerEnabled);
  ball.ChangeWallReflectionBoost(message.WallReflectionBoost);
  ball.SetTimeShrink(message.TimeShrink);
}

void KestrumSyncTarget::Apply(const netcode::SyncStar& message, uint8_t, int32_t) {
  // The star's player comes from the message, not from the sender id.
  manager_.SpawnStar(*manager_.GetPlayerById(message.player), message.position);
}

}  // namespace simulation
