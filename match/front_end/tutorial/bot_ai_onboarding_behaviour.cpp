/*
 * Moves a bot between spots derived once from the position of Goal1. Goal events only choose the
 * spot; UpdateAI later issues the move, so a change of spot takes effect at the next due action.
 */
#include "match/front_end/tutorial/bot_ai_onboarding_behaviour.h"

#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/player.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"

namespace front_end {

using engine::Vector3;

BotAIOnboardingBehaviour::BotAIOnboardingBehaviour(simulation::KestrumManager& manager)
    : _manager(manager), _bot(manager.player1) {
  physics::Collider* goal = manager.Goal1();
  const Vector3 goalPosition = goal ? goal->GetGameObject().GetTransform().Position() : Vector3::Zero();
  // With a goal at z = 15 the centre spot lies at z = 11, and the side spots 2 to either side of
  // it on x. Without a goal the spots surround (0, 0, -4).
  _botGoalPosCenter = goalPosition + _botGoalPosOffset;
  _botGoalPosRight = _botGoalPosCenter + Vector3(2.0f, 0.0f, 0.0f);
  _botGoalPosLeft = _botGoalPosCenter + Vector3(-2.0f, 0.0f, 0.0f);
  if (simulation::GameplayEventsExposer* events = manager.GetGameplayEventsExposer()) {
    playerScored_ = events->PlayerScored.Subscribe([this](const PlayerScoredGoalEvent&) {
      ++_playerGoalsScored;
      ChooseSpot();
    });
  }
  ChooseSpot();
}

void BotAIOnboardingBehaviour::ChooseSpot() {
  // The fourth goal gives 4 % 3 = 1, the right spot again.
  switch (_playerGoalsScored % 3) {
    case 0:
      _currentPos = _botGoalPosCenter;
      break;
    case 1:
      _currentPos = _botGoalPosRight;
      break;
    default:
      _currentPos = _botGoalPosLeft;
      break;
  }
}

void BotAIOnboardingBehaviour::UpdateAI() {
  time += _manager.GetWorld().GetTime().FixedDeltaTime();
  if (actionTime > time) return;
  // Set before the checks below, so a bot already at its spot also waits a full interval. The
  // first call acts at once, because actionTime starts at 0.
  actionTime = time + kMoveInterval;
  if (!_bot) return;
  // On the ground plane: the spot keeps the goal's height, which the keeper
  // standing on the pitch never reaches.
  Vector3 offset = _currentPos - _bot->Position();
  offset.y = 0.0f;
  if (offset.Magnitude() <= kSpotTolerance) return;
  // Set before MakeSyncPlayer, so the message is made from a player that already holds the new
  // spot.
  _bot->placement = _currentPos;
  _manager.ApplyLocally(_bot->MakeSyncPlayer(), 1);
}

}  // namespace front_end
