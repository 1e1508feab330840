#pragma once

// The coach's speech bubble beside a highlighted control. Setup places the
// bubble (world space) on one side of a target point and its tip (the
// bubble's local space) pointing back at it, then slides the bubble inside
// the screen's left and right edges, moving the tip back by the same shift
// so it keeps pointing at the target. Every Setup starts from the fixed
// anchor offsets, so repeated calls never add up. The view template sets
// every reference; without the bubble nothing is placed. Frame-loop only.

#include <cstdint>
#include <string>

#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"

namespace onboarding {

enum class DialogAnchorType : int32_t { Left = 0, Center = 1, Right = 2 };

class CoachDialogView final : public framework::RegularView {
 public:
  // Canvas units between the target point and the bubble's centre for the
  // side anchors: half the bubble art's width.
  static constexpr float AnchorOffset = 310.0f;

  void SetMessage(const std::string& message);
  // `position` is the target point in world space; `canvasScaleFactor` the
  // canvas's scale (screen pixels per canvas unit). REQUIRES: canvasScaleFactor > 0.
  void Setup(engine::Vector3 position, DialogAnchorType anchorType, float canvasScaleFactor);
  // The horizontal shift that brings the bubble's edge on the `anchorType`
  // side (Left or Right) inside the screen; zero for Center, any other
  // value, or no overflow.
  engine::Vector3 GetCorrection(DialogAnchorType anchorType, float canvasScaleFactor) const;
  void Show();
  void Hide();

  bool SetupComplete() const { return _setupComplete; }
  void SetSetupComplete(bool complete) { _setupComplete = complete; }

  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _messageBox;
  engine::Weak<ui::Text> _message;
  engine::Weak<ui::RectTransform> _tip;

 private:
  bool _setupComplete = false;
};

}  // namespace onboarding
