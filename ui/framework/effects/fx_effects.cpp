/*
 * Turns effect descriptions into implementations that change one bound object over time and give
 * its old look back. Each GetImplementation makes a fresh one, and most of these share ownership
 * of their description through Self and read its settings as they run. Typically SetInitialState
 * stores the old value, Prepare takes the start values, ExecuteClip blends by an eased time and
 * ResetState writes the old value back. Where a reset also forgets the value, a second reset does
 * nothing and Prepare remembers again for a loop's next cycle. MissingParts uses Needs to put into
 * words what a payload lacks.
 */
#include "ui/framework/effects/fx_effects.h"

#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/mathf.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"

namespace framework::effects {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::mathf::Clamp01;
using engine::mathf::LerpUnclamped;

// Infinity (vectors) and NaN (opacity) stand for nothing remembered. Zero or one could not do so,
// as both are ordinary positions, scales and opacities.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr Vector3 kForgotten3{kInfinity, kInfinity, kInfinity};
constexpr Vector2 kForgotten2{kInfinity, kInfinity};

bool Remembered(Vector3 v) { return !(std::isinf(v.x) || std::isinf(v.y) || std::isinf(v.z)); }
bool Remembered(Vector2 v) { return !(std::isinf(v.x) || std::isinf(v.y)); }
bool Remembered(float opacity) { return !std::isnan(opacity); }

// The curve at the normalised time (NaN for a zero duration: the curve then
// reads its first key).
float Ease(const engine::AnimationCurve& curve, double frame_time, double duration) {
  // A frame time of 0.25 in a duration of 0.5 reads the curve at 0.5. Neither the time nor the
  // result is clamped here; a caller that must not overshoot clamps the result itself.
  return curve.Evaluate(static_cast<float>(frame_time / duration));
}

ui::RectTransform* RectOf(const GameObject* object) { return object ? ui::RectTransform::Of(*object) : nullptr; }
ui::CanvasGroup* GroupOf(const GameObject* object) {
  return object ? object->GetComponent<ui::CanvasGroup>() : nullptr;
}
ui::CanvasGroup* GetOrAddGroup(GameObject& object) {
  if (ui::CanvasGroup* group = object.GetComponent<ui::CanvasGroup>()) return group;
  return object.AddComponent<ui::CanvasGroup>();
}
// An object without a group counts as fully opaque, which gives the reset a value for a group that
// Prepare is about to add.
float OpacityOrOne(const GameObject* object) {
  const ui::CanvasGroup* group = GroupOf(object);
  return group ? group->Alpha() : 1.0f;
}
// Gives the bound object's group its remembered opacity back, once.
void RestoreOpacity(const FxPayload& p, float& remembered) {
  ui::CanvasGroup* group = GroupOf(p.Binding.Get());
  if (!group || !Remembered(remembered)) return;
  group->SetAlpha(remembered);
  // Forgetting the value turns a second ResetState, which the player does send, into a no-op, and
  // tells the next Prepare to remember again.
  remembered = kNaN;
}
// Writes z as 0, while LocalXY reads x and y alone, so depth is no part of what slides and wheels
// remember.
void SetLocalXY(GameObject& object, Vector2 position) {
  object.GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
}
Vector2 LocalXY(const GameObject& object) {
  const Vector3 p = object.GetTransform().LocalPosition();
  return {p.x, p.y};
}

// Collects what a payload lacks for a kind, as one text.
class Needs {
 public:
  explicit Needs(const FxPayload& payload) : payload_(payload), bound_(payload.Binding.Get()) {}
  Needs& Bound() {
    if (!bound_) Add("a bound object");
    return *this;
  }
  template <typename T>
  Needs& BoundWith(const char* what) {
    // Reports the missing object in place of the component, so one unbound payload does not give
    // two entries for the same cause.
    if (!bound_) return Bound();
    if (!bound_->GetComponent<T>()) Add(what);
    return *this;
  }
  Needs& Curve(const engine::AnimationCurve& curve, const char* what) {
    if (curve.Empty()) Add(what);
    return *this;
  }
  Needs& Template(const std::string& name, const char* what) {
    // The template is looked up in the bound object's world, so without an object this stays
    // silent; the BoundWith before it in the chain has already reported that.
    if (bound_ && !bound_->GetWorld().HasTemplate(name)) Add(what);
    return *this;
  }
  Needs& OriginAndTarget() {
    if (!payload_.OriginTransform.Get()) Add("an origin");
    if (!payload_.TargetTransform.Get()) Add("a target");
    return *this;
  }
  std::string Text() const { return text_; }

 private:
  // An unbound alpha effect with an empty curve ends up as "a bound object, an easing curve".
  void Add(const char* what) {
    if (!text_.empty()) text_ += ", ";
    text_ += what;
  }
  const FxPayload& payload_;
  GameObject* bound_;
  std::string text_;
};

// One vector of the bound object's transform, remembered at initialisation
// (again at a loop's next cycle) and given back once.
class RememberedTransformValue {
 public:
  using Getter = Vector3 (engine::Transform::*)() const;
  using Setter = void (engine::Transform::*)(Vector3);
  // Takes the getter and setter as member pointers, so position, rotation and scale share one way
  // to remember and restore. Both must name the same property, or Restore writes one kind of value
  // into another.
  RememberedTransformValue(Getter get, Setter set) : get_(get), set_(set) {}
  void Remember(const FxPayload& p) {
    if (GameObject* bound = p.Binding.Get()) value_ = (bound->GetTransform().*get_)();
  }
  // In the first cycle SetInitialState has already stored the value and this keeps it; after a
  // reset it reads the object again. Callers run it before they write to the object, or it would
  // remember the effect's own start value.
  void RememberIfForgotten(const FxPayload& p) {
    if (!Remembered(value_)) Remember(p);
  }
  void Restore(const FxPayload& p) {
    GameObject* bound = p.Binding.Get();
    if (!bound || !Remembered(value_)) return;
    (bound->GetTransform().*set_)(value_);
    value_ = kForgotten3;
  }

 private:
  Getter get_;
  Setter set_;
  Vector3 value_ = kForgotten3;
};

// Kinds whose Complete is the clip at its start (Revert) or its end.
template <typename Effect>
class ClipImpl : public IFxImplementation {
 public:
  explicit ClipImpl(std::shared_ptr<const Effect> effect) : effect_(std::move(effect)) {}
  void SetInitialState(const FxPayload&) override {}
  void Prepare(const FxPayload&) override {}
  // Runs the derived class's own clip at time 0 or 1 of a duration of 1, so the normalised time is
  // exactly 0 or 1. The fixed duration also keeps a zero-length action from ending on NaN.
  void Complete(const FxPayload& payload) override { ExecuteClip(payload, payload.Revert ? 0.0 : 1.0, 1.0); }
  void ResetState(const FxPayload&) override {}

 protected:
  const Effect& E() const { return *effect_; }

 private:
  std::shared_ptr<const Effect> effect_;
};

template <typename Effect>
std::shared_ptr<const Effect> Self(const Effect& effect) {
  // shared_from_this throws std::bad_weak_ptr unless a std::shared_ptr owns the description. The
  // static cast needs no check because the callers pass *this of the very type they ask for.
  return std::static_pointer_cast<const Effect>(effect.shared_from_this());
}

// ---- Active ----

class FxActiveImpl : public IFxImplementation {
 public:
  explicit FxActiveImpl(bool active) : active_(active) {}
  void SetInitialState(const FxPayload& p) override {
    if (GameObject* bound = p.Binding.Get()) initialState = bound->ActiveSelf();
  }
  void Prepare(const FxPayload& p) override {
    if (GameObject* bound = p.Binding.Get()) bound->SetActive(active_);
    // Marks that there is something to undo. A reset that comes before Prepare leaves the object
    // alone, and the second of two resets does nothing.
    inEffect = true;
  }
  void ExecuteClip(const FxPayload&, double, double) override {}
  void Complete(const FxPayload&) override {}
  void ResetState(const FxPayload& p) override {
    if (!inEffect) return;
    if (GameObject* bound = p.Binding.Get()) bound->SetActive(initialState);
    inEffect = false;
  }

 private:
  bool active_;
  bool initialState = false;
  bool inEffect = false;
};

// ---- Alpha ----

class FxAlphaImpl : public ClipImpl<FxAlphaEffect> {
 public:
  using ClipImpl::ClipImpl;
  void SetInitialState(const FxPayload& p) override { initialStateAlpha = OpacityOrOne(p.Binding.Get()); }
  void Prepare(const FxPayload& p) override {
    GameObject* bound = p.Binding.Get();
    if (!bound) return;
    if (!Remembered(initialStateAlpha)) initialStateAlpha = OpacityOrOne(bound);
    _canvasGroup = GetOrAddGroup(*bound);
    // A reverse play's clip runs from the end to the start, so it begins at FinalAlpha.
    _canvasGroup->SetAlpha(p.Revert ? E().FinalAlpha : E().StartAlpha);
  }
  void ExecuteClip(const FxPayload& p, double frame_time, double duration) override {
    // From 0.2 to 0.8 a curve value of 0.5 gives 0.5; a curve that goes above 1 hands SetAlpha a
    // value beyond FinalAlpha.
    if (ui::CanvasGroup* group = Group(p))
      group->SetAlpha(LerpUnclamped(E().StartAlpha, E().FinalAlpha, Ease(E().EaseCurve, frame_time, duration)));
  }
  void ResetState(const FxPayload& p) override { RestoreOpacity(p, initialStateAlpha); }

 private:
  ui::CanvasGroup* Group(const FxPayload& p) {
    if (!_canvasGroup.Get())
      if (GameObject* bound = p.Binding.Get()) _canvasGroup = GetOrAddGroup(*bound);
    return _canvasGroup.Get();
  }
  engine::Weak<ui::CanvasGroup> _canvasGroup;
  float initialStateAlpha = kNaN;
};

// ---- Box reveal ----

class FxBoxRevealImpl : public ClipImpl<FxBoxRevealEffect> {
 public:
  // The clip has two halves: the box grows to the object's size in CoverUp, then shrinks away in
  // Reveal.
  enum class State { CoverUp = 0, Reveal = 1 };
  using ClipImpl::ClipImpl;

  void SetInitialState(const FxPayload& p) override { _initialStateAlpha = OpacityOrOne(p.Binding.Get()); }
  void Prepare(const FxPayload& p) override {
    GameObject* bound = p.Binding.Get();
    _parentRectTransform = RectOf(bound);
    if (!bound || !_parentRectTransform.Get()) return;
    if (!Remembered(_initialStateAlpha)) _initialStateAlpha = OpacityOrOne(bound);
    _canvasGroup = GetOrAddGroup(*bound);
    if (!_rect.Get()) {
      GameObject* box = bound->GetWorld().Instantiate(E().RectPrefab, bound);
      _rect = RectOf(box);
      // A template without a rectangle cannot be sized. It is removed before the opacity is
      // written below, and the clip, finding no box, returns at once.
      if (!_rect.Get()) {
        bound->GetWorld().DestroyImmediate(box);
        return;
      }
      if (auto* graphic = box->GetComponent<ui::Graphic>()) graphic->SetColor(E().BoxColor);
    }
    // A forward play sets the opacity to 0 here and to 1 when the cover phase ends, halfway
    // through the clip.
    _canvasGroup->SetAlpha(p.Revert ? 1.0f : 0.0f);
    ui::RectTransform& rect = *_rect.Get();
    // With both anchors on the lower left corner the size delta is the box's own size and the
    // position counts from that corner, as the sizes and places written below assume.
    rect.SetAnchors(Vector2::Zero(), Vector2::Zero());
    rect.SetSizeDelta({0.0f, box_height_});
    const Vector2 size = _parentRectTransform->Size();
    _finalSizeDelta = size;
    _initialSizeDelta = {0.0f, size.y};
    _state = State::CoverUp;
    // The pivot is the edge that stays fixed as the width grows: the left edge at x 0, or for the
    // other direction the right edge at x size.x.
    if (E().Direction == RevealDirection::LeftToRight) {
      Place(rect, {0.0f, 0.0f}, {0.0f, 0.0f});
    } else {
      Place(rect, {1.0f, 0.0f}, {size.x, 0.0f});
    }
  }
  void ExecuteClip(const FxPayload&, double frame_time, double duration) override {
    ui::RectTransform* rect = _rect.Get();
    if (!rect) return;
    const float half = static_cast<float>(duration * 0.5);
    if (_state == State::CoverUp) {
      // For a duration of 2 the half is 1, so 0.5 seconds reads the curve at 0.5, and a 200 wide
      // object gets a 100 wide box if the curve is linear. The clamp keeps the box from growing
      // wider than the object.
      const float x = Clamp01(E().EaseCurve.Evaluate(static_cast<float>(frame_time / half)));
      SetBoxSize(*rect, {LerpUnclamped(_initialSizeDelta.x, _finalSizeDelta.x, x), _finalSizeDelta.y});
      if (frame_time >= half) {
        _state = State::Reveal;
        if (ui::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
        // The reveal shrinks from the width the box has now, so a cover curve that has not reached
        // 1 causes no jump in width.
        _initialSizeDelta = rect->SizeDelta();
        _finalSizeDelta = {0.0f, _initialSizeDelta.y};
        // The pivot moves to the opposite edge and the position moves with it. At a width of 200,
        // pivot 0 at x 0 and pivot 1 at x 200 describe the same rectangle, but the box now shrinks
        // towards its right edge.
        if (E().Direction == RevealDirection::LeftToRight) {
          Place(*rect, {1.0f, 0.0f}, {_initialSizeDelta.x, 0.0f});
        } else {
          Place(*rect, {0.0f, 0.0f}, {0.0f, 0.0f});
        }
      }
    }
    // A separate if, not an else, so the call that passes the middle also draws the reveal.
    // Complete depends on it when the box is still covering: time 1 of 1 finishes the cover and
    // then reads the reveal at (1 - 0.5) / 0.5 = 1.
    if (_state == State::Reveal) {
      const float x = Clamp01(E().EaseCurve.Evaluate(static_cast<float>((frame_time - half) / half)));
      SetBoxSize(*rect, {LerpUnclamped(_initialSizeDelta.x, 0.0f, x), _initialSizeDelta.y});
    }
  }
  void ResetState(const FxPayload& p) override {
    if (ui::RectTransform* rect = _rect.Get()) rect->GetWorld().DestroyImmediate(&rect->GetGameObject());
    _rect.Reset();
    RestoreOpacity(p, _initialStateAlpha);
  }

 private:
  static void Place(ui::RectTransform& rect, Vector2 pivot, Vector2 anchored) {
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(anchored);
  }
  void SetBoxSize(ui::RectTransform& rect, Vector2 size) {
    rect.SetSizeDelta(size);
    box_height_ = size.y;
  }

  engine::Weak<ui::CanvasGroup> _canvasGroup;
  engine::Weak<ui::RectTransform> _rect;
  engine::Weak<ui::RectTransform> _parentRectTransform;
  Vector2 _initialSizeDelta;
  Vector2 _finalSizeDelta;
  float _initialStateAlpha = kNaN;
  State _state = State::CoverUp;
  float box_height_ = 0.0f;
};

// ---- Colour ----

class FxColorImpl : public ClipImpl<FxColorEffect> {
 public:
  using ClipImpl::ClipImpl;
  void SetInitialState(const FxPayload& p) override {
    GameObject* bound = p.Binding.Get();
    graphic = bound ? bound->GetComponent<ui::Graphic>() : nullptr;
    if (ui::Graphic* g = graphic.Get()) {
      initialStateColor = g->Color();
      // Stays set after a reset, unlike the values that are forgotten elsewhere, so a repeated
      // reset writes the same colour and a loop needs no new reading in Prepare.
      has_initial_ = true;
    }
  }
  void Prepare(const FxPayload&) override {
    // Taken at the start of the action, because Add and Multiply work from this colour and not
    // from the last frame's.
    if (ui::Graphic* g = graphic.Get()) startColor = g->Color();
  }
  void ExecuteClip(const FxPayload&, double frame_time, double duration) override {
    ui::Graphic* g = graphic.Get();
    if (!g) return;
    const float seconds = static_cast<float>(frame_time);
    const engine::Color c = E().ColorGradient.Evaluate(seconds, static_cast<float>(frame_time / duration));
    switch (E().Blend) {
      case BlendMode::Mix:
        g->SetColor(engine::Color::Lerp(startColor, c, seconds));
        break;
      case BlendMode::Add:
        // From a start of 0.2 and a gradient value of 0.3 this gives 0.5 however many frames show
        // it; adding to the current colour would pile up.
        g->SetColor(startColor + c);
        break;
      case BlendMode::Multiply:
        g->SetColor(startColor * c);
        break;
      case BlendMode::AlphaOnly:
        // Takes just the alpha from the gradient and leaves the graphic's current red, green and
        // blue, so colour changes made by others during the clip remain.
        g->SetColor(g->Color().WithAlpha(c.a));
        break;
    }
  }
  void ResetState(const FxPayload&) override {
    if (ui::Graphic* g = graphic.Get(); g && has_initial_) g->SetColor(initialStateColor);
  }

 private:
  engine::Weak<ui::Graphic> graphic;
  engine::Color initialStateColor;
  engine::Color startColor;
  bool has_initial_ = false;
};

// ---- Event start ----

class FxEventStartImpl : public IFxImplementation {
 public:
  void SetInitialState(const FxPayload&) override {}
  void Prepare(const FxPayload& p) override {
    // A listener may stop the player from within this call, which replaces implementations, so
    // nothing is done after it.
    if (p.onActionStartWithDelay) p.onActionStartWithDelay->Invoke(0.0);
  }
  void ExecuteClip(const FxPayload&, double, double) override {}
  void Complete(const FxPayload&) override {}
  void ResetState(const FxPayload&) override {}
};

// ---- Move ----

class FxMoveImpl : public ClipImpl<FxMoveEffect> {
 public:
  using ClipImpl::ClipImpl;
  void SetInitialState(const FxPayload& p) override {
    _rectTransform = RectOf(p.Binding.Get());
    Remember();
  }
  void Prepare(const FxPayload&) override {
    ui::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    if (!Remembered(initialStatePosition)) Remember();
    // Read at the start, so the move is relative to where the object then stands. A loop's reset
    // has put it back first, so cycles do not drift.
    startPosition = rect->AnchoredPosition();
  }
  void ExecuteClip(const FxPayload&, double frame_time, double duration) override {
    ui::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    const Vector3 end = startPosition + E().DeltaPosition;
    float x = Ease(E().EaseCurve, frame_time, duration);
    // From x 10 with a delta of 100, a curve value of 1.1 leads to 120 unclamped and to 110
    // clamped.
    if (E().Clamped) x = Clamp01(x);
    const Vector3 p = Vector3::LerpUnclamped(startPosition, end, x);
    rect->SetAnchoredPosition({p.x, p.y});
  }
  void ResetState(const FxPayload&) override {
    ui::RectTransform* rect = _rectTransform.Get();
    if (!rect || !Remembered(initialStatePosition)) return;
    rect->SetAnchoredPosition({initialStatePosition.x, initialStatePosition.y});
    initialStatePosition = kForgotten3;
  }

 private:
  void Remember() {
    if (ui::RectTransform* rect = _rectTransform.Get()) initialStatePosition = rect->AnchoredPosition();
  }
  engine::Weak<ui::RectTransform> _rectTransform;
  Vector3 initialStatePosition = kForgotten3;
  Vector3 startPosition;
};

// ---- Move towards (straight or through a control point) ----

class FxMoveTowardsImpl : public ClipImpl<FxMoveTowardsEffect> {
 public:
  using ClipImpl::ClipImpl;
  void SetInitialState(const FxPayload& p) override { initialStatePosition.Remember(p); }
  void Prepare(const FxPayload& p) override {
    initialStatePosition.RememberIfForgotten(p);
    // Both ends are read once per Prepare, so an origin or target that moves later is not
    // followed. They are local positions written as the bound object's own, so the path meets them
    // when the parents share one space.
    if (GameObject* origin = p.OriginTransform.Get()) startPosition = origin->GetTransform().LocalPosition();
    if (GameObject* target = p.TargetTransform.Get()) finalPosition = target->GetTransform().LocalPosition();
  }
  void ExecuteClip(const FxPayload& p, double frame_time, double duration) override {
    if (GameObject* bound = p.Binding.Get()) bound->GetTransform().SetLocalPosition(PathAt(frame_time, duration));
  }
  void ResetState(const FxPayload& p) override { initialStatePosition.Restore(p); }

 protected:
  // The subclass changes the route here, while writing and resetting stay the same. The clamp
  // keeps the object between the two ends whatever the curve does.
  virtual Vector3 PathAt(double frame_time, double duration) const {
    return Vector3::LerpUnclamped(startPosition, finalPosition, Clamp01(Ease(E().EaseCurve, frame_time, duration)));
  }
  Vector3 startPosition;
  Vector3 finalPosition;

 private:
  RememberedTransformValue initialStatePosition{&engine::Transform::LocalPosition,
                                                &engine::Transform::SetLocalPosition};
};

class FxMoveTowardsWithCurveImpl : public FxMoveTowardsImpl {
 public:
  FxMoveTowardsWithCurveImpl(std::shared_ptr<const FxMoveTowardsWithCurveEffect> effect)
      : FxMoveTowardsImpl(effect), curved_(std::move(effect)) {}
  void Prepare(const FxPayload& p) override {
    // The base must read both ends first, as the control point is worked out from them: with x
    // from 0 to 100 and a ControlPointX of 0.25 it lies at 25. Its z is 0 whatever the ends' z.
    FxMoveTowardsImpl::Prepare(p);
    controlPosition = {engine::mathf::Lerp(startPosition.x, finalPosition.x, curved_->ControlPointX),
                       engine::mathf::Lerp(startPosition.y, finalPosition.y, curved_->ControlPointY), 0.0f};
  }

 protected:
  Vector3 PathAt(double frame_time, double duration) const override {
    const float t = static_cast<float>(frame_time / duration);
    // Two points run along the legs, start to control and control to final, by plain time, and the
    // eased time picks a point between them. With x at 0, 25 and 100 and t at 0.5 they are at 12.5
    // and 62.5, and an eased 0.5 gives 37.5.
    const Vector3 p = Vector3::Lerp(startPosition, controlPosition, t);
    const Vector3 q = Vector3::Lerp(controlPosition, finalPosition, t);
    return Vector3::LerpUnclamped(p, q, Clamp01(curved_->EaseCurve.Evaluate(t)));
  }

 private:
  std::shared_ptr<const FxMoveTowardsWithCurveEffect> curved_;
  Vector3 controlPosition;
};

// ---- Rotate ----

class FxRotateImpl : public ClipImpl<FxRotateEffect> {
 public:
  using ClipImpl::ClipImpl;
  void SetInitialState(const FxPayload& p) override { initialStateAngle.Remember(p); }
  void Prepare(const FxPayload& p) override {
    initialStateAngle.RememberIfForgotten(p);
    if (GameObject* bound = p.Binding.Get()) startAngle = bound->GetTransform().EulerAngles();
  }
  void ExecuteClip(const FxPayload& p, double frame_time, double duration) override {
    GameObject* bound = p.Binding.Get();
    if (!bound) return;
    // The end is a fixed rotation, not a turn to add. The axes are blended as plain numbers, so
    // from 350 to 10 the halfway angle is 180, not 0.
    const Vector3 end = E().EulerAngles;
    bound->GetTransform().SetLocalEulerAngles(
        {LerpUnclamped(startAngle.x, end.x, Clamp01(Ease(E().RotationCurveX, frame_time, duration))),
         LerpUnclamped(startAngle.y, end.y, Clamp01(Ease(E().RotationCurveY, frame_time, duration))),
         LerpUnclamped(startAngle.z, end.z, Clamp01(Ease(E().RotationCurveZ, frame_time, duration)))});
  }
  void ResetState(const FxPayload& p) override { initialStateAngle.Restore(p); }

 private:
  RememberedTransformValue initialStateAngle{&engine::Transform::LocalEulerAngles,
                                             &engine::Transform::SetLocalEulerAngles};
  Vector3 startAngle;
};

// ---- Scale ----

class FxScaleImpl : public ClipImpl<FxScaleEffect> {
 public:
  using ClipImpl::ClipImpl;
  void SetInitialState(const FxPayload& p) override { initialState.Remember(p); }
  void Prepare(const FxPayload& p) override {
    initialState.RememberIfForgotten(p);
    // A reverse play keeps the start scale of a new implementation, zero.
    if (p.Revert) return;
    if (GameObject* bound = p.Binding.Get()) bound->GetTransform().SetLocalScale(E().StartScale);
    startScale = E().StartScale;
  }
  void ExecuteClip(const FxPayload& p, double frame_time, double duration) override {
    GameObject* bound = p.Binding.Get();
    if (!bound) return;
    float x = Ease(E().EaseCurve, frame_time, duration);
    // From 0 to 1 a curve value of 1.2 shows a scale of 1.2 unless Clamp is set, so an unclamped
    // curve can bounce past the end.
    if (E().Clamp) x = Clamp01(x);
    bound->GetTransform().SetLocalScale(Vector3::LerpUnclamped(startScale, E().FinalScale, x));
  }
  void ResetState(const FxPayload& p) override { initialState.Restore(p); }

 private:
  RememberedTransformValue initialState{&engine::Transform::LocalScale, &engine::Transform::SetLocalScale};
  Vector3 startScale;
};

// ---- Shine ----

class FxShineImpl : public ClipImpl<FxShineEffect> {
 public:
  using ClipImpl::ClipImpl;
  void SetInitialState(const FxPayload& p) override { Remember(p); }
  void Prepare(const FxPayload& p) override {
    GameObject* bound = p.Binding.Get();
    ui::RectTransform* bound_rect = RectOf(bound);
    if (!bound || !bound_rect) return;
    if (!Remembered(_parentInitialStateAlpha)) Remember(p);
    _parentCanvasGroup = GetOrAddGroup(*bound);
    if (!_rect.Get()) {
      GameObject* flash = bound->GetWorld().Instantiate(E().RectPrefab, bound);
      _rect = RectOf(flash);
      if (!_rect.Get()) {
        bound->GetWorld().DestroyImmediate(flash);
        return;
      }
      if (auto* graphic = flash->GetComponent<ui::Graphic>()) graphic->SetColor(E().RectColor);
    }
    _parentCanvasGroup->SetAlpha(p.Revert ? 1.0f : 0.0f);
    _maskWasAdded = false;
    ui::RectTransform& rect = *_rect.Get();
    rect.SetAnchors(Vector2::Zero(), Vector2::Zero());
    rect.SetPivot(Vector2::Zero());
    rect.SetAnchoredPosition(Vector2::Zero());
    rect.SetSizeDelta(bound_rect->Size());
    // A mask is added just to an image that has none, and the flag records it so that ResetState
    // does not remove a mask the object came with.
    if (bound->GetComponent<ui::Image>() && !bound->GetComponent<ui::Mask>()) {
      bound->AddComponent<ui::Mask>();
      _maskWasAdded = true;
    }
    _rectCanvasGroup = GetOrAddGroup(rect.GetGameObject());
    _rectCanvasGroup->SetAlpha(1.0f);
  }
  void ExecuteClip(const FxPayload&, double frame_time, double duration) override {
    const float x = Ease(E().EaseCurve, frame_time, duration);
    // The two fade against each other: at a curve value of 0.25 the flash is at 0.75 and the
    // object at 0.25.
    if (ui::CanvasGroup* flash = _rectCanvasGroup.Get()) flash->SetAlpha(LerpUnclamped(1.0f, 0.0f, x));
    if (ui::CanvasGroup* parent = _parentCanvasGroup.Get()) parent->SetAlpha(LerpUnclamped(0.0f, 1.0f, x));
  }
  void ResetState(const FxPayload& p) override {
    GameObject* bound = p.Binding.Get();
    if (ui::RectTransform* rect = _rect.Get()) rect->GetWorld().DestroyImmediate(&rect->GetGameObject());
    _rect.Reset();
    if (_maskWasAdded && bound) bound->GetWorld().DestroyImmediate(bound->GetComponent<ui::Mask>());
    _maskWasAdded = false;
    RestoreOpacity(p, _parentInitialStateAlpha);
  }

 private:
  void Remember(const FxPayload& p) {
    if (ui::CanvasGroup* group = GroupOf(p.Binding.Get())) _parentInitialStateAlpha = group->Alpha();
  }
  engine::Weak<ui::CanvasGroup> _parentCanvasGroup;
  float _parentInitialStateAlpha = kNaN;
  engine::Weak<ui::RectTransform> _rect;
  engine::Weak<ui::CanvasGroup> _rectCanvasGroup;
  bool _maskWasAdded = false;
};

// ---- Size ----

class FxSizeImpl : public ClipImpl<FxSizeEffect> {
 public:
  using ClipImpl::ClipImpl;
  void SetInitialState(const FxPayload& p) override {
    _rect = RectOf(p.Binding.Get());
    Remember();
  }
  void Prepare(const FxPayload&) override {
    // Relative sizes are made from initialState, so it has to be remembered before StartSize is
    // asked for.
    if (!Remembered(initialState)) Remember();
    SetSize(StartSize());
  }
  void ExecuteClip(const FxPayload&, double frame_time, double duration) override {
    const float x = Ease(E().EaseCurve, frame_time, duration);
    const Vector2 start = StartSize();
    const Vector2 final_size = FinalSize();
    SetSize({engine::mathf::Lerp(start.x, final_size.x, x), engine::mathf::Lerp(start.y, final_size.y, x)});
  }
  // Ignores Revert: a reverse play also ends at the final size.
  void Complete(const FxPayload&) override { SetSize(FinalSize()); }
  void ResetState(const FxPayload&) override {
    if (!Remembered(initialState)) return;
    SetSize(initialState);
    initialState = kForgotten2;
  }

 private:
  void Remember() {
    if (ui::RectTransform* rect = _rect.Get()) initialState = rect->Size();
  }
  // With a factor of 0.5 and a remembered width of 200 the result is 100; with AbsoluteValues set
  // it is 0.5 itself.
  Vector2 Scaled(float width, float height) const {
    return E().AbsoluteValues ? Vector2{width, height} : Vector2{width * initialState.x, height * initialState.y};
  }
  Vector2 StartSize() const { return Scaled(E().StartWidth, E().StartHeight); }
  Vector2 FinalSize() const { return Scaled(E().FinalWidth, E().FinalHeight); }
  // Never writes a size made of a forgotten one.
  void SetSize(Vector2 size) {
    ui::RectTransform* rect = _rect.Get();
    // A relative size made from a forgotten one is infinity, or NaN where the factor is 0, and the
    // finite test stops both.
    if (!rect || !std::isfinite(size.x) || !std::isfinite(size.y)) return;
    // ResetState goes through here too, so an axis the effect does not affect is not written back
    // either.
    if (E().AffectWidth) rect->SetSizeWithCurrentAnchors(ui::Axis::kHorizontal, size.x);
    if (E().AffectHeight) rect->SetSizeWithCurrentAnchors(ui::Axis::kVertical, size.y);
  }
  engine::Weak<ui::RectTransform> _rect;
  Vector2 initialState = kForgotten2;
};

// ---- Slide and wheel: a local position from a start to a final point ----

template <typename Effect>
class SlideLikeImpl : public ClipImpl<Effect> {
 public:
  using ClipImpl<Effect>::ClipImpl;
  void ResetState(const FxPayload& p) override {
    GameObject* bound = p.Binding.Get();
    if (!bound || !Remembered(initialStatePosition)) return;
    SetLocalXY(*bound, initialStatePosition);
    initialStatePosition = kForgotten2;
  }

 protected:
  void Remember(const FxPayload& p) {
    if (GameObject* bound = p.Binding.Get()) initialStatePosition = LocalXY(*bound);
  }
  // Blends between the two points without a clamp; a caller that must not pass the end clamps x
  // first, as the wheel does and the slide does not.
  void Show(const FxPayload& p, float x) {
    if (GameObject* bound = p.Binding.Get())
      SetLocalXY(*bound, Vector2::LerpUnclamped(startPosition, finalPosition, x));
  }
  Vector2 initialStatePosition = kForgotten2;
  Vector2 startPosition;
  Vector2 finalPosition;
};

class FxSlideImpl : public SlideLikeImpl<FxSlideEffect> {
 public:
  using SlideLikeImpl::SlideLikeImpl;
  void SetInitialState(const FxPayload& p) override { Remember(p); }
  void Prepare(const FxPayload& p) override {
    GameObject* bound = p.Binding.Get();
    if (!bound) return;
    if (!Remembered(initialStatePosition)) Remember(p);
    const engine::Screen& screen = bound->GetWorld().GetScreen();
    const float w = static_cast<float>(screen.Width());
    const float h = static_cast<float>(screen.Height());
    finalPosition = LocalXY(*bound);
    switch (E().Mode) {
      case BasicSlideMode::TopToBottom:
        // Two screens away: at a height of 1080 the object starts at y 2160, with x unchanged.
        startPosition = {finalPosition.x, 2.0f * h};
        break;
      case BasicSlideMode::BottomToTop:
        startPosition = {finalPosition.x, -2.0f * h};
        break;
      case BasicSlideMode::LeftToRight:
        startPosition = {-2.0f * w, finalPosition.y};
        break;
      case BasicSlideMode::RightToLeft:
        startPosition = {2.0f * w, finalPosition.y};
        break;
    }
    // Moved at once, so the object does not wait at its final place for the first clip.
    SetLocalXY(*bound, startPosition);
  }
  void ExecuteClip(const FxPayload& p, double frame_time, double duration) override {
    Show(p, Ease(E().EaseCurve, frame_time, duration));
  }
};

class FxWheelImpl : public SlideLikeImpl<FxWheelEffect> {
 public:
  using SlideLikeImpl::SlideLikeImpl;
  void SetInitialState(const FxPayload& p) override {
    Remember(p);
    // Hidden until Prepare shows it, so a forward play with a delay does not show the object at
    // rest first. A reverse play leaves the object's active state as it is.
    if (GameObject* bound = p.Binding.Get(); bound && !p.Revert) bound->SetActive(false);
  }
  void Prepare(const FxPayload& p) override {
    GameObject* bound = p.Binding.Get();
    ui::RectTransform* rect = RectOf(bound);
    if (!bound || !rect) return;
    // A later cycle of a loop: its reset gave the position back.
    if (!Remembered(initialStatePosition)) Remember(p);
    const Vector2 size = rect->Size();
    Vector2 offset;
    switch (E().Mode) {
      case FxWheelEffect::Direction::TopToBottom:
        offset = {0.0f, -size.y};
        break;
      case FxWheelEffect::Direction::BottomToTop:
        offset = {0.0f, size.y};
        break;
      case FxWheelEffect::Direction::LeftToRight:
        offset = {size.x, 0.0f};
        break;
      case FxWheelEffect::Direction::RightToLeft:
        offset = {-size.x, 0.0f};
        break;
    }
    // The start lies one object size back against the direction: for TopToBottom and a height of
    // 100 the offset is -100, so the object starts 100 above its place and comes down.
    startPosition = initialStatePosition - offset;
    finalPosition = initialStatePosition;
    SetLocalXY(*bound, startPosition);
    // Shown after it has been placed, so it does not appear at its final place first.
    bound->SetActive(true);
  }
  void ExecuteClip(const FxPayload& p, double frame_time, double duration) override {
    Show(p, Clamp01(Ease(E().EaseCurve, frame_time, duration)));
  }
};

}  // namespace

// clang-format off
std::unique_ptr<IFxImplementation> FxActiveEffect::GetImplementation() const { return std::make_unique<FxActiveImpl>(active); }
std::unique_ptr<IFxImplementation> FxAlphaEffect::GetImplementation() const { return std::make_unique<FxAlphaImpl>(Self(*this)); }
std::unique_ptr<IFxImplementation> FxBoxRevealEffect::GetImplementation() const { return std::make_unique<FxBoxRevealImpl>(Self(*this)); }
std::unique_ptr<IFxImplementation> FxColorEffect::GetImplementation() const { return std::make_unique<FxColorImpl>(Self(*this)); }
// Has no settings to read, so no description is handed over.
std::unique_ptr<IFxImplementation> FxEventStartEffect::GetImplementation() const { return std::make_unique<FxEventStartImpl>(); }
std::unique_ptr<IFxImplementation> FxMoveEffect::GetImplementation() const { return std::make_unique<FxMoveImpl>(Self(*this)); }
std::unique_ptr<IFxImplementation> FxMoveTowardsEffect::GetImplementation() const { return std::make_unique<FxMoveTowardsImpl>(Self(*this)); }
std::unique_ptr<IFxImplementation> FxMoveTowardsWithCurveEffect::GetImplementation() const { return std::make_unique<FxMoveTowardsWithCurveImpl>(Self(*this)); }
std::unique_ptr<IFxImplementation> FxRotateEffect::GetImplementation() const { return std::make_unique<FxRotateImpl>(Self(*this)); }
std::unique_ptr<IFxImplementation> FxScaleEffect::GetImplementation() const { return std::make_unique<FxScaleImpl>(Self(*this)); }
std::unique_ptr<IFxImplementation> FxShineEffect::GetImplementation() const { return std::make_unique<FxShineImpl>(Self(*this)); }
std::unique_ptr<IFxImplementation> FxSizeEffect::GetImplementation() const { return std::make_unique<FxSizeImpl>(Self(*this)); }
std::unique_ptr<IFxImplementation> FxSlideEffect::GetImplementation() const { return std::make_unique<FxSlideImpl>(Self(*this)); }
std::unique_ptr<IFxImplementation> FxWheelEffect::GetImplementation() const { return std::make_unique<FxWheelImpl>(Self(*this)); }

std::string FxActiveEffect::MissingParts(const FxPayload& p) const { return Needs(p).Bound().Text(); }
std::string FxAlphaEffect::MissingParts(const FxPayload& p) const { return Needs(p).Bound().Curve(EaseCurve, "an easing curve").Text(); }
std::string FxBoxRevealEffect::MissingParts(const FxPayload& p) const {
  return Needs(p).BoundWith<ui::RectTransform>("a rectangle on the bound object").Template(RectPrefab, "the box template").Curve(EaseCurve, "an easing curve").Text();
}
// Asks for no curve, as the colour comes straight from the gradient.
std::string FxColorEffect::MissingParts(const FxPayload& p) const { return Needs(p).BoundWith<ui::Graphic>("a graphic on the bound object").Text(); }
std::string FxMoveEffect::MissingParts(const FxPayload& p) const {
  return Needs(p).BoundWith<ui::RectTransform>("a rectangle on the bound object").Curve(EaseCurve, "an easing curve").Text();
}
// Origin and target are reported apart, so a payload that lacks both gets "an origin, a target".
std::string FxMoveTowardsEffect::MissingParts(const FxPayload& p) const { return Needs(p).Bound().OriginAndTarget().Curve(EaseCurve, "an easing curve").Text(); }
std::string FxRotateEffect::MissingParts(const FxPayload& p) const {
  // One empty curve out of the three is enough to be reported, as the clip reads all of them in
  // each call.
  return Needs(p).Bound().Curve(RotationCurveX, "an x curve").Curve(RotationCurveY, "a y curve").Curve(RotationCurveZ, "a z curve").Text();
}
std::string FxScaleEffect::MissingParts(const FxPayload& p) const { return Needs(p).Bound().Curve(EaseCurve, "an easing curve").Text(); }
std::string FxShineEffect::MissingParts(const FxPayload& p) const {
  return Needs(p).BoundWith<ui::RectTransform>("a rectangle on the bound object").Template(RectPrefab, "the flash template").Curve(EaseCurve, "an easing curve").Text();
}
std::string FxSizeEffect::MissingParts(const FxPayload& p) const {
  return Needs(p).BoundWith<ui::RectTransform>("a rectangle on the bound object").Curve(EaseCurve, "an easing curve").Text();
}
std::string FxSlideEffect::MissingParts(const FxPayload& p) const { return Needs(p).Bound().Curve(EaseCurve, "an easing curve").Text(); }
std::string FxWheelEffect::MissingParts(const FxPayload& p) const {
  return Needs(p).BoundWith<ui::RectTransform>("a rectangle on the bound object").Curve(EaseCurve, "an easing curve").Text();
}
// clang-format on

}  // namespace framework::effects
