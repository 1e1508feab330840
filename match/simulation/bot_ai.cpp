/*
 * Drives the computer opponent by choosing one action at a time and applying it through the
 * manager. UpdateAI is the entry point: after a cooldown it carries or kicks a held ball, goes
 * after a ball in its own half, or returns to its goal. Movement and dashes change the bot's
 * fields and then pass a sync message to ApplyLocally; kicks pass a kick message instead. Tuning
 * values are looked up through Get on each use, so the current score can change the behaviour
 * during a match.
 */
#include "match/simulation/bot_ai.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "match/simulation/ball.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/netcode/kestrum_sync.h"
#include "match/simulation/player.h"
#include "match/simulation/shoot_utils.h"
#include "match/simulation/special_power_shot.h"
#include "match/simulation/stamina_management.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace simulation {

using engine::Vector3;

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kLongSearchRadius = 8.0f;
constexpr float kShortSearchRadius = 5.0f;
constexpr float kMaxDiveBallHeight = 4.0f;
constexpr float kMaxChaseBallHeight = 1.8f;

// A missing goal yields the origin, so the constructor works without goal colliders.
Vector3 GoalPosition(physics::Collider* goal) {
  return goal ? goal->GetGameObject().GetTransform().Position() : Vector3::Zero();
}

}  // namespace

// Goal positions are read once here, so the manager must already have its goals. The manager, bot
// and ball are used through references and must outlive this object; a null clock selects the
// shared system clock.
BotAIBehaviour1::BotAIBehaviour1(KestrumManager& manager, Player& bot, Ball& ball, const BotLevel& botLevel,
                                 std::shared_ptr<const core::IDeviceClock> clock)
    : _manager(manager),
      _bot(bot),
      _ball(ball),
      _botLevel(botLevel),
      clock_(clock ? std::move(clock) : core::SystemDeviceClock::Shared()) {
  _botGoalPos = GoalPosition(manager.Goal1()) + _botGoalPosOffset;
  _playerGoalPos = GoalPosition(manager.Goal0());
}

float BotAIBehaviour1::Get(BotParameter parameter) const {
  return _botLevel.GetValue(parameter, isBotLoosing(), GoalDifference());
}

bool BotAIBehaviour1::isBotLoosing() const { return _manager.score0 > _manager.score1; }

// Positive while the bot is behind: at 3 to 1 for the other side it is 2.
int32_t BotAIBehaviour1::GoalDifference() const { return _manager.score0 - _manager.score1; }

float BotAIBehaviour1::Uniform(float min, float max) const {
  return engine::Random::Of(_manager.GetWorld()).Range(min, max);
}

// The first call of a carry starts the stopwatch and returns 0. The division drops fractions, so
// 2900 ms count as 2 seconds.
int64_t BotAIBehaviour1::CarriedSeconds() {
  const int64_t now = clock_->UtcMilliseconds();
  if (!stopwatchRunning_) {
    stopwatchRunning_ = true;
    stopwatchStart_ = now;
  }
  return (now - stopwatchStart_) / 1000;
}

void BotAIBehaviour1::UpdateAI() {
  time += _manager.GetWorld().GetTime().FixedDeltaTime();
  if (time < actionTime) return;
  // The next action time is set before acting, so each branch below costs the same cooldown.
  actionTime = time + Get(BotParameter::ActionCooldown);

  if (_bot.hasBall()) {
    const int64_t held = CarriedSeconds();
    // Because held is in whole seconds, a limit of 2.5 is reached only at 3.
    if (Get(BotParameter::TimeWithBall) <= static_cast<float>(held)) {
      _bot.SetHasBall(false);
      // Ends this carry's timing, so the next carry counts from 0 instead of kicking at once.
      stopwatchRunning_ = false;
      const float radius = Get(BotParameter::KickRadius);
      // Only x is spread around the goal's centre; a larger KickRadius makes the aim less exact.
      const float x = Uniform(_playerGoalPos.x - radius, _playerGoalPos.x + radius);
      const Vector3 direction = (Vector3(x, _playerGoalPos.y, _playerGoalPos.z) - _bot.Position()).Normalized();
      const float length = Uniform(Get(BotParameter::LengthSwipeMin), Get(BotParameter::LengthSwipeMax));
      const float duration = Uniform(Get(BotParameter::TimeSwipeMin), Get(BotParameter::TimeSwipeMax));
      DoKickD({direction, length, duration, 0.0f});
      // Chosen now for the next carry, so the bot heads for one spot during the whole carry rather
      // than a new one at each action.
      _nextPosition = _posiblePositions[engine::Random::Of(_manager.GetWorld()).Range(0, 3)];
    } else {
      MoveTo(_nextPosition);
    }
  } else if (IsBallReachable()) {
    const Vector3 ballPos = _ball.Position();
    const float vz = _ball.Velocity().z;
    // The probability is drawn only for a ball moving fast enough towards +z. When aligning, the
    // bot matches the ball's x and keeps its own depth; a failed draw falls through to the chase.
    if (vz > 0.25f && Uniform(0.0f, 1.0f) <= Get(BotParameter::AlignProbability)) {
      MoveTo(Vector3(ballPos.x, _bot.Position().y, _bot.Position().z));
    } else if (_ball.h <= kMaxChaseBallHeight) {
      // For a ball at z = 5 running towards -z and a bot at z = 8, the target is z = 3.5.
      // Otherwise it is the ball itself.
      Vector3 target = ballPos;
      // Ahead of a ball running away from the bot's goal.
      if (vz < -0.01f && _bot.Position().z > ballPos.z) target.z = ballPos.z - 1.5f;
      MoveTo(target);
    }
    TryToDash();
  } else {
    GoToGoal();
  }
}

// Tests depth alone, with both ends included; the ball's x does not matter.
bool BotAIBehaviour1::IsBallReachable() const {
  const float z = _ball.GetGameObject().GetTransform().Position().z;
  return z >= _manager.Player1FieldMinBounds().z && z <= _manager.Player1FieldMaxBounds().z;
}

void BotAIBehaviour1::TryToDash() {
  // The probability sets how far the bot looks, 8 or 5 units, not whether it dashes: a ball within
  // 5 units is found either way.
  _dashSphereRadius =
      Uniform(0.0f, 1.0f) <= Get(BotParameter::DashProbability) ? kLongSearchRadius : kShortSearchRadius;
  const int found = physics::Physics::Of(_manager.GetWorld())
                        .OverlapSphere(_bot.Position(), _dashSphereRadius, std::span(_colliders));
  for (int i = 0; i < found; ++i) {
    if (_colliders[static_cast<size_t>(i)] != _ball.VisualBallCollider()) continue;
    // The displayed ball, raised by its height and radius above the body.
    const float visibleHeight = _ball.viewPosition.y;
    if (visibleHeight > kMaxDiveBallHeight) continue;
    const Vector3 ballPos = _ball.GetGameObject().GetTransform().Position();
    // Dashes go sideways only, so z is dropped and the direction is one unit towards the ball's
    // side.
    const Vector3 direction = Vector3(ballPos.x - _bot.Position().x, 0.0f, 0.0f).Normalized();
    const Vector3 distance = _bot.Position() - ballPos;
    if (visibleHeight < kMaxChaseBallHeight && _ball.Velocity().z > 0.1f && std::fabs(distance.x) > 1.0f &&
        std::fabs(distance.z) > 0.25f) {
      Dash(direction, distance);
    }
  }
}

void BotAIBehaviour1::Dash(Vector3 direction, Vector3 distance) {
  const tuning::CheatsMenu& cheats = _manager.Cheats();
  _bot.dashInertia = direction * cheats.DashVelocity();
  // A near ball gets half the dash speed, so the bot does not overshoot: gaps of 1.2 in x and 0.5
  // in z halve it, 2 in x does not.
  if (std::fabs(distance.x) <= 1.5f && std::fabs(distance.z) <= 1.0f) _bot.dashInertia = _bot.dashInertia * 0.5f;
  // Turns seconds into steps at 60 per second, cut to a whole number: 0.75 becomes 45.
  _bot.dashCooldown = static_cast<int32_t>(cheats.DashCooldown() * 60.0f);
  _manager.ApplyLocally(_bot.MakeSyncPlayer(), 1);
}

void BotAIBehaviour1::GoToGoal() {
  const float ballX = _ball.Position().x;
  // The guard position follows the ball only once it is more than 1.5 to the side, which avoids
  // constant small corrections. A ball at x = 3.2 gives 2, keeping the bot near its goal.
  if (std::fabs(ballX - _bot.Position().x) > 1.5f) _botGoalPos.x = std::clamp(ballX, -2.0f, 2.0f);
  if ((_botGoalPos - _bot.Position()).Magnitude() > 0.2f) MoveTo(_botGoalPos);
}

void BotAIBehaviour1::MoveTo(Vector3 position) {
  _bot.placement = position;
  _manager.ApplyLocally(_bot.MakeSyncPlayer(), 1);
}

// The vertical part of the kick also serves as its aerial value, and the swipe's curve goes from
// degrees to radians. This path uses stamina; Shoot, which takes a finished kick, does not.
void BotAIBehaviour1::DoKickD(const KickInfo& swipe) {
  const Vector3 kick = ShootUtils::CalculateShootFromInput(_manager.Cheats(), swipe);
  ApplyKick(kick, swipe.curve * kDegreesToRadians, kick.y);
  _bot.GetStaminaManagement().ConsumeStamina(_manager.Cheats().StaminaSpentPerKick());
}

void BotAIBehaviour1::Shoot(Vector3 kick, float curve, float aerial) { ApplyKick(kick, curve, aerial); }

// Without an active quick-shot trigger the message carries no time bonus, which differs from a
// bonus of zero.
void BotAIBehaviour1::ApplyKick(Vector3 kick, float curve, float aerial) {
  const IQuickShotTrigger* trigger = _manager.OpponentQuickShotTriggerAggregator().GetActiveTrigger(_bot);
  const ShootPositionSpreader::ShootSpread spread = _manager.OpponentShootPositionSpreader().SpreadShot(kick, curve);
  const netcode::SyncKick message(_bot.Position(), kick, curve, aerial,
                                  trigger ? std::optional<float>(trigger->GetTimeShrinkBonus()) : std::nullopt,
                                  spread.SpreadPoint, DisabledSpecialPowerShot::KickStateOf(_manager.Cheats()));
  _manager.ApplyLocally(message, 1);
}

void BotAIBehaviour1::Jump() {
  const tuning::CheatsMenu& cheats = _manager.Cheats();
  _manager.GetWorld().GetConsole().LogError("JUMP");
  _bot.jumpInertia = Vector3::Up() * cheats.JumpInertia();
  _bot.jumpDuration = cheats.JumpDuration();
  _bot.jumpCooldown = static_cast<int32_t>(cheats.DashCooldown() * 60.0f);
  _manager.ApplyLocally(_bot.MakeSyncPlayer(), 1);
}

}  // namespace simulation
