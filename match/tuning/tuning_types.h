#pragma once

// Value types of the tuning store: the engine's float vectors it stores and
// the enumerations it keeps by their numeric value. The numeric values are part
// of the stored format: do not renumber.

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/engine/vector.h"

namespace tuning {

// The engine's vectors. A Vector2 is stored as key + "_x" and key + "_y", a
// Vector3 also as key + "_z".
using Vector2 = engine::Vector2;
using Vector3 = engine::Vector3;

enum class NewInputPresets : int32_t { ModeA = 0, ModeB = 1, ModeC = 2, ModeD = 3 };

enum class DashInputType : int32_t { Swipe = 0, Touch = 1 };

enum class DashSwipeMultiplierType : int32_t { Length = 0, Duration = 1 };

enum class InputDType : int32_t { Version1 = 0, Version2 = 1 };

enum class BotDifficulty : int32_t {
  None = 0,
  Onboarding = 1,
  VeryEasy = 2,
  Easy = 3,
  NormalLow = 4,
  NormalHigh = 5,
  HardLow = 6,
  HardHigh = 7,
  VeryHardLow = 8,
  VeryHardHigh = 9,
};

// The kind of a stored value, as the catalogue and the debug panel see it.
enum class ValueType { kBool, kInt, kFloat, kString, kVector2, kVector3, kEnum };

template <typename T>
constexpr ValueType ValueTypeOf() {
  if constexpr (std::is_same_v<T, bool>)
    return ValueType::kBool;
  else if constexpr (std::is_same_v<T, int32_t>)
    return ValueType::kInt;
  else if constexpr (std::is_same_v<T, float>)
    return ValueType::kFloat;
  else if constexpr (std::is_same_v<T, std::string>)
    return ValueType::kString;
  else if constexpr (std::is_same_v<T, Vector2>)
    return ValueType::kVector2;
  else if constexpr (std::is_same_v<T, Vector3>)
    return ValueType::kVector3;
  else {
    static_assert(std::is_enum_v<T>, "not a stored tuning type");
    return ValueType::kEnum;
  }
}

}  // namespace tuning
