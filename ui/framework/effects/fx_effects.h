#pragma once

// The fourteen effect kinds: each description below is a template asset
// (always held by std::shared_ptr) whose GetImplementation makes a new
// implementation that animates the action's bound object:
//   FxActiveEffect                whether the object is active
//   FxAlphaEffect                 its group opacity
//   FxBoxRevealEffect             a box that sweeps over it and uncovers it
//   FxColorEffect                 the colour of its graphic
//   FxEventStartEffect            fires the action's start event (with 0.0)
//   FxMoveEffect                  its anchored position, by an offset
//   FxMoveTowardsEffect           its local position, origin to target
//   FxMoveTowardsWithCurveEffect  the same on a quadratic path
//   FxRotateEffect                its local angles, per axis
//   FxScaleEffect                 its local scale
//   FxShineEffect                 a flash fading out while it fades in
//   FxSizeEffect                  its rectangle's width and height
//   FxSlideEffect                 its local position, from two screens away
//   FxWheelEffect                 its local position, by one of its sizes
//
// Conventions of all kinds: t = frameTime / duration in double, handed to
// the easing curve as a float; a curve value may leave [0, 1] unless the kind
// clamps it. A remembered initial value is marked "not remembered" by
// positive infinity (vectors) or NaN (opacities) and restored at most once
// per remembering. Complete is ExecuteClip at time 0 (Revert) or 1 with
// duration 1, except for the size kind, which always ends at its final size.
// A reverse scale ends at scale zero whatever StartScale says. A looping
// action remembers again at each cycle's start what the previous cycle's
// reset gave back, so every cycle starts from the look before the play.
// An implementation that needs a group opacity adds one and leaves it.
// Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/animation_curve.h"
#include "platform/engine/color.h"
#include "platform/engine/min_max_gradient.h"
#include "platform/engine/vector.h"
#include "ui/framework/effects/fx_effect.h"

namespace framework::effects {

enum class RevealDirection : int32_t { LeftToRight = 0, RightToLeft = 1 };
enum class BlendMode : int32_t { Mix = 0, Add = 1, Multiply = 2, AlphaOnly = 3 };
enum class BasicSlideMode : int32_t { TopToBottom = 0, BottomToTop = 1, LeftToRight = 2, RightToLeft = 3 };

class FxActiveEffect : public FxEffect {
 public:
  bool active = false;
  std::unique_ptr<IFxImplementation> GetImplementation() const override;
  std::string MissingParts(const FxPayload& payload) const override;
};

class FxAlphaEffect : public FxEffect {
 public:
  float StartAlpha = 0.0f;
  float FinalAlpha = 0.0f;
  engine::AnimationCurve EaseCurve;
  std::unique_ptr<IFxImplementation> GetImplementation() const override;
  std::string MissingParts(const FxPayload& payload) const override;
};

class FxBoxRevealEffect : public FxEffect {
 public:
  // Template name of the box: an object with a rectangle and an image.
  std::string RectPrefab;
  RevealDirection Direction = RevealDirection::LeftToRight;
  engine::Color BoxColor = engine::Color::Clear();
  engine::AnimationCurve EaseCurve;
  std::unique_ptr<IFxImplementation> GetImplementation() const override;
  std::string MissingParts(const FxPayload& payload) const override;
};

class FxColorEffect : public FxEffect {
 public:
  engine::MinMaxGradient ColorGradient;
  BlendMode Blend = BlendMode::Mix;
  std::unique_ptr<IFxImplementation> GetImplementation() const override;
  std::string MissingParts(const FxPayload& payload) const override;
};

class FxEventStartEffect : public FxEffect {
 public:
  std::unique_ptr<IFxImplementation> GetImplementation() const override;
};

class FxMoveEffect : public FxEffect {
 public:
  engine::Vector3 DeltaPosition;
  engine::AnimationCurve EaseCurve;
  bool Clamped = false;
  std::unique_ptr<IFxImplementation> GetImplementation() const override;
  std::string MissingParts(const FxPayload& payload) const override;
};

class FxMoveTowardsEffect : public FxEffect {
 public:
  engine::AnimationCurve EaseCurve;
  std::unique_ptr<IFxImplementation> GetImplementation() const override;
  std::string MissingParts(const FxPayload& payload) const override;
};

class FxMoveTowardsWithCurveEffect : public FxMoveTowardsEffect {
 public:
  float ControlPointX = 0.0f;
  float ControlPointY = 0.0f;
  std::unique_ptr<IFxImplementation> GetImplementation() const override;
};

class FxRotateEffect : public FxEffect {
 public:
  engine::Vector3 EulerAngles;
  engine::AnimationCurve RotationCurveX;
  engine::AnimationCurve RotationCurveY;
  engine::AnimationCurve RotationCurveZ;
  std::unique_ptr<IFxImplementation> GetImplementation() const override;
  std::string MissingParts(const FxPayload& payload) const override;
};

class FxScaleEffect : public FxEffect {
 public:
  engine::Vector3 StartScale;
  engine::Vector3 FinalScale;
  engine::AnimationCurve EaseCurve;
  bool Clamp = true;
  std::unique_ptr<IFxImplementation> GetImplementation() const override;
  std::string MissingParts(const FxPayload& payload) const override;
};

class FxShineEffect : public FxEffect {
 public:
  // Template name of the flash: an object with a rectangle, an image and its
  // own group opacity.
  std::string RectPrefab;
  engine::Color RectColor = engine::Color::Clear();
  engine::AnimationCurve EaseCurve;
  std::unique_ptr<IFxImplementation> GetImplementation() const override;
  std::string MissingParts(const FxPayload& payload) const override;
};

class FxSizeEffect : public FxEffect {
 public:
  bool AffectWidth = true;
  float StartWidth = 0.0f;
  float FinalWidth = 1.0f;
  bool AffectHeight = true;
  float StartHeight = 0.0f;
  float FinalHeight = 1.0f;
  // False: the four values are factors of the size at initialisation.
  bool AbsoluteValues = false;
  engine::AnimationCurve EaseCurve;
  std::unique_ptr<IFxImplementation> GetImplementation() const override;
  std::string MissingParts(const FxPayload& payload) const override;
};

class FxSlideEffect : public FxEffect {
 public:
  BasicSlideMode Mode = BasicSlideMode::TopToBottom;
  engine::AnimationCurve EaseCurve;
  std::unique_ptr<IFxImplementation> GetImplementation() const override;
  std::string MissingParts(const FxPayload& payload) const override;
};

class FxWheelEffect : public FxEffect {
 public:
  enum class Direction : int32_t { TopToBottom = 0, BottomToTop = 1, LeftToRight = 2, RightToLeft = 3 };
  Direction Mode = Direction::TopToBottom;
  engine::AnimationCurve EaseCurve;
  std::unique_ptr<IFxImplementation> GetImplementation() const override;
  std::string MissingParts(const FxPayload& payload) const override;
};

}  // namespace framework::effects
