#include "core/json/bounded_json.h"

namespace core {

namespace {

bool WithinDepth(std::string_view text, int max_depth) {
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (const char c : text) {
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > max_depth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace

std::optional<Json> ParseBoundedJson(std::string_view text, int max_depth) {
  if (!WithinDepth(text, max_depth)) return std::nullopt;
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::optional<Json> ParseBoundedJsonObject(std::string_view text, int max_depth) {
  std::optional<Json> value = ParseBoundedJson(text, max_depth);
  if (!value || !value->is_object()) return std::nullopt;
  return value;
}

}  // namespace core
