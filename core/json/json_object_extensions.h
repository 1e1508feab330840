#pragma once

// The typed getters through which every record, config and backend answer is
// read. They take a JSON object (nlohmann::ordered_json) first and read one
// member, converting it by one fixed table, so a stored or received document
// means the same thing everywhere. Numbers in text are read culture-invariant
// ("1.5" is one and a half on every machine). Stateless and thread-safe.
//
// The value model: a number without fraction or exponent is a 64-bit integer
// (a non-negative one above the int64 range is a double), any other number a
// double, true/false booleans, text strings, null is "none".
//
// Targets of Get<T> / GetWithDefault<T>:
//   value types:  bool, int16_t, int32_t, int64_t, uint64_t, float, double,
//                 DateTime (a date)
//   object types: std::string (text), Json (any value: nested object or array)
//   std::optional<X> of any of them: nullopt for a missing key or null.
//
// Conversion (T is the target):
//   - a value already of type T is returned unchanged;
//   - integer from integer: the same number, JsonOverflowError when out of range;
//   - integer from double: rounded to nearest, halves to even (2.5 -> 2,
//     3.5 -> 4), JsonOverflowError when out of range;
//   - integer or floating from text: parsed, JsonFormatError when it is not a
//     number, JsonOverflowError when out of range; non-finite texts ("NaN",
//     "Infinity") are refused as JsonFormatError;
//   - integer or floating from bool: 1 or 0;
//   - float from double or integer: the nearest float (JsonOverflowError beyond
//     the float range);
//   - bool from number: true unless 0; from text: "true"/"false" in any case
//     (surrounding white space allowed), otherwise JsonFormatError;
//   - date from text: ISO-8601 "YYYY-MM-DD[(T| )hh:mm[:ss[.fraction]]][Z|+hh:mm|-hh:mm]",
//     a text without offset is universal time, fractions finer than 100 ns
//     are dropped; otherwise, and for an instant outside the years 1 to 9999
//     UTC, JsonFormatError;
//   - text from a number or a bool: its text form ("12", "1.5", "true");
//   - every other pair (object or array where a number or text is wanted, a
//     number where a date is wanted, ...): JsonInvalidCastError.
// Missing key or null: JsonInvalidCastError for value types; for object types
// "none", which is "" for std::string and a null Json for Json (use
// std::optional<std::string> where none and "" must differ).

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace core {

using Json = nlohmann::ordered_json;
// 100-ns ticks in 64 bits: the whole range of dates, years 1 to 9999, fits
// (nanoseconds would wrap outside about 1678 to 2262).
using DateTicks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, DateTicks>;
// The first and the last instant a date read from text may be.
inline constexpr DateTime kMinDateTime{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};
inline constexpr DateTime kMaxDateTime{std::chrono::sys_days{std::chrono::year{10000} / 1 / 1} - DateTicks{1}};
// Map that keeps insertion order: ToDictionary keeps the object's member order.
template <typename Key, typename Value>
using OrderedMap = nlohmann::ordered_map<Key, Value>;

// Base of every failure of the getters; what() is the message.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The value cannot be made into the target type at all (or is missing).
class JsonInvalidCastError : public JsonError {
 public:
  using JsonError::JsonError;
};
// The value is a number (or numeric text) outside the target's range.
class JsonOverflowError : public JsonError {
 public:
  using JsonError::JsonError;
};
// A text that should be a number, bool or date does not parse.
class JsonFormatError : public JsonError {
 public:
  using JsonError::JsonError;
};

namespace detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Throws JsonInvalidCastError when `object` is not a JSON object.
void RequireObject(const Json& object);
// The member under `key`, or nullptr when it is missing or null.
// Throws JsonInvalidCastError when `object` is not a JSON object.
const Json* FindMember(const Json& object, std::string_view key);
// Converts a present, non-null value. Instantiated in the .cpp for the
// supported targets only: another T fails to link.
template <typename T>
T Convert(const Json& value, std::string_view key);
// What a missing or null member gives for T.
template <typename T>
T FromNone(std::string_view key);
// Whether `value` is exactly of type T in the value model (no conversion).
template <typename T>
bool IsExactly(const Json& value);
// The element's text and T's short name for the GetList message.
[[noreturn]] void ThrowNotOfType(const Json& element, std::string_view type_name);
[[noreturn]] void ThrowNotArray(std::string_view key);
[[noreturn]] void ThrowDuplicateKey(std::string_view key);
template <typename T>
std::string_view TypeName();

}  // namespace detail

// The member under `key` converted to T (rules above).
// Throws JsonInvalidCastError, JsonOverflowError or JsonFormatError.
template <typename T>
T Get(const Json& object, std::string_view key) {
  const Json* value = detail::FindMember(object, key);
  if constexpr (detail::IsOptional<T>::value) {
    if (value == nullptr) return std::nullopt;
    return detail::Convert<typename T::value_type>(*value, key);
  } else {
    if (value == nullptr) return detail::FromNone<T>(key);
    return detail::Convert<T>(*value, key);
  }
}

// `default_value` when the key is missing or holds null; otherwise Get<T>,
// with its failures.
template <typename T>
T GetWithDefault(const Json& object, std::string_view key, T default_value) {
  const Json* value = detail::FindMember(object, key);
  if (value == nullptr) return default_value;
  if constexpr (detail::IsOptional<T>::value) {
    return detail::Convert<typename T::value_type>(*value, key);
  } else {
    return detail::Convert<T>(*value, key);
  }
}

// The elements of the array under `key`, each exactly of type T: no
// conversion, so whole numbers are read as int64_t, fractions as double,
// objects and arrays as Json. Throws JsonError with
// "Object at key <key> is not a json array!" when the member is not an array
// (or is missing), and "Value <element> in list is not of type <T>!" for the
// first element of another type (null included).
template <typename T>
std::vector<T> GetList(const Json& object, std::string_view key) {
  const Json* value = detail::FindMember(object, key);
  if (value == nullptr || !value->is_array()) detail::ThrowNotArray(key);
  std::vector<T> list;
  list.reserve(value->size());
  for (const Json& element : *value) {
    if (!detail::IsExactly<T>(element)) detail::ThrowNotOfType(element, detail::TypeName<T>());
    list.push_back(detail::Convert<T>(element, key));
  }
  return list;
}

// Every member of `object` as Get<T>, in the object's member order.
// Throws what Get<T> throws; JsonInvalidCastError when `object` is not an object.
template <typename T>
OrderedMap<std::string, T> ToDictionary(const Json& object) {
  OrderedMap<std::string, T> map;
  detail::RequireObject(object);
  for (const auto& [key, value] : object.items()) map.emplace(key, Get<T>(object, key));
  return map;
}

// Every member of `object` as Get<TValue>, under key_mapper(key). Throws
// JsonError "Duplicate key <key> in dictionary" when two keys map to one, and
// what Get<TValue> and key_mapper throw.
template <typename TKey, typename TValue, typename KeyMapper>
OrderedMap<TKey, TValue> ToDictionary(const Json& object, KeyMapper&& key_mapper) {
  OrderedMap<TKey, TValue> map;
  detail::RequireObject(object);
  for (const auto& [key, value] : object.items()) {
    if (!map.emplace(key_mapper(key), Get<TValue>(object, key)).second) detail::ThrowDuplicateKey(key);
  }
  return map;
}

// The JSON text of `value` (compact); text that is not UTF-8 is replaced
// (U+FFFD), never thrown, since values may come from outside.
template <typename T>
std::string SerializeAsJson(const T& value) {
  return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace core
