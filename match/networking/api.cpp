/*
 * Turns configuration text into a transport value and back. Names are tried first, then decimal
 * digits, and both directions share one table.
 */
#include "match/networking/api.h"

#include <array>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/json/json_object_extensions.h"

namespace networking {
namespace {

constexpr std::array<std::pair<API, std::string_view>, 3> kNames{{
    {API::MultiplayerPackage, "MultiplayerPackage"},
    {API::LegacyNet, "LegacyNet"},
    {API::UdpLibrary, "UdpLibrary"},
}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Folds ASCII letters only, so the result doesn't depend on the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

API APIExtensions::Get(std::string_view value) {
  if (value.empty()) return Default;
  for (const auto& [api, name] : kNames) {
    if (EqualsIgnoringCase(value, name)) return api;
  }
  int64_t number = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') throw std::invalid_argument("unknown connection API '" + std::string(value) + "'");
    number = number * 10 + (c - '0');
    // Checked after each digit, so the 64-bit sum can't overflow: "2147483647" passes,
    // "2147483648" throws, and so does a longer string.
    if (number > std::numeric_limits<int32_t>::max()) {
      throw std::invalid_argument("connection API '" + std::string(value) + "' out of range");
    }
  }
  return static_cast<API>(number);
}

API APIExtensions::Get(const nlohmann::ordered_json* protocol_config) {
  if (protocol_config == nullptr || protocol_config->is_null()) return Default;
  // A missing or null member leaves the optional empty; an empty string still goes through Get and
  // ends at Default too.
  const auto value = core::Get<std::optional<std::string>>(*protocol_config, "connectionAPI");
  return value ? Get(*value) : Default;
}

std::string APIExtensions::Name(API api) {
  for (const auto& [known, name] : kNames) {
    if (known == api) return std::string(name);
  }
  // Get reads such a number back: value 7 gives "7", and "7" gives value 7.
  return std::to_string(static_cast<int32_t>(api));
}

}  // namespace networking
