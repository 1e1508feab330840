#pragma once

// ICharacterCustomization is the interface of the component on an assembled
// 3D character: its object and transform, its animation player, the head
// marker and bones for placement, and the switches screens use. The
// component that implements it belongs to the character templates
// (content); the factories only find it on an instance. Frame-loop only.

#include <map>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ui {
class Animator;
}  // namespace ui

namespace assets {

class ICharacterCustomization {
 public:
  virtual ~ICharacterCustomization() = default;
  virtual engine::GameObject& sceneObject() = 0;
  virtual engine::Transform& transform() = 0;
  // May be null.
  virtual ui::Animator* animator() = 0;
  virtual engine::Transform* headGizmo() = 0;
  virtual const std::map<std::string, engine::Transform*>& bones() = 0;
  virtual float UIHeightAdjust() = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void ForceAlphaOne() = 0;
  virtual void ToggleShadow(bool on) = 0;
  virtual void ToggleStringVFX(bool on) = 0;
  virtual void ScanForBones() = 0;
};

}  // namespace assets
