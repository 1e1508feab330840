/*
 * Turns a playback time into property writes. Start and Play set the tween going, Update advances
 * the time, and Apply evaluates each curve at the resulting fraction and hands the value to the
 * curve's setter or to Write, which picks the property by type. Reset goes straight to Apply, so
 * its values show without waiting for a frame.
 */
#include "match/front_end/presentation/simple_tween.h"

#include "platform/engine/game_object.h"
#include "platform/engine/renderer.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace front_end {
namespace {

using Type = SimpleTween::Curve::Type;

// Channel 0 to 3: red, green, blue, alpha.
engine::Color WithChannel(engine::Color c, int channel, float v) {
  float* channels[] = {&c.r, &c.g, &c.b, &c.a};
  *channels[channel] = v;
  return c;
}

template <typename G>
void SetGraphicChannel(engine::GameObject& target, int channel, float v) {
  if (G* g = target.GetComponent<G>()) g->SetColor(WithChannel(g->Color(), channel, v));
}

// Axis 0 to 2: x, y, z.
engine::Vector3 WithAxis(engine::Vector3 v, int axis, float value) {
  float* axes[] = {&v.x, &v.y, &v.z};
  *axes[axis] = value;
  return v;
}

// Relies on the enumerators of a group being consecutive and in channel or axis order: ImageColorB
// - ImageColorR = 8 - 6 = 2, which is blue. Reordering Type would write the wrong component.
int Offset(Type type, Type first) { return static_cast<int>(type) - static_cast<int>(first); }

void Write(engine::GameObject& target, Type type, float v) {
  engine::Transform& t = target.GetTransform();
  switch (type) {
    case Type::LocalScaleX:
    case Type::LocalScaleY:
    case Type::LocalScaleZ:
      return t.SetLocalScale(WithAxis(t.LocalScale(), Offset(type, Type::LocalScaleX), v));
    case Type::LocalPositionX:
    case Type::LocalPositionY:
    case Type::LocalPositionZ:
      return t.SetLocalPosition(WithAxis(t.LocalPosition(), Offset(type, Type::LocalPositionX), v));
    case Type::ImageColorR:
    case Type::ImageColorG:
    case Type::ImageColorB:
    case Type::ImageColorA:
      return SetGraphicChannel<ui::Image>(target, Offset(type, Type::ImageColorR), v);
    case Type::TextColorR:
    case Type::TextColorG:
    case Type::TextColorB:
    case Type::TextColorA:
      return SetGraphicChannel<ui::Text>(target, Offset(type, Type::TextColorR), v);
    case Type::CanvasGroupAlpha:
      if (ui::CanvasGroup* group = target.GetComponent<ui::CanvasGroup>()) group->SetAlpha(v);
      return;
    case Type::MaterialColorA: {
      // The shared material is changed in place, so other renderers using the same one fade with
      // it.
      const engine::MeshRenderer* renderer = target.GetComponent<engine::MeshRenderer>();
      engine::MaterialPtr material = renderer ? renderer->SharedMaterial() : nullptr;
      if (material && material->HasProperty("_Color")) {
        material->SetColor("_Color", WithChannel(material->GetColor("_Color"), 3, v));
      }
      return;
    }
  }
}

}  // namespace

void SimpleTween::Play() {
  playing = true;
  time = 0.0f;
}

void SimpleTween::Reset(float current) {
  playing = false;
  time = duration * current;
  Apply(current);
}

void SimpleTween::Start() {
  if (autoPlay) Play();
}

void SimpleTween::Update() {
  if (!playing) return;
  time += GetWorld().GetTime().DeltaTime();
  // A time exactly equal to the duration still counts as playing, and the next frame with a
  // positive delta ends it. Clamping makes the last write land on fraction 1, and the deferred
  // Destroy leaves this object alive for the Apply below.
  if (time > duration) {
    playing = false;
    time = duration;
    if (autoDestroy) GetWorld().Destroy(&GetGameObject());
  }
  // A zero duration shows the end values at once instead of dividing by zero.
  Apply(duration > 0.0f ? time / duration : 1.0f);
}

void SimpleTween::Apply(float t) {
  for (const Curve& c : curves) {
    engine::GameObject* target = c.target.Get();
    if (!target) continue;
    const float v = c.curve.Evaluate(t);
    if (c.updateValue) {
      c.updateValue(v);
    } else {
      Write(*target, c.type, v);
    }
  }
}

}  // namespace front_end
