/*
 * Builds ready-made tweens for transforms, rectangles, widgets and materials out of a getter, a
 * setter and an end value. Most go through On, which sets the component as the kill target and
 * links the tween to its game object. The lambdas hold plain references to the component, so that
 * link is what ends the tween once the object is gone. Rotation and punch need other cores but set
 * the same target and link, while materials belong to no object and are held by shared pointer
 * instead.
 */
#include "platform/ui/tween_shortcuts.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace ui {
namespace {

// T is named at the call sites because it cannot be deduced from a lambda passed as a
// std::function. The target is a bare address used for lookup, whereas the link ties the tween's
// life to the object.
template <typename T>
Tween On(engine::GameObject& object, const void* target, std::function<T()> getter, std::function<void(T)> setter,
         T end, float duration) {
  return TweenTo<T>(object.GetWorld(), std::move(getter), std::move(setter), end, duration)
      .SetTarget(target)
      .SetLink(object);
}

}  // namespace

Tween TweenPosition(engine::Transform& t, engine::Vector3 end, float duration) {
  return On<engine::Vector3>(
      t.GetGameObject(), &t, [&t] { return t.Position(); }, [&t](engine::Vector3 v) { t.SetPosition(v); }, end,
      duration);
}

Tween TweenLocalPosition(engine::Transform& t, engine::Vector3 end, float duration) {
  return On<engine::Vector3>(
      t.GetGameObject(), &t, [&t] { return t.LocalPosition(); }, [&t](engine::Vector3 v) { t.SetLocalPosition(v); },
      end, duration);
}

// Uniform scale: the same end value on all three axes, run as one vector tween.
Tween TweenScale(engine::Transform& t, float end, float duration) {
  return TweenScale(t, engine::Vector3{end, end, end}, duration);
}

Tween TweenScale(engine::Transform& t, engine::Vector3 end, float duration) {
  return On<engine::Vector3>(
      t.GetGameObject(), &t, [&t] { return t.LocalScale(); }, [&t](engine::Vector3 v) { t.SetLocalScale(v); }, end,
      duration);
}

Tween TweenScaleX(engine::Transform& t, float end, float duration) {
  return On<float>(
      t.GetGameObject(), &t, [&t] { return t.LocalScale().x; },
      [&t](float x) {
        // The whole scale is read again at each write, so y and z keep what others set meanwhile
        // and an x and a y tween can run side by side.
        engine::Vector3 s = t.LocalScale();
        s.x = x;
        t.SetLocalScale(s);
      },
      end, duration);
}

Tween TweenScaleY(engine::Transform& t, float end, float duration) {
  return On<float>(
      t.GetGameObject(), &t, [&t] { return t.LocalScale().y; },
      [&t](float y) {
        // Changes y alone, on the scale as it is at this moment.
        engine::Vector3 s = t.LocalScale();
        s.y = y;
        t.SetLocalScale(s);
      },
      end, duration);
}

Tween TweenLocalRotation(engine::Transform& t, engine::Vector3 end, float duration, RotateMode mode) {
  // Angles are tweened as numbers and written as Euler angles, so a turn
  // beyond 360 degrees really turns.
  auto core = std::make_shared<detail::ValueCore<engine::Vector3>>(
      t.GetGameObject().GetWorld(), [&t] { return t.LocalEulerAngles(); },
      [&t](engine::Vector3 v) { t.SetLocalEulerAngles(v); }, end);
  // The adjuster turns the target into the nearest equivalent angle from the start. From 350 to 10
  // the difference is +20, so the end becomes 370 and the turn passes through 360 instead of going
  // back through 180.
  if (mode == RotateMode::kFast) {
    core->SetEndAdjuster([](engine::Vector3 start, engine::Vector3 target) {
      return engine::Vector3{start.x + engine::mathf::DeltaAngle(start.x, target.x),
                             start.y + engine::mathf::DeltaAngle(start.y, target.y),
                             start.z + engine::mathf::DeltaAngle(start.z, target.z)};
    });
  } else {
    // The target is kept as given, so a start of 0 and an end of -360 make one full backward turn,
    // which the shortest way would reduce to nothing.
    core->SetEndAdjuster([](engine::Vector3, engine::Vector3 target) { return target; });
  }
  // The core is built by hand here to reach SetEndAdjuster, so its length has to be set directly
  // as well.
  core->duration = duration;
  return MakeTween(std::move(core)).SetTarget(&t).SetLink(t.GetGameObject());
}

// The punch is an offset around the current scale, not an end value; the scale swings and settles
// where it started.
Tween PunchScale(engine::Transform& t, engine::Vector3 punch, float duration, int vibrato, float elasticity) {
  return TweenPunch(
             t.GetGameObject().GetWorld(), [&t] { return t.LocalScale(); },
             [&t](engine::Vector3 v) { t.SetLocalScale(v); }, punch, duration, vibrato, elasticity)
      .SetTarget(&t)
      .SetLink(t.GetGameObject());
}

Tween TweenAnchoredPosition(RectTransform& r, engine::Vector2 end, float duration) {
  return On<engine::Vector2>(
      r.GetGameObject(), &r, [&r] { return r.AnchoredPosition(); },
      [&r](engine::Vector2 v) { r.SetAnchoredPosition(v); }, end, duration);
}

Tween TweenAnchoredPositionX(RectTransform& r, float end, float duration) {
  return On<float>(
      r.GetGameObject(), &r, [&r] { return r.AnchoredPosition().x; },
      [&r](float x) {
        // y is taken from the rectangle at each write, so a separate y tween or a layout change is
        // not overwritten.
        r.SetAnchoredPosition({x, r.AnchoredPosition().y});
      },
      end, duration);
}

Tween TweenAnchoredPositionY(RectTransform& r, float end, float duration) {
  return On<float>(
      r.GetGameObject(), &r, [&r] { return r.AnchoredPosition().y; },
      [&r](float y) {
        // The same for x, which stays as it is at the moment of writing.
        r.SetAnchoredPosition({r.AnchoredPosition().x, y});
      },
      end, duration);
}

Tween TweenSizeDelta(RectTransform& r, engine::Vector2 end, float duration) {
  return On<engine::Vector2>(
      r.GetGameObject(), &r, [&r] { return r.SizeDelta(); }, [&r](engine::Vector2 v) { r.SetSizeDelta(v); }, end,
      duration);
}

// Animates all four channels together, alpha included, so a TweenAlpha on the same graphic at the
// same time would compete for that channel.
Tween TweenColor(Graphic& g, engine::Color end, float duration) {
  return On<engine::Color>(
      g.GetGameObject(), &g, [&g] { return g.Color(); }, [&g](engine::Color c) { g.SetColor(c); }, end, duration);
}

// Writes alpha into the colour of the moment, so red, green and blue may change while it runs.
Tween TweenAlpha(Graphic& g, float end, float duration) {
  return On<float>(
      g.GetGameObject(), &g, [&g] { return g.Color().a; }, [&g](float a) { g.SetColor(g.Color().WithAlpha(a)); }, end,
      duration);
}

// Uses the group's own alpha and leaves the colours of the graphics under it alone.
Tween TweenAlpha(CanvasGroup& group, float end, float duration) {
  return On<float>(
      group.GetGameObject(), &group, [&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); }, end,
      duration);
}

// Width and height travel as one vector, so they share one easing and one Kill on the element
// stops both.
Tween TweenPreferredSize(LayoutElement& e, engine::Vector2 end, float duration) {
  return On<engine::Vector2>(
      e.GetGameObject(), &e,
      [&e] {
        return engine::Vector2{e.PreferredWidth(), e.PreferredHeight()};
      },
      [&e](engine::Vector2 v) {
        e.SetPreferredWidth(v.x);
        e.SetPreferredHeight(v.y);
      },
      end, duration);
}

// Has no game object to link to: it ends by finishing or by being killed through the material. A
// null material reads as 0 and ignores writes, and the tween still runs its full time.
Tween TweenMaterialFloat(engine::World& world, MaterialPtr material, std::string key, float end, float duration) {
  // Used as the target address. Both lambdas hold a copy of the shared pointer, so the address
  // stays valid as long as they exist.
  Material* raw = material.get();
  return TweenTo<float>(
             world, [material, key] { return material ? material->GetFloat(key) : 0.0f; },
             [material, key](float v) {
               if (material) material->SetFloat(key, v);
             },
             end, duration)
      .SetTarget(raw);
}

}  // namespace ui
