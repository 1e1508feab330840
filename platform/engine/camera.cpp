/*
 * Projects points between world space, viewport fractions and screen pixels, and keeps the command
 * lists attached to a camera. World to screen passes through viewport fractions; the way back
 * inverts both steps, and rays are built on it. The pixel rectangle and aspect are computed from
 * the screen on every call, so a resize needs no update here. Enabling and disabling add the
 * camera to and take it from the world's Rendering, which also carries out Render.
 */
#include "platform/engine/camera.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/rendering.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace engine {

Camera* Camera::Main(const World& world) {
  for (GameObject* object : world.FindGameObjectsWithTag(kMainCameraTag)) {
    // A tagged object whose camera is missing or disabled does not end the search; the next one is
    // tried.
    if (Camera* camera = object->GetComponent<Camera>(); camera && camera->IsActiveAndEnabled()) return camera;
  }
  return nullptr;
}

Rect Camera::PixelRect() const {
  Screen& screen = GetWorld().GetScreen();
  const float w = static_cast<float>(screen.Width());
  const float h = static_cast<float>(screen.Height());
  return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

float Camera::Aspect() const {
  const Rect r = PixelRect();
  // A viewport without height counts as square, which avoids a division by zero.
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

namespace {
// Half extents of the view at `distance` in front of the camera.
Vector2 HalfExtents(const Camera& c, float distance) {
  // A 60 degree view at distance 10 gives 10 * tan(30°), about 5.77 up and, at 16:9, 10.26
  // sideways. An orthographic view ignores the distance.
  const float half_h = c.Orthographic() ? c.OrthographicSize() : distance * std::tan(c.FieldOfView() * 0.5f * kDeg2Rad);
  return {half_h * c.Aspect(), half_h};
}
}  // namespace

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = GetTransform();
  const Vector3 local = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
  // A perspective point on the camera plane has no projection; keep it finite.
  const float depth = orthographic_ || std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
  const Vector2 half = HalfExtents(*this, orthographic_ ? 1.0f : std::fabs(depth));
  // The extents come from the absolute depth, so the sign restores the mirroring of a point behind
  // the camera: one to its right lands left of the centre.
  const float sign = orthographic_ || depth > 0.0f ? 1.0f : -1.0f;
  return {0.5f + sign * local.x / (2.0f * half.x), 0.5f + sign * local.y / (2.0f * half.y), local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  const Rect r = PixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Rect r = PixelRect();
  // A viewport without width or height maps every pixel to its middle.
  const float vx = r.width > 0.0f ? (screen.x - r.x) / r.width : 0.5f;
  const float vy = r.height > 0.0f ? (screen.y - r.y) / r.height : 0.5f;
  // The signed distance matters: in perspective a negative z makes the extents negative, which
  // undoes the mirroring in WorldToViewportPoint, so points behind the camera convert back
  // correctly.
  const Vector2 half = HalfExtents(*this, screen.z);
  const Vector3 local{(vx * 2.0f - 1.0f) * half.x, (vy * 2.0f - 1.0f) * half.y, screen.z};
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const Transform& t = GetTransform();
  if (orthographic_) return {ScreenToWorldPoint({screen.x, screen.y, 0.0f}), t.Forward()};
  // Any positive distance gives the same direction; at 0 all pixels would fall on the camera
  // position and leave no direction to normalize.
  const Vector3 through = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
  return {t.Position(), (through - t.Position()).Normalized()};
}

void Camera::AddCommandBuffer(CameraEvent stage, std::shared_ptr<CommandBuffer> buffer) {
  // Null lists are dropped here, so the stored pointers are never null.
  if (buffer) command_buffers_.emplace_back(stage, std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent stage, const std::shared_ptr<CommandBuffer>& buffer) {
  std::erase_if(command_buffers_, [&](const auto& entry) { return entry.first == stage && entry.second == buffer; });
}

void Camera::RemoveCommandBuffers(CameraEvent stage) {
  std::erase_if(command_buffers_, [&](const auto& entry) { return entry.first == stage; });
}

std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent stage) const {
  std::vector<std::shared_ptr<CommandBuffer>> out;
  for (const auto& [at, buffer] : command_buffers_) {
    if (at == stage) out.push_back(buffer);
  }
  return out;
}

void Camera::Render() { Rendering::Of(GetWorld()).Render(*this); }

void Camera::OnEnable() { Rendering::Of(GetWorld()).AddCamera(*this); }

void Camera::OnDisable() { Rendering::Of(GetWorld()).RemoveCamera(*this); }

}  // namespace engine
