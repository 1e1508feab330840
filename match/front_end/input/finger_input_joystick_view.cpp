/*
 * Turns the tracker's callbacks into graphics that follow fingers. Awake finds the tracker and
 * subscribes, Update keeps the graphic size current, and each finger update creates a graphic
 * through Make if one is due and moves it through Place. The map is keyed by finger id and holds
 * weak handles, so lookups go through JoystickOf and its null result.
 */
#include "match/front_end/input/finger_input_joystick_view.h"

#include <algorithm>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace front_end {

void FingerInputJoystickView::Awake() {
  if (!input) input = GetComponent<FingerInput>();
  // A scene value wins, then a tracker on this object, then the world's instance. With none of
  // them, input stays null and Update does nothing.
  if (!input) input = FingerInput::Instance(GetWorld());
  if (!canvas) canvas = GetGameObject().GetComponentInParent<ui::Canvas>();
  if (input) input->Subscribe(&GetGameObject());
}

void FingerInputJoystickView::OnDestroy() {
  // The pointer is compared before it is used, so Unsubscribe is called only while this tracker is
  // still the world's current instance.
  if (input && FingerInput::Instance(GetWorld()) == input) input->Unsubscribe(&GetGameObject());
}

void FingerInputJoystickView::Update() {
  if (!input) return;
  const engine::Screen& screen = GetWorld().GetScreen();
  const float scale = canvas && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
  // For a ratio of 0.3 on a 1080 x 1920 screen this gives 324 at canvas scale 1 and 162 at scale
  // 2.
  _joystickRatio = input->screenRatio * static_cast<float>(std::min(screen.Width(), screen.Height())) / scale;
}

ui::RectTransform* FingerInputJoystickView::Make() {
  engine::GameObject* made = GetWorld().Instantiate(joystickModel, &GetGameObject());
  ui::RectTransform* rect = made ? ui::RectTransform::Of(*made) : nullptr;
  if (!rect) {
    // A copy without a rectangle is destroyed here, so a failed Make leaves no object behind.
    if (made) GetWorld().Destroy(made);
    return nullptr;
  }
  rect->SetSizeDelta({_joystickRatio, _joystickRatio});
  made->SetActive(true);
  return rect;
}

ui::RectTransform* FingerInputJoystickView::JoystickOf(int32_t id) const {
  auto it = _joysticks.find(id);
  return it == _joysticks.end() ? nullptr : it->second.Get();
}

void FingerInputJoystickView::Place(ui::RectTransform& graphic, const FingerInput::Finger& finger) const {
  graphic.GetTransform().SetPosition(finger.pivotPixel);
  if (graphic.GetTransform().ChildCount() == 0) return;
  const float toPixel = input ? input->joystickToPixel() : 1.0f;
  // With offset 0.2, 162 pixels per joystick unit and a value of length 1, the knob sits 32.4
  // pixels from the pivot.
  graphic.GetTransform().GetChild(0).SetPosition(finger.pivotPixel + finger.joystickValue * offset * toPixel);
}

void FingerInputJoystickView::OnFingerUpdate(FingerInput::Finger& finger) {
  ui::RectTransform* graphic = JoystickOf(finger.id);
  if (finger.gesture != FingerInput::Finger::Gesture::Tap && !graphic) {
    graphic = Make();
    // On failure the idle graphic stays up and the finger's next update tries again.
    if (!graphic) return;
    _joysticks[finger.id] = graphic;
    if (engine::GameObject* rest = _restJoystick.Get()) GetWorld().Destroy(rest);
    _restJoystick = nullptr;
  }
  if (graphic) Place(*graphic, finger);
}

void FingerInputJoystickView::OnFingerEnd(FingerInput::Finger& finger) {
  if (ui::RectTransform* graphic = JoystickOf(finger.id)) GetWorld().Destroy(&graphic->GetGameObject());
  _joysticks.erase(finger.id);
}

void FingerInputJoystickView::OnNoFinger() {
  if (_restJoystick || !restPosition) return;
  // The size is 0 until the first Update, and this callback may come earlier, so it is refreshed
  // before Make reads it.
  Update();
  ui::RectTransform* rest = Make();
  if (!rest) return;
  rest->GetTransform().SetPosition(restPosition->Position());
  _restJoystick = &rest->GetGameObject();
}

}  // namespace front_end
