/*
 * Turns virtual cameras into the pose a real camera films from. Enabling or disabling a
 * VirtualCamera marks a per-world list stale; CameraBrain::LateUpdate has PickLive rebuild that
 * list when needed and choose one camera, then asks it for its Shot. Shot is virtual, so a
 * CameraMixer answers with a blend of its children's shots. The brain eases from the pose it held
 * at the last change and writes the result to its transform and camera. Shots are computed afresh
 * on each call; the blend's progress is kept in the brain.
 */
#include "platform/ui/camera_mixer.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace ui {

// ---- VirtualCamera ----

engine::Transform* VirtualCamera::Follow() const {
  engine::GameObject* o = follow_.Get();
  return o ? &o->GetTransform() : nullptr;
}

void VirtualCamera::SetFollow(engine::Transform* target) { follow_ = target ? &target->GetGameObject() : nullptr; }

engine::Transform* VirtualCamera::LookAt() const {
  engine::GameObject* o = look_at_.Get();
  return o ? &o->GetTransform() : nullptr;
}

void VirtualCamera::SetLookAt(engine::Transform* target) { look_at_ = target ? &target->GetGameObject() : nullptr; }

namespace {

// The world's enabled virtual cameras in world order, searched again only after one was enabled or disabled: the
// brains pick among them every frame.
struct VirtualCameras {
  std::vector<engine::Weak<VirtualCamera>> cameras;
  // Starts true so that the first pick in a world fills the list.
  bool stale = true;
};

}  // namespace

void VirtualCamera::OnEnable() {
  activated_frame_ = GetWorld().GetTime().FrameCount();
  GetWorld().PerWorld<VirtualCameras>().stale = true;
}

void VirtualCamera::OnDisable() { GetWorld().PerWorld<VirtualCameras>().stale = true; }

CameraShot VirtualCamera::Shot() const {
  const engine::Transform& t = GetTransform();
  CameraShot shot{t.Position(), t.Rotation(), field_of_view_};
  if (const engine::Transform* follow = Follow()) {
    // The orbit turns the camera's offset from its target about the vertical.
    const engine::Vector3 centre = follow->Position();
    // Axis and bias add up to one angle. At 90 degrees an offset of (10, 0, 0) swings onto the z
    // axis at the same distance; a camera standing on its target turns without moving.
    const engine::Quaternion turn =
        engine::Quaternion::AngleAxis(horizontal_axis_ + heading_bias_, engine::Vector3::Up());
    shot.position = centre + turn * (shot.position - centre);
    shot.rotation = turn * shot.rotation;
  }
  if (const engine::Transform* look = LookAt()) {
    // Taken from the position after the orbit, so the aim is right where the camera ends up; it
    // replaces the orbit's rotation. At zero distance there is no direction, and the rotation
    // stays.
    const engine::Vector3 forward = look->Position() - shot.position;
    if (forward.SqrMagnitude() > 0.0f) shot.rotation = engine::Quaternion::LookRotation(forward);
  }
  return shot;
}

// ---- CameraMixer ----

std::vector<VirtualCamera*> CameraMixer::ChildCameras() const {
  std::vector<VirtualCamera*> out;
  for (engine::GameObject* child : GetGameObject().Children()) {
    if (auto* camera = child->GetComponent<VirtualCamera>()) out.push_back(camera);
  }
  return out;
}

float CameraMixer::GetWeight(const VirtualCamera& child) const {
  for (const auto& [camera, weight] : weights_) {
    if (camera.Get() == &child) return weight;
  }
  return 0.0f;
}

void CameraMixer::SetWeight(const VirtualCamera& child, float weight) {
  // Drops entries whose camera is gone, so the list does not grow as children come and go.
  std::erase_if(weights_, [](const auto& w) { return !w.first; });
  for (auto& [camera, w] : weights_) {
    if (camera.Get() == &child) {
      w = weight;
      return;
    }
  }
  weights_.push_back({const_cast<VirtualCamera*>(&child), weight});
}

float CameraMixer::GetWeight(int index) const {
  // The index counts virtual cameras, not children: a child object without one takes no index.
  const auto children = ChildCameras();
  return index >= 0 && index < static_cast<int>(children.size()) ? GetWeight(*children[index]) : 0.0f;
}

void CameraMixer::SetWeight(int index, float weight) {
  const auto children = ChildCameras();
  if (index >= 0 && index < static_cast<int>(children.size())) SetWeight(*children[index], weight);
}

CameraShot CameraMixer::Shot() const {
  // The brain asks every frame: the children are walked in place rather than listed.
  const VirtualCamera* first = nullptr;
  for (engine::GameObject* child : GetGameObject().Children()) {
    if ((first = child->GetComponent<VirtualCamera>()) != nullptr) break;
  }
  if (first == nullptr) return VirtualCamera::Shot();
  // The seed is the first child's whole shot, returned unchanged when no weight is above 0.
  CameraShot mixed = first->Shot();
  float total = 0.0f;
  engine::Vector3 position;
  float fov = 0.0f;
  for (engine::GameObject* object : GetGameObject().Children()) {
    const VirtualCamera* child = object->GetComponent<VirtualCamera>();
    if (child == nullptr) continue;
    const float w = std::max(GetWeight(*child), 0.0f);
    if (w <= 0.0f) continue;
    const CameraShot shot = child->Shot();
    // Rotations cannot be summed like positions, so each one is slerped in by its share of the
    // total so far: weights 1, 1 and 2 give a replacement of the seed, then steps of 1/2 and 2/4.
    mixed.rotation =
        total == 0.0f ? shot.rotation : engine::Quaternion::Slerp(mixed.rotation, shot.rotation, w / (total + w));
    total += w;
    position += shot.position * w;
    fov += shot.field_of_view * w;
  }
  if (total > 0.0f) {
    // Dividing by the total means weights need not sum to 1: fields of 40 and 50 weighted 1 and 3
    // give 190 / 4 = 47.5.
    mixed.position = position / total;
    mixed.field_of_view = fov / total;
  }
  return mixed;
}

// ---- CameraBrain ----

VirtualCamera* CameraBrain::PickLive() const {
  VirtualCameras& registered = GetWorld().PerWorld<VirtualCameras>();
  if (registered.stale) {
    registered.cameras.clear();
    for (VirtualCamera* camera : GetWorld().FindObjectsOfType<VirtualCamera>()) registered.cameras.emplace_back(camera);
    registered.stale = false;
  }
  VirtualCamera* best = nullptr;
  for (const engine::Weak<VirtualCamera>& weak : registered.cameras) {
    VirtualCamera* camera = weak.Get();
    // The list may be older than this frame, so each entry's state is checked again.
    if (!camera || !camera->Enabled() || !camera->GetGameObject().ActiveInHierarchy()) continue;
    engine::GameObject* parent = camera->GetGameObject().Parent();
    if (parent && parent->GetComponent<CameraMixer>()) continue;  // a mixer's child is part of its shot
    // With equal priority and equal frame the >= lets the later one in the list win.
    if (!best || camera->Priority() > best->Priority() ||
        (camera->Priority() == best->Priority() && camera->ActivatedFrame() >= best->ActivatedFrame())) {
      best = camera;
    }
  }
  return best;
}

void CameraBrain::LateUpdate() {
  auto* camera = GetComponent<engine::Camera>();
  VirtualCamera* live = PickLive();
  if (live != live_.Get()) {
    if (camera && live_ && blend_seconds_ > 0.0f) {
      // Read before this frame's shot is written, so a change halfway through a blend starts from
      // where the camera actually stands. With no previous live camera there is nothing to blend
      // from, and the shot cuts.
      from_ = {GetTransform().Position(), GetTransform().Rotation(), camera->FieldOfView()};
      from_valid_ = true;
      blend_elapsed_ = 0.0f;
    } else {
      from_valid_ = false;
    }
    live_ = live;
    // Raised once live_ is updated but before the new shot is placed; the argument is null when no
    // camera is left.
    LiveCameraChanged.Raise(live);
  }
  if (!live || !camera) return;
  CameraShot shot = live->Shot();
  if (from_valid_) {
    // The frame of the change already advances the blend: 0.1 s into a 0.5 s blend gives u = 0.2.
    // The end point is the live shot as it is now, so a moving target is followed.
    blend_elapsed_ += GetWorld().GetTime().DeltaTime();
    const float u = blend_seconds_ > 0.0f ? std::min(blend_elapsed_ / blend_seconds_, 1.0f) : 1.0f;
    shot.position = engine::Vector3::LerpUnclamped(from_.position, shot.position, u);
    shot.rotation = engine::Quaternion::Slerp(from_.rotation, shot.rotation, u);
    shot.field_of_view = from_.field_of_view + (shot.field_of_view - from_.field_of_view) * u;
    if (u >= 1.0f) from_valid_ = false;
  }
  // A shot that stands still moves nothing: what is placed from the camera (its canvases) sees no change.
  engine::Transform& transform = GetTransform();
  if (transform.Position() != shot.position || transform.Rotation() != shot.rotation) {
    transform.SetPositionAndRotation(shot.position, shot.rotation);
  }
  camera->SetFieldOfView(shot.field_of_view);
}

}  // namespace ui
