/*
 * Keeps at most one listed camera active by switching both lists off before turning one on.
 * `_activeCamera` holds the index to show next, not the one on screen, and both ways of switching
 * depend on that.
 */
#include "match/front_end/camera/camera_changer.h"

#include "match/front_end/presentation/game_events.h"
#include "platform/engine/game_object.h"

namespace front_end {

void CameraChanger::Start() {
  rotation_ =
      GameEvents::current(GetWorld()).onRotateSceneCall.Subscribe([this](int32_t newId) { RotateCamera(newId); });
  ActivateNextCamera();
}

void CameraChanger::DeactivateAll() {
  for (engine::GameObject* camera : CameraList) {
    if (camera != nullptr) camera->SetActive(false);
  }
  for (engine::GameObject* camera : CameraListB_Temp) {
    if (camera != nullptr) camera->SetActive(false);
  }
}

std::vector<engine::GameObject*>* CameraChanger::Picked() {
  if (id == 0) return &CameraList;
  if (id == 1) return &CameraListB_Temp;
  return nullptr;
}

void CameraChanger::ActivateNextCamera() {
  DeactivateAll();
  std::vector<engine::GameObject*>* list = Picked();
  if (list == nullptr || list->empty()) return;
  // The index is shared by both lists, so it may not fit the one now picked; it then restarts at
  // 0.
  if (_activeCamera < 0 || static_cast<size_t>(_activeCamera) >= list->size()) _activeCamera = 0;
  if (engine::GameObject* camera = (*list)[static_cast<size_t>(_activeCamera)]) camera->SetActive(true);
  _activeCamera = static_cast<size_t>(_activeCamera) + 1 >= list->size() ? 0 : _activeCamera + 1;
}

void CameraChanger::RotateCamera(int32_t newId) {
  id = newId;
  DeactivateAll();
  std::vector<engine::GameObject*>* list = Picked();
  if (list == nullptr || list->empty()) return;
  // Steps back to the camera last shown: with three cameras, showing index 2 wraps the next index
  // to 0, so 0 leads back to 2. The index itself stays put, so cycling goes on from the
  // counterpart.
  const size_t last = _activeCamera <= 0 ? list->size() - 1 : static_cast<size_t>(_activeCamera) - 1;
  if (last >= list->size()) return;
  if (engine::GameObject* camera = (*list)[last]) camera->SetActive(true);
}

}  // namespace front_end
