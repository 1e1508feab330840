#pragma once

// Small stateless helpers for sequences, random choice, dates and fixed-point
// numbers. The random helpers take the generator as a callable, so the caller
// decides which generator (the engine's, or a seeded one in tests) draws.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace core {

// A sequence of exactly that one item.
template <typename T>
std::vector<T> ToEnumerable(T item) {
  std::vector<T> items;
  items.push_back(std::move(item));
  return items;
}

// Removes and returns the first element that satisfies `predicate`; nullopt
// (the list unchanged) when none does.
template <typename T, typename Predicate>
std::optional<T> GetAndRemove(std::vector<T>& list, Predicate&& predicate) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (predicate(*it)) {
      T found = std::move(*it);
      list.erase(it);
      return found;
    }
  }
  return std::nullopt;
}

// One element: that element, without drawing; otherwise the element at
// draw_index(count), which must answer 0 .. count - 1. Throws std::out_of_range
// "List needs at least one entry to call Random()" for an empty list.
template <typename T, typename DrawIndex>
const T& Random(const std::vector<T>& list, DrawIndex&& draw_index) {
  if (list.empty()) throw std::out_of_range("List needs at least one entry to call Random()");
  if (list.size() == 1) return list.front();
  const auto index = static_cast<size_t>(draw_index(static_cast<int32_t>(list.size())));
  return list.at(index);
}

// T{} for an empty list, else Random(list).
template <typename T, typename DrawIndex>
T RandomOrDefault(const std::vector<T>& list, DrawIndex&& draw_index) {
  return list.empty() ? T{} : Random(list, std::forward<DrawIndex>(draw_index));
}

// r = next_double() in [0, 1) narrowed to float; (1 - r) * max + r * min.
template <typename NextDouble>
float RandomRange(NextDouble&& next_double, float min, float max) {
  const auto r = static_cast<float>(next_double());
  return (1 - r) * max + r * min;
}

// angle = 2 pi r1, radius = r2 (two draws, in that order): denser near the centre.
template <typename NextDouble>
std::pair<float, float> InsideUnitCircle(NextDouble&& next_double) {
  const double angle = 2 * M_PI * next_double();
  const double radius = next_double();
  return {static_cast<float>(std::cos(angle) * radius), static_cast<float>(std::sin(angle) * radius)};
}

// Whole seconds from 1970-01-01 00:00:00, truncated toward zero.
inline int64_t TotalSeconds(std::chrono::system_clock::time_point date) {
  return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

// value * 256 truncated toward zero: 8 fractional bits.
template <typename Real, typename = std::enable_if_t<std::is_floating_point_v<Real>>>
int64_t ToFixed(Real value) {
  return static_cast<int64_t>(value * Real{256});
}

// A 32-bit or 64-bit fixed-point value as a float.
template <typename Fixed, typename = std::enable_if_t<std::is_integral_v<Fixed>>>
float ToFloat(Fixed value) {
  return static_cast<float>(value) / 256.0f;
}

}  // namespace core
