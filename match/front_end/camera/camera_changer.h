#pragma once

// CameraChanger switches between alternative scene cameras: two lists, one
// per playing direction (`id` 0 or 1), index by index counterparts. Showing
// the next camera cycles through the current direction's list; a scene
// rotation shows, in the new direction's list, the counterpart of the
// camera shown last. Any other `id` leaves every camera off. It follows the
// world's scene-rotation event from Start until destroyed. Frame-loop only.

#include <cstdint>
#include <vector>

#include "core/event.h"
#include "platform/engine/component.h"

namespace engine {
class GameObject;
}

namespace front_end {

class CameraChanger final : public engine::Component {
 public:
  void ActivateNextCamera();
  void RotateCamera(int32_t newId);

  std::vector<engine::GameObject*> CameraList;
  int32_t _activeCamera = 0;
  std::vector<engine::GameObject*> CameraListB_Temp;
  int32_t id = 0;

 protected:
  void Start() override;
  void OnDestroy() override { rotation_.Reset(); }

 private:
  void DeactivateAll();
  // The list `id` picks, or null.
  std::vector<engine::GameObject*>* Picked();

  core::Subscription rotation_;
};

}  // namespace front_end
