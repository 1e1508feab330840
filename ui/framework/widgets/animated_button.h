#pragma once

// AnimatedButton is a button that shrinks while pressed and plays a click
// sound. While interactable: a press scales its target (the override, else
// itself) by scaleFactor on the chosen axes, a release or a slide off
// brings back the rest scale (a slide off keeps it pressed, so the release
// plays the rest scale again), each over 0.1 s of unscaled time, and a
// click, after the listeners, plays the sound of soundType unless a
// listener made the button non-interactable. Frame-loop only.

#include "assets/audio/button_sound_player.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/tween.h"

namespace framework::widgets {

class AnimatedButton : public ui::Button {
 public:
  // Why 0.1 s on unscaled time: the press answers at once, in slowed matches too.
  static constexpr float kScaleSeconds = 0.1f;

  // ---- Template fields ----
  bool scaleAxisX = true;
  bool scaleAxisY = true;
  float scaleFactor = 0.95f;
  engine::Weak<ui::RectTransform> targetTransformOverride;
  assets::ButtonSoundType soundType = assets::ButtonSoundType::kDefault;

  engine::Transform& TargetTransform() const;
  assets::ButtonSoundType OnClickSoundType() const { return soundType; }
  void SetOnClickSoundType(assets::ButtonSoundType type) { soundType = type; }
  void OverrideOriginalScale(engine::Vector3 scale) { originalScale = scale; }
  // Kills the running tween (not completed) and tweens to `scale`.
  void PlayScaleAnimation(engine::Vector3 scale);

  void OnPointerDown(ui::PointerEventData& data) override;
  void OnPointerUp(ui::PointerEventData& data) override;
  void OnPointerExit(ui::PointerEventData& data) override;
  void OnPointerClick(ui::PointerEventData& data) override;

  // ---- Test hooks ----
  bool IsPointerDown() const { return isPointerDown; }
  engine::Vector3 OriginalScale() const { return originalScale; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Frame-loop state.
  ui::Tween currentTween;
  bool isPointerDown = false;
  engine::Vector3 originalScale{1.0f, 1.0f, 1.0f};
};

}  // namespace framework::widgets
