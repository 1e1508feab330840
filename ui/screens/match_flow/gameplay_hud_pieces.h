#pragma once

// The small HUD components a scene or template wires (no code of the client creates or calls them): the countdown
// text, the debug text, the review camera panel and its null parts, the markers of the match's input area and an
// animation-event receiver. Frame-loop only.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "ui/screens/match_flow/gameplay_hud_interfaces.h"

namespace match_flow {

class CountdownTimerView final : public engine::Component, public ICountdownTimer {
 public:
  engine::Weak<ui::Text> _countdownText;

  // The text as a decimal integer. Throws std::invalid_argument (or std::out_of_range) when it is none.
  int32_t Countdown() const override;
  void SetCountdown(int32_t countdown) override;
  bool Visible() const override;
  void SetVisible(bool visible) override;
};

class DebugHUDView final : public engine::Component {
 public:
  engine::Weak<ui::Text> _textDebug;

  void Show(const std::string& text);
};

class OfficialReviewCameraView final : public engine::Component, public IOfficialReviewCameraView {
 public:
  engine::Transform& Transform() override { return GetGameObject().GetTransform(); }
  IOfficialReviewCamera* ReviewCamera() override { return _reviewCamera; }
  void SetReviewCamera(IOfficialReviewCamera* reviewCamera) override { _reviewCamera = reviewCamera; }
  // Each REQUIRES: a review camera is set.
  void Show(const core::BallEllipse& ballEllipse, engine::Vector3 forward) override;
  void Hide() override;

 private:
  IOfficialReviewCamera* _reviewCamera = nullptr;
};

class NullOfficialReviewCamera final : public engine::Component, public IOfficialReviewCamera {
 public:
  engine::GameObject& GameObject() override { return GetGameObject(); }
  void Show(const core::BallEllipse&, engine::Vector3) override {}
  void Hide() override {}
};

class NullOfficialReviewCameraView final : public engine::Component, public IOfficialReviewCameraView {
 public:
  engine::Transform& Transform() override { return GetGameObject().GetTransform(); }
  IOfficialReviewCamera* ReviewCamera() override { return _reviewCamera; }
  void SetReviewCamera(IOfficialReviewCamera* reviewCamera) override { _reviewCamera = reviewCamera; }
  void Show(const core::BallEllipse&, engine::Vector3) override {}
  void Hide() override {}

 private:
  IOfficialReviewCamera* _reviewCamera = nullptr;
};

class InputBasicView : public engine::Component {};
class SwipeInputView final : public InputBasicView {};
class NullInputBasicView final : public InputBasicView {};

class TempBlackoutEventReceiver final : public engine::Component {
 public:
  void BeginScoreMotion() {}
};

}  // namespace match_flow
