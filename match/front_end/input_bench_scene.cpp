/*
 * Builds the bench as one object tree: the root carries both the recognizer and the bench
 * component, and the other objects are children whose transforms or components are stored in the
 * bench's fields. Registration hands the world the builder under the scene's name.
 */
#include "match/front_end/input_bench_scene.h"

#include "match/front_end/input/soccer_input_module.h"
#include "match/front_end/input/soccer_input_module_impl.h"
#include "platform/engine/game_object.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/transform.h"

namespace front_end {

void BuildInputTestScene(engine::World& world, engine::Scene& /*scene*/) {
  engine::GameObject* root = world.CreateGameObject("InputTestBench");
  auto* bench = root->AddComponent<SoccerInputModuleImpl>();
  auto* recognizer = root->AddComponent<SoccerInputModule>();
  // The root listens to all three reports because the bench component sits on that same object.
  recognizer->SetKickListener(root);
  recognizer->SetDiveListener(root);
  recognizer->SetMoveListener(root);
  const auto child = [&](const char* name, engine::Vector3 position) {
    engine::GameObject* object = world.CreateGameObject(name, root);
    object->GetTransform().SetLocalPosition(position);
    return object;
  };
  // Pivot and avatar start at the same point, one ball radius up, so a ball there rests on the
  // ground at height 0.
  bench->ballPivot = &child("BallPivot", {0.0f, SoccerInputModuleImpl::kBallRadius, -10.0f})->GetTransform();
  bench->ballAvatar = &child("BallAvatar", {0.0f, SoccerInputModuleImpl::kBallRadius, -10.0f})->GetTransform();
  bench->goalMarker = &child("GoalMarker", {0.0f, 0.0f, SoccerInputModuleImpl::kGoalLineZ})->GetTransform();
  bench->lineRenderer = child("Preview", {})->AddComponent<engine::LineRenderer>();
  bench->lineRenderer->SetPositionCount(kInputTestPreviewPoints);
  // The four mapper objects are plain children at the root's origin, with no component added here.
  bench->timeInputTestCalibrationObject = child("TimeMapper", {});
  bench->lengthInputTestCalibrationObject = child("LengthMapper", {});
  bench->angleInputTestCalibrationObject = child("AngleMapper", {});
  bench->strengLenInputTestCalibrationObject = child("StrengthMapper", {});
}

void RegisterInputTestScene(engine::World& world) { world.RegisterScene(kInputTestScene, &BuildInputTestScene); }

}  // namespace front_end
