#pragma once

// The interfaces of the in-match overlay's namespace: the goal banner the overlay view drives
// (IGameplayScoreChangeView, with its null part), the match camera the banner blurs through, and the HUD pieces a
// scene or template wires (countdown, review camera, referee, stroke and string-skill indicators, ball exit speed,
// the character's celebration). Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/ball_ellipse.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/image_effects/blur_camera.h"

namespace match_flow {

class IGameplayCamera {
 public:
  virtual ~IGameplayCamera() = default;
  virtual engine::Camera* Camera() = 0;
  virtual engine::Transform* LookAt() = 0;
  virtual void SetLookAt(engine::Transform* target) = 0;
  virtual engine::Transform* Follow() = 0;
  virtual void SetFollow(engine::Transform* target) = 0;
  virtual framework::image_effects::BlurCamera* BlurCamera() = 0;
  virtual void SetBlurCamera(framework::image_effects::BlurCamera* blurCamera) = 0;
  virtual void SetRelaxingNormalizedTime(float time) = 0;
  virtual void StartTracking(engine::Transform& target) = 0;
  virtual void StartRelaxing() = 0;
  virtual void SetOpponentTransform(engine::Transform& transform) = 0;
  virtual void SetPlayerTransform(engine::Transform& transform) = 0;
  virtual void SetAngleControllerScreenHeightOffset(float height) = 0;
};

// The goal banner: both players' names, avatars and scores over the match after a goal.
class IGameplayScoreChangeView {
 public:
  virtual ~IGameplayScoreChangeView() = default;
  // The avatars' rectangles, the bubbles' anchors while the banner plays; null when there are none.
  virtual ui::RectTransform* PlayerRectTransform() = 0;
  virtual ui::RectTransform* OpponentRectTransform() = 0;
  // Makes the banner the last child of `parent`, drawn above the rest.
  virtual void SetParent(engine::Transform& parent) = 0;
  // `scoreChangeEnded` (empty: none) is added to what the banner's end raises. `gameplayCamera` may be null.
  virtual void Setup(const std::string& playerName, const std::string& opponentName, IGameplayCamera* gameplayCamera,
                     float intermissionDuration, std::function<void()> scoreChangeEnded) = 0;
  virtual void SetPlayerScored(const std::string& playerScore, const std::string& opponentScore) = 0;
  virtual void SetOpponentScored(const std::string& playerScore, const std::string& opponentScore) = 0;
  virtual void Hide() = 0;
  virtual void SetupPlayerProfileImage(const std::optional<engine::Sprite>& image) = 0;
  virtual void SetupOpponentProfileImage(const std::optional<engine::Sprite>& image) = 0;
};

class NullGameplayScoreChange final : public IGameplayScoreChangeView {
 public:
  ui::RectTransform* PlayerRectTransform() override { return nullptr; }
  ui::RectTransform* OpponentRectTransform() override { return nullptr; }
  void SetParent(engine::Transform&) override {}
  void Setup(const std::string&, const std::string&, IGameplayCamera*, float, std::function<void()>) override {}
  void SetPlayerScored(const std::string&, const std::string&) override {}
  void SetOpponentScored(const std::string&, const std::string&) override {}
  void Hide() override {}
  void SetupPlayerProfileImage(const std::optional<engine::Sprite>&) override {}
  void SetupOpponentProfileImage(const std::optional<engine::Sprite>&) override {}
};

class ICountdownTimer {
 public:
  virtual ~ICountdownTimer() = default;
  virtual int32_t Countdown() const = 0;
  virtual void SetCountdown(int32_t countdown) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
};

class IOfficialReviewCamera {
 public:
  virtual ~IOfficialReviewCamera() = default;
  virtual engine::GameObject& GameObject() = 0;
  virtual void Show(const core::BallEllipse& ballEllipse, engine::Vector3 forward) = 0;
  virtual void Hide() = 0;
};

class IOfficialReviewCameraView {
 public:
  virtual ~IOfficialReviewCameraView() = default;
  virtual engine::Transform& Transform() = 0;
  virtual IOfficialReviewCamera* ReviewCamera() = 0;
  virtual void SetReviewCamera(IOfficialReviewCamera* reviewCamera) = 0;
  virtual void Show(const core::BallEllipse& ballEllipse, engine::Vector3 forward) = 0;
  virtual void Hide() = 0;
};

class IRefereeMessageView {
 public:
  virtual ~IRefereeMessageView() = default;
  virtual void PlayInAnimation() = 0;
  virtual void PlayOutAnimation() = 0;
  virtual void PlayMissAnimation() = 0;
  virtual void PlayFaultAnimation() = 0;
  virtual void PlayNetAnimation() = 0;
  virtual void PlayLetAnimation() = 0;
};

class IStringSkillIndicatorView {
 public:
  virtual ~IStringSkillIndicatorView() = default;
  virtual void PlayQuickCatchAnimation() = 0;
  virtual void PlayLongCatchAnimation() = 0;
  virtual void PlayCritical() = 0;
  virtual void PlayBackhandCatchAnimation() = 0;
  virtual void PlayForehandCatchAnimation() = 0;
};

class IStrokeTypeIndicatorView {
 public:
  virtual ~IStrokeTypeIndicatorView() = default;
  virtual void PlayVolleyAnimation() = 0;
  virtual void PlayBackhandAnimation() = 0;
  virtual void PlayForehandAnimation() = 0;
  virtual void PlayServeAnimation() = 0;
};

class IBallExitSpeedView {
 public:
  virtual ~IBallExitSpeedView() = default;
  virtual void SetBallExitSpeed(float speed) = 0;
};

class ICharacterGameplayVisual {
 public:
  virtual ~ICharacterGameplayVisual() = default;
  virtual void ResetAnimatorParameters() = 0;
  virtual void SetCelebrationFinal(bool enabled) = 0;
};

}  // namespace match_flow
