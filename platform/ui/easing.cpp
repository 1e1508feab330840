/*
 * Computes the easing curves and converts between curves and their names. Evaluate settles the
 * ends first and then picks a formula for times strictly between 0 and 1. Out curves are in curves
 * mirrored through the centre, 1 - f(1 - t), and in-out curves join two half-size copies at 0.5.
 * Names live in a table indexed by the enum's values, shared by EaseName and ParseEase.
 */
#include "platform/ui/easing.h"

#include <cmath>
#include <cstring>
#include <iterator>

namespace ui {
namespace {

constexpr float kPi = 3.14159265358979f;
// Period of the elastic curves as a share of the tween.
constexpr float kElasticPeriod = 0.3f;

float OutBounce(float t) {
  // Four parabolic hops of shrinking height; 7.5625 = (2.75)^2 makes each
  // hop land exactly on 1.
  constexpr float k = 7.5625f;
  if (t < 1.0f / 2.75f) return k * t * t;
  if (t < 2.0f / 2.75f) {
    // Later hops shift t so that 0 is the top or bottom of the parabola at the middle of the hop.
    // Here the edges lie 0.5 / 2.75 away, which adds 7.5625 * 0.0331 = 0.25 to the 0.75 floor and
    // gives 1; the next two floors follow the same sum.
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

float InElastic(float t, float amplitude) {
  // An amplitude below 1 would put 1 / a outside the domain of asin and give NaN.
  const float a = amplitude < 1.0f ? 1.0f : amplitude;
  // The phase shift makes the curve reach 1 at t = 1: there the sine is -1 / a, and multiplying by
  // -a gives 1.
  const float s = kElasticPeriod / (2.0f * kPi) * std::asin(1.0f / a);
  t -= 1.0f;
  return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / kElasticPeriod));
}

// Must stay in the order of the Ease enum, as both lookups use the position as the enum value. The
// assertion below checks the count, not the order.
const char* const kNames[] = {
    "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InExpo",
    "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",      "InOutCirc", "InBack",     "OutBack",
    "InOutBack", "InElastic", "OutElastic", "InOutElastic", "InBounce",  "OutBounce",  "InOutBounce",
};
static_assert(std::size(kNames) == static_cast<size_t>(Ease::kInOutBounce) + 1);

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  if (!(t > 0.0f)) return 0.0f;  // also NaN
  // Returning the ends here makes them exact for curves whose formula misses them: in-expo would
  // give 2^-10, about 0.001, at t = 0.
  if (t >= 1.0f) return 1.0f;
  const float s = overshoot;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::kOutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::kInOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::kInQuad:
      return t * t;
    case Ease::kOutQuad:
      return t * (2.0f - t);
    case Ease::kInOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::kInCubic:
      return t * t * t;
    case Ease::kOutCubic: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::kInOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      const float u = 1.0f - t;
      return 1.0f - 4.0f * u * u * u;
    }
    case Ease::kInQuart:
      return t * t * t * t;
    case Ease::kOutQuart: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u * u;
    }
    case Ease::kInOutQuart: {
      if (t < 0.5f) return 8.0f * t * t * t * t;
      const float u = 1.0f - t;
      return 1.0f - 8.0f * u * u * u * u;
    }
    case Ease::kInExpo:
      return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::kOutExpo:
      return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::kInOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::kInCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::kOutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::kInOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
    case Ease::kInBack:
      // Negative while t is below s / (s + 1), about 0.63 with the default overshoot.
      return t * t * ((s + 1.0f) * t - s);
    case Ease::kOutBack: {
      const float u = t - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::kInOutBack: {
      const float s2 = s * 1.525f;
      if (t < 0.5f) {
        // u runs from 0 to 1 in this half and from -1 to 0 in the other. Both halves give 0.5
        // where they meet, whatever the overshoot.
        const float u = 2.0f * t;
        return u * u * ((s2 + 1.0f) * u - s2) / 2.0f;
      }
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) / 2.0f;
    }
    case Ease::kInElastic:
      return InElastic(t, s);
    case Ease::kOutElastic:
      return 1.0f - InElastic(1.0f - t, s);
    case Ease::kInOutElastic:
      return t < 0.5f ? InElastic(2.0f * t, s) / 2.0f : 1.0f - InElastic(2.0f - 2.0f * t, s) / 2.0f;
    case Ease::kInBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::kOutBounce:
      return OutBounce(t);
    case Ease::kInOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached for a value outside the enum, which then behaves as linear.
  return t;
}

const char* EaseName(Ease ease) {
  const auto i = static_cast<size_t>(ease);
  // A value outside the table is named "Linear", matching how Evaluate treats it.
  return i < std::size(kNames) ? kNames[i] : "Linear";
}

// Compares the whole name with case, so "outcubic" is not found. `name` must not be null, since
// strcmp reads it.
bool ParseEase(const char* name, Ease& ease) {
  for (size_t i = 0; i < std::size(kNames); ++i) {
    if (std::strcmp(kNames[i], name) == 0) {
      ease = static_cast<Ease>(i);
      return true;
    }
  }
  return false;
}

}  // namespace ui
