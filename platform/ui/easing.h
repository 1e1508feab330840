#pragma once

// Easing curves of the tweening library: each maps a tween's normalised time
// t in [0, 1] to its progress, 0 at t = 0 and 1 at t = 1; the back, elastic
// and bounce families may leave [0, 1] between the ends. The "in" curves
// start slowly, the "out" curves end slowly, the "in-out" ones do both.
// Pure functions, thread-safe.

#include <cstdint>
#include <functional>

namespace ui {

// clang-format off
enum class Ease : uint8_t {
  kLinear,
  kInSine, kOutSine, kInOutSine,
  kInQuad, kOutQuad, kInOutQuad,
  kInCubic, kOutCubic, kInOutCubic,
  kInQuart, kOutQuart, kInOutQuart,
  kInExpo, kOutExpo, kInOutExpo,
  kInCirc, kOutCirc, kInOutCirc,
  kInBack, kOutBack, kInOutBack,
  kInElastic, kOutElastic, kInOutElastic,
  kInBounce, kOutBounce, kInOutBounce,
};
// clang-format on

// The easing of every tween that sets none (a world may choose another, see
// TweenManager::SetDefaultEase). Why out-quad: a gentle stop that reads as
// natural for interface moves and fades without overshooting.
inline constexpr Ease kDefaultEase = Ease::kOutQuad;
// How far the back curves pull past their ends; 1.70158 gives a 10 % dip.
inline constexpr float kDefaultOvershoot = 1.70158f;

// A caller's own curve over normalised time.
using EaseFunction = std::function<float(float t)>;

// Progress of `ease` at normalised time `t` (clamped to [0, 1]); exactly 0
// at 0 and 1 at 1. `overshoot` shapes the back curves and is the amplitude
// of the elastic ones (at least 1); other curves ignore it.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

// The curve's name as written in view data ("OutCubic"), and back; false
// when the name is unknown (`ease` is then untouched).
const char* EaseName(Ease ease);
bool ParseEase(const char* name, Ease& ease);

}  // namespace ui
