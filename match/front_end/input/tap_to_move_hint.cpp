/*
 * Adds up world time until the marker is due, and ends the wait or removes the marker when player
 * 0 moves. Until Initialize has set the world, Update does nothing.
 */
#include "match/front_end/input/tap_to_move_hint.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace front_end {

void TapToMoveHint::Initialize(std::string marker, engine::World& world, IPlayerMovedSource& source) {
  _marker = std::move(marker);
  _world = &world;
  _moved = source.SubscribePlayerMoved([this](bool isPlayer0) { OnPlayerMoved(isPlayer0); });
}

void TapToMoveHint::Update() {
  if (!_world) return;
  _timeElapsed += _world->GetTime().DeltaTime();
  if (!ShouldShowMarker()) return;
  // Set before the marker is made, so a template that yields no object is not tried again at the
  // next step.
  _markerShown = true;
  if (engine::GameObject* shown = _world->Instantiate(_marker)) {
    shown->GetTransform().SetPositionAndRotation(position, engine::Quaternion::Identity());
    _markerInstance = shown;
  }
}

void TapToMoveHint::OnPlayerMoved(bool isPlayer0) {
  if (!isPlayer0 || _playerMoved) return;
  _playerMoved = true;
  if (engine::GameObject* shown = _markerInstance.Get()) _world->Destroy(shown);
  _moved.Reset();
}

}  // namespace front_end
