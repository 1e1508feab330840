/*
 * Splits a dotted text into a route and decides which server ids and type names are acceptable,
 * comparing plain bytes so that the result does not depend on a locale.
 */
#include "platform/veskel/cluster/cluster_types.h"

namespace veskel::cluster {

namespace {

constexpr size_t kMaxNameBytes = 128;  // keeps subjects and keys short whatever a peer announces

bool IsNameByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool IsRoutePart(std::string_view part) {
  if (part.empty()) return false;
  for (char c : part) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') return false;
  }
  return true;
}

}  // namespace

std::optional<Route> Route::Parse(std::string_view text) {
  const size_t first = text.find('.');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = text.find('.', first + 1);
  // Exactly two dots are required. In "a..c" they sit at 1 and 2, so the middle part comes out
  // empty and is refused below.
  if (second == std::string_view::npos || text.find('.', second + 1) != std::string_view::npos) return std::nullopt;
  Route route{std::string(text.substr(0, first)), std::string(text.substr(first + 1, second - first - 1)),
              std::string(text.substr(second + 1))};
  if (!IsRoutePart(route.server) || !IsRoutePart(route.handler) || !IsRoutePart(route.method)) return std::nullopt;
  return route;
}

bool IsValidName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameBytes || name.front() == '.' || name.back() == '.') return false;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '.') {
      // The index i - 1 is in range because a leading dot was refused above; "a..b" fails here at
      // i = 2.
      if (name[i - 1] == '.') return false;
    } else if (!IsNameByte(name[i])) {
      return false;
    }
  }
  return true;
}

bool IsValidToken(std::string_view name) { return IsValidName(name) && name.find('.') == std::string_view::npos; }

}  // namespace veskel::cluster
