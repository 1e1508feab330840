#pragma once

// FxTimelineEffect is a composite effect description: up to nine effect
// kinds switched on by flags, in one asset. Its implementation,
// FxTimelineImpl, runs one part per set flag, always in this order: move,
// rotate, scale, alpha, colour, shine, slide, box reveal, activity; each
// part gets a new description of its kind filled from the composite's
// fields and its own payload, which takes the binding, revert flag, start
// event, origin and target of the payload given to SetInitialState. It
// stands in an effect player's action as well as in a timeline clip.
// Frame-loop only.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation_curve.h"
#include "platform/engine/color.h"
#include "platform/engine/min_max_gradient.h"
#include "platform/engine/vector.h"
#include "ui/framework/effects/fx_effect.h"
#include "ui/framework/effects/fx_effects.h"

namespace framework::effects {

class FxTimelineEffect : public FxEffect {
 public:
  bool _shouldToggle = false;
  bool GameObjectState = false;
  bool _translation = false;
  engine::Vector3 DeltaAnchoredPosition;
  engine::AnimationCurve TranslationEaseCurve;
  bool TranslationClamp = true;
  bool _rotation = false;
  engine::Vector3 EulerAngles;
  engine::AnimationCurve RotationCurveX;
  engine::AnimationCurve RotationCurveY;
  engine::AnimationCurve RotationCurveZ;
  bool _scale = false;
  engine::Vector3 StartScale;
  engine::Vector3 FinalScale;
  engine::AnimationCurve ScaleEaseCurve;
  bool ScaleClamp = true;
  bool _alpha = false;
  float StartAlpha = 0.0f;
  float FinalAlpha = 0.0f;
  engine::AnimationCurve AlphaEaseCurve;
  bool _color = false;
  engine::MinMaxGradient ColorGradient;
  BlendMode Blend = BlendMode::Mix;
  bool _shine = false;
  std::string ShineRectPrefab;
  engine::Color ShineColor = engine::Color::Clear();
  engine::AnimationCurve ShineEaseCurve;
  bool _slide = false;
  BasicSlideMode Mode = BasicSlideMode::TopToBottom;
  engine::AnimationCurve SlideEaseCurve;
  bool _boxReveal = false;
  std::string BoxRectPrefab;
  RevealDirection Direction = RevealDirection::LeftToRight;
  engine::Color BoxColor = engine::Color::Clear();
  engine::AnimationCurve BoxEaseCurve;

  bool ShouldToggleGameObjectState() const { return _shouldToggle; }
  bool HasTranslation() const { return _translation; }
  bool HasRotation() const { return _rotation; }
  bool HasScale() const { return _scale; }
  bool HasAlpha() const { return _alpha; }
  bool HasColor() const { return _color; }
  bool HasShine() const { return _shine; }
  bool HasSlide() const { return _slide; }
  bool HasBoxReveal() const { return _boxReveal; }

  // The run-time descriptions of the set flags, in the fixed order.
  std::vector<std::shared_ptr<const FxEffect>> Parts() const;
  std::unique_ptr<IFxImplementation> GetImplementation() const override;
  // What the parts lack, joined.
  std::string MissingParts(const FxPayload& payload) const override;
};

class FxTimelineImpl final : public IFxImplementation {
 public:
  explicit FxTimelineImpl(const FxTimelineEffect& effect);
  void SetInitialState(const FxPayload& payload) override;
  void Prepare(const FxPayload& payload) override;
  void ExecuteClip(const FxPayload& payload, double frameTime, double duration) override;
  void Complete(const FxPayload& payload) override;
  void ResetState(const FxPayload& payload) override;

  size_t PartCount() const { return _implementations.size(); }

 private:
  // Fixed after construction (the payloads' contents change at
  // SetInitialState).
  std::vector<std::unique_ptr<IFxImplementation>> _implementations;
  std::vector<FxPayload> _payloads;
};

}  // namespace framework::effects
