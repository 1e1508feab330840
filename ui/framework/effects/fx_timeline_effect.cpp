#include "ui/framework/effects/fx_timeline_effect.h"

namespace framework::effects {

std::vector<std::shared_ptr<const FxEffect>> FxTimelineEffect::Parts() const {
  std::vector<std::shared_ptr<const FxEffect>> parts;
  if (_translation) {
    auto move = std::make_shared<FxMoveEffect>();
    move->DeltaPosition = DeltaAnchoredPosition;
    move->EaseCurve = TranslationEaseCurve;
    move->Clamped = TranslationClamp;
    parts.push_back(std::move(move));
  }
  if (_rotation) {
    auto rotate = std::make_shared<FxRotateEffect>();
    rotate->EulerAngles = EulerAngles;
    rotate->RotationCurveX = RotationCurveX;
    rotate->RotationCurveY = RotationCurveY;
    rotate->RotationCurveZ = RotationCurveZ;
    parts.push_back(std::move(rotate));
  }
  if (_scale) {
    auto scale = std::make_shared<FxScaleEffect>();
    scale->StartScale = StartScale;
    scale->FinalScale = FinalScale;
    scale->EaseCurve = ScaleEaseCurve;
    scale->Clamp = ScaleClamp;
    parts.push_back(std::move(scale));
  }
  if (_alpha) {
    auto alpha = std::make_shared<FxAlphaEffect>();
    alpha->StartAlpha = StartAlpha;
    alpha->FinalAlpha = FinalAlpha;
    alpha->EaseCurve = AlphaEaseCurve;
    parts.push_back(std::move(alpha));
  }
  if (_color) {
    auto color = std::make_shared<FxColorEffect>();
    color->ColorGradient = ColorGradient;
    color->Blend = Blend;
    parts.push_back(std::move(color));
  }
  if (_shine) {
    auto shine = std::make_shared<FxShineEffect>();
    shine->RectPrefab = ShineRectPrefab;
    shine->RectColor = ShineColor;
    shine->EaseCurve = ShineEaseCurve;
    parts.push_back(std::move(shine));
  }
  if (_slide) {
    auto slide = std::make_shared<FxSlideEffect>();
    slide->Mode = Mode;
    slide->EaseCurve = SlideEaseCurve;
    parts.push_back(std::move(slide));
  }
  if (_boxReveal) {
    auto box = std::make_shared<FxBoxRevealEffect>();
    box->BoxColor = BoxColor;
    box->Direction = Direction;
    box->EaseCurve = BoxEaseCurve;
    box->RectPrefab = BoxRectPrefab;
    parts.push_back(std::move(box));
  }
  if (_shouldToggle) {
    auto active = std::make_shared<FxActiveEffect>();
    active->active = GameObjectState;
    parts.push_back(std::move(active));
  }
  return parts;
}

std::unique_ptr<IFxImplementation> FxTimelineEffect::GetImplementation() const {
  return std::make_unique<FxTimelineImpl>(*this);
}

std::string FxTimelineEffect::MissingParts(const FxPayload& payload) const {
  std::string missing;
  for (const std::shared_ptr<const FxEffect>& part : Parts()) {
    FxPayload own = payload;
    own.EffectData = part;
    const std::string lacks = part->MissingParts(own);
    if (lacks.empty()) continue;
    if (!missing.empty()) missing += "; ";
    missing += lacks;
  }
  return missing;
}

FxTimelineImpl::FxTimelineImpl(const FxTimelineEffect& effect) {
  for (std::shared_ptr<const FxEffect>& part : effect.Parts()) {
    _implementations.push_back(part->GetImplementation());
    FxPayload payload;
    payload.EffectData = std::move(part);
    _payloads.push_back(std::move(payload));
  }
}

void FxTimelineImpl::SetInitialState(const FxPayload& payload) {
  for (FxPayload& own : _payloads) {
    own.Binding = payload.Binding;
    own.Revert = payload.Revert;
    own.onActionStartWithDelay = payload.onActionStartWithDelay;
    own.OriginTransform = payload.OriginTransform;
    own.TargetTransform = payload.TargetTransform;
  }
  for (size_t i = 0; i < _implementations.size(); ++i) _implementations[i]->SetInitialState(_payloads[i]);
}

void FxTimelineImpl::Prepare(const FxPayload&) {
  for (size_t i = 0; i < _implementations.size(); ++i) _implementations[i]->Prepare(_payloads[i]);
}

void FxTimelineImpl::ExecuteClip(const FxPayload&, double frameTime, double duration) {
  for (size_t i = 0; i < _implementations.size(); ++i)
    _implementations[i]->ExecuteClip(_payloads[i], frameTime, duration);
}

void FxTimelineImpl::Complete(const FxPayload&) {
  for (size_t i = 0; i < _implementations.size(); ++i) _implementations[i]->Complete(_payloads[i]);
}

void FxTimelineImpl::ResetState(const FxPayload&) {
  for (size_t i = 0; i < _implementations.size(); ++i) _implementations[i]->ResetState(_payloads[i]);
}

}  // namespace framework::effects
