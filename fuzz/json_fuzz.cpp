// The bounded JSON parse, then every typed getter on every member of the
// document: each ends in a value or a JsonError.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/json/bounded_json.h"
#include "core/json/json_object_extensions.h"

namespace {

// Each getter has its own try block, so a JsonError from one form still leaves the other two to
// run. Any other exception type escapes and ends the process.
template <typename T>
void TryGet(const core::Json& object, const std::string& key) {
  try {
    (void)core::Get<T>(object, key);
  } catch (const core::JsonError&) {
  }
  try {
    (void)core::Get<std::optional<T>>(object, key);
  } catch (const core::JsonError&) {
  }
  try {
    (void)core::GetList<T>(object, key);
  } catch (const core::JsonError&) {
  }
}

void GetEveryType(const core::Json& object, const std::string& key) {
  TryGet<bool>(object, key);
  TryGet<int16_t>(object, key);
  TryGet<int32_t>(object, key);
  TryGet<int64_t>(object, key);
  TryGet<uint64_t>(object, key);
  TryGet<float>(object, key);
  TryGet<double>(object, key);
  TryGet<core::DateTime>(object, key);
  TryGet<std::string>(object, key);
  TryGet<core::Json>(object, key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The input has no terminating zero and may hold zero bytes inside, so the view carries the
  // length.
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = core::ParseBoundedJson(text);
  (void)core::ParseBoundedJsonObject(text);
  if (!parsed || !parsed->is_object()) return 0;
  for (const auto& [key, value] : parsed->items()) {
    GetEveryType(*parsed, key);
    // Nesting is followed one level only: for {"a":{"b":{"c":1}}} the getters run with "a" on the
    // document and "b" on its object, while "c" is never used as a key.
    if (value.is_object()) {
      try {
        (void)core::ToDictionary<std::string>(value);
      } catch (const core::JsonError&) {
      }
      for (const auto& [inner, unused] : value.items()) GetEveryType(value, inner);
    }
  }
  (void)core::SerializeAsJson(*parsed);
  return 0;
}
