/*
 * Subscribes in the first Update, with _initalized keeping later frames from subscribing again;
 * each event sets an absolute rotation, so a repeated id 1 stays at 180 degrees instead of adding
 * up.
 */
#include "match/front_end/presentation/scene_rotator.h"

#include "match/front_end/presentation/game_events.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"

namespace front_end {

void SceneRotator::Update() {
  if (_initalized) return;
  rotation_ = GameEvents::current(GetWorld()).onRotateSceneCall.Subscribe([this](int32_t id) { RotateScene(id); });
  _initalized = true;
}

void SceneRotator::RotateScene(int32_t id) {
  if (id == 0) GetTransform().SetRotation(engine::Quaternion::Identity());
  if (id == 1) GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
}

}  // namespace front_end
