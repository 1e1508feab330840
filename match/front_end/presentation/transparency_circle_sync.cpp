/*
 * Start decides once whether the component runs at all, using a check stored per world, and
 * gathers the camera and transforms that LateUpdate reads. LateUpdate then casts towards the
 * camera, eases the radius and writes point and radius to the materials. The check must therefore
 * be registered before Start runs.
 */
#include "match/front_end/presentation/transparency_circle_sync.h"

#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector4.h"
#include "platform/engine/world.h"

namespace front_end {
namespace {

// Starts out null, which Start treats as "not local".
struct LocalPlayerSlot {
  const ILocalPlayerCheck* check = nullptr;
};

}  // namespace

const std::string TransparencyCircleSync::PosID = "_CirclePosition";
const std::string TransparencyCircleSync::SizeID = "_CircleRadius";

void TransparencyCircleSync::SetLocalPlayerCheck(engine::World& world, const ILocalPlayerCheck* check) {
  world.PerWorld<LocalPlayerSlot>().check = check;
}

void TransparencyCircleSync::Start() {
  const ILocalPlayerCheck* check = GetWorld().PerWorld<LocalPlayerSlot>().check;
  if (check == nullptr || !check->IsLocalPlayer(GetGameObject())) {
    SetEnabled(false);
    return;
  }
  camera = engine::Camera::Main(GetWorld());
  cameraTransform = camera != nullptr ? &camera->GetTransform() : nullptr;
  playerTransform = &GetTransform();
}

void TransparencyCircleSync::LateUpdate() {
  // Without a main camera at Start the component stays idle. cameraTransform needs no test of its
  // own, because Start sets it together with camera.
  if (camera == nullptr || playerTransform == nullptr) return;
  const engine::Vector3 p = playerTransform->Position();
  const engine::Vector3 c = cameraTransform->Position();
  const engine::Vector3 s = camera->WorldToViewportPoint(p);

  radiusTarget = 0.0f;
  const engine::Vector3 toCamera = c - p;
  const float distance = toCamera.Magnitude();
  // Guards the division below when player and camera coincide; the target radius then stays 0.
  if (distance > 0.0f) {
    ray.origin = p;
    ray.direction = toCamera / distance;
    const int count =
        physics::Physics::Of(GetWorld())
            .SphereCastAll(ray.origin, collisionRadius, ray.direction, hits, distance, collisionLayerMask);
    // The cast stops at the camera's distance, so scenery whose hit lies beyond the camera does
    // not count. One hit slot is enough, since just the count matters.
    if (count > 0) radiusTarget = circleRadiusSize;
  }
  // At speed 10 and a 1/60 s frame, about a sixth of the remaining gap closes per frame.
  radiusCurrent =
      engine::mathf::Lerp(radiusCurrent, radiusTarget, radiusAnimationSpeed * GetWorld().GetTime().DeltaTime());
  for (const engine::MaterialPtr& material : transparentMaterials) {
    if (material == nullptr) continue;
    material->SetVector(PosID, engine::Vector4{s.x, s.y, s.z, 0.0f});
    material->SetFloat(SizeID, radiusCurrent);
  }
}

void TransparencyCircleSync::OnDestroy() {
  for (const engine::MaterialPtr& material : transparentMaterials) {
    if (material == nullptr) continue;
    material->SetVector(PosID, engine::Vector4{0.5f, 0.5f, 0.5f, 0.0f});
    material->SetFloat(SizeID, 1.0f);
  }
}

}  // namespace front_end
