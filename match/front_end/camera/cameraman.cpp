/*
 * Runs the framing pass in Frame, which Update calls each frame and Cut calls on demand. The pass
 * collects and averages the guides, writes an unsmoothed pose into the camera's own transform,
 * measures against that pose, then overwrites it with the blended result. RequiredAngle and
 * Spacing therefore belong between those two writes: they read the transform's rotation,
 * framedPosition_ and targets_ as the pass left them.
 */
#include "match/front_end/camera/cameraman.h"

#include <algorithm>
#include <cmath>

#include "match/front_end/camera/cameraman_guide.h"
#include "platform/engine/camera.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace front_end {
namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;

struct CameramanSlot {
  Cameraman* instance = nullptr;
};

// Answers false when the weights sum to zero: the average is undefined.
bool WeightedAverage(const std::vector<const Cameraman::Guide*>& guides, engine::Vector3& out) {
  engine::Vector3 sum{0.0f, 0.0f, 0.0f};
  float weights = 0.0f;
  for (const Cameraman::Guide* guide : guides) {
    const float w = guide->GetWeight();
    sum = sum + guide->GetPosition() * w;
    weights += w;
  }
  // A NaN or infinite weight sum is refused as well, so it cannot reach the camera's pose.
  if (weights == 0.0f || !std::isfinite(weights)) return false;
  // Weights need not sum to 1: x values 0 and 10 with weights 1 and 3 give 30 / 4 = 7.5.
  out = sum / weights;
  return true;
}

}  // namespace

Cameraman* Cameraman::Instance(engine::World& world) { return world.PerWorld<CameramanSlot>().instance; }

void Cameraman::Awake() { GetWorld().PerWorld<CameramanSlot>().instance = this; }

void Cameraman::OnDestroy() {
  CameramanSlot& slot = GetWorld().PerWorld<CameramanSlot>();
  // A newer Cameraman may hold the slot by now, and destroying an older one must not clear it.
  if (slot.instance == this) slot.instance = nullptr;
}

void Cameraman::Update() { Frame(); }

void Cameraman::Cut() {
  const float saved = transitionSmoothness;
  transitionSmoothness = 0.0f;
  Frame();
  transitionSmoothness = saved;
}

void Cameraman::Frame() {
  if (camera == nullptr) return;
  const std::string* filter = useSmartController ? &state : nullptr;
  anchors_.clear();
  targets_.clear();
  CameramanAnchor::Iterate(GetWorld(), filter, anchors_);
  CameramanTarget::Iterate(GetWorld(), filter, targets_);
  if (anchors_.empty() || targets_.empty()) return;
  engine::Vector3 standAt;
  engine::Vector3 lookAt;
  if (!WeightedAverage(anchors_, standAt) || !WeightedAverage(targets_, lookAt)) return;

  engine::Transform& t = camera->GetTransform();
  // The old pose has to be read before the transform is overwritten, since the blend at the end
  // starts from it.
  const engine::Vector3 p0 = t.Position();
  const engine::Quaternion r0 = t.Rotation();
  const float f0 = camera->FieldOfView();

  t.SetPosition(standAt);
  t.LookAt(lookAt, engine::Vector3::Up());
  t.Rotate(engine::Vector3{1.0f, 0.0f, 0.0f}, inclination, engine::Space::kSelf);
  framedPosition_ = standAt;

  const float aspect = camera->Aspect();
  const float required = RequiredAngle(aspect);
  // A base of 45, a required angle of 22.62 and an influence of 0.5 give 33.81, which the default
  // minimum lifts to 35.
  const float fov = engine::mathf::Clamp(baseFov * (1.0f - fovIncluence) + required * fovIncluence, minFov, maxFov);
  const float spacing = Spacing(fov, aspect);
  const engine::Vector3 position = standAt - t.Forward() * spacing;
  const engine::Quaternion rotation = t.Rotation();

  // k is the share of the old pose that is kept: 0 jumps to the new pose, 1 freezes the camera. It
  // applies per pass, with no frame time in it.
  const float k = engine::mathf::Clamp01(transitionSmoothness);
  t.SetPositionAndRotation(engine::Vector3::Lerp(position, p0, k), engine::Quaternion::Lerp(rotation, r0, k));
  camera->SetFieldOfView(engine::mathf::Lerp(fov, f0, k));
}

float Cameraman::RequiredAngle(float aspect) const {
  const engine::Quaternion inverse = engine::Quaternion::Inverse(camera->GetTransform().Rotation());
  float a = 0.0f;
  for (const Guide* target : targets_) {
    if (!target->GetMustBeVisible()) continue;
    // The offset from the unspaced camera position in camera axes: z is the depth ahead, x and y
    // the distance off the view axis.
    const engine::Vector3 local = inverse * (target->GetPosition() - framedPosition_);
    const engine::Vector2 margin = target->GetMargin();
    // Dividing x by the aspect turns width into the equivalent height, so both results are
    // vertical half angles and can be compared.
    const float horizontal = std::atan2(local.x / aspect * margin.x, local.z);
    const float vertical = std::atan2(local.y * margin.y, local.z);
    a = std::max({a, std::fabs(horizontal), std::fabs(vertical)});
  }
  return 2.0f * a * kRadToDeg;
}

float Cameraman::Spacing(float fieldOfView, float aspect) const {
  const engine::Quaternion inverse = engine::Quaternion::Inverse(camera->GetTransform().Rotation());
  const float tangent = std::tan(fieldOfView * kDegToRad * 0.5f);
  float s = 0.0f;
  for (const Guide* target : targets_) {
    if (!target->GetMustBeVisible()) continue;
    const engine::Vector3 local = inverse * (target->GetPosition() - framedPosition_);
    const engine::Vector2 margin = target->GetMargin();
    // A target fits once its offset / tangent is at most its depth plus s. An offset of 5 at depth
    // 4 with tangent 0.5 needs 10 - 4 = 6. As s starts at 0, a target with room to spare never
    // moves the camera forward.
    s = std::max(s, std::fabs(local.x / aspect * margin.x) / tangent - local.z);
    s = std::max(s, std::fabs(local.y * margin.y) / tangent - local.z);
  }
  return s;
}

}  // namespace front_end
