#pragma once

// EquipViewCamera is the rig that shows one piece of equipment close up:
// four virtual cameras under a mixer (body, shoes, racket, grip), a
// placement per piece, and the shown item, which turns every frame as the
// current placement says. It lives in the framework's root scene so it
// survives scene changes. Nothing builds it yet: the screens that stage
// equipment will. Frame-loop only.

#include <cstdint>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/camera_mixer.h"

namespace framework::widgets {

// Where a piece sits in the rig and how it turns.
class ItemPositioning : public engine::Component {
 public:
  // Rotation: about the axis in the item's own frame; AroundAxis: about the
  // axis through the rig's position. Values are stored in templates.
  enum class Type : uint8_t { Rotation = 0, AroundAxis = 1, None = 2 };

  engine::Vector3 RotationAxis{0.0f, 1.0f, 0.0f};
  Type RotationType = Type::None;
  // Degrees per second.
  float RotationSpeed = 0.0f;
};

class EquipViewCamera : public engine::Component {
 public:
  // The render layer of the rig.
  static constexpr int kCameraLayer = 8;

  // ---- Template fields ----
  engine::Weak<ui::CameraMixer> _mixer;
  engine::Weak<ui::VirtualCamera> _bodyCamera, _shoesCamera, _racketCamera, _gripCamera;
  engine::Weak<ItemPositioning> _shoesPositioning, _racketPositioning, _gripPositioning;

  void ShowRacket() { Show(_racketPositioning, _racketCamera); }
  void ShowGrip() { Show(_gripPositioning, _gripCamera); }
  void ShowShoes() { Show(_shoesPositioning, _shoesCamera); }
  // The body camera; the current placement stays.
  void ShowFullBody() { SetTargetCamera(_bodyCamera); }
  // Destroys the item shown before and shows `item` under the rig.
  void SetupItem(engine::GameObject* item);
  void Deactivate() { GetGameObject().SetActive(false); }
  static int GetCameraLayer() { return kCameraLayer; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show(const engine::Weak<ItemPositioning>& placement, const engine::Weak<ui::VirtualCamera>& camera);
  void SetTargetCamera(const engine::Weak<ui::VirtualCamera>& camera);

  std::vector<engine::Weak<ui::VirtualCamera>> _cameras;
  engine::Weak<ItemPositioning> _currentPositioning;
  engine::Weak<engine::GameObject> _visual;
};

}  // namespace framework::widgets
