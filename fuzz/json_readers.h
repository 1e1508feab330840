#pragma once

// The entry of the harnesses whose readers take one JSON document: the first
// byte picks the reader, the rest is the bounded-parsed document. A reader
// ends in its record or the JsonError its contract allows. Fuzz support only.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/json/bounded_json.h"

namespace fuzz {

using JsonReader = void (*)(const core::Json&);

inline int RunJsonReader(std::span<const JsonReader> readers, const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  auto json = core::ParseBoundedJson(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  if (!json) return 0;
  try {
    readers[data[0] % readers.size()](*json);
  } catch (const core::JsonError&) {
  }
  return 0;
}

}  // namespace fuzz
