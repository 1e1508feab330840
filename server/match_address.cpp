/*
 * Writes a match server's address into its cluster record's metadata and reads it back, applying
 * one host check and one port range, 1 to 65535, in both directions. An address that fails is
 * written as an empty object and read as nullopt, so callers handle a single kind of absence.
 */
#include "server/match_address.h"

#include <nlohmann/json.hpp>

#include "core/json/bounded_json.h"

namespace server {

namespace {

constexpr size_t kMaxHostLength = 253;  // the longest DNS name

}  // namespace

bool IsMatchHost(std::string_view host) {
  if (host.empty() || host.size() > kMaxHostLength) return false;
  for (const char c : host) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '-' || c == '_' || c == ':';
    if (!ok) return false;
  }
  return true;
}

std::string MatchAddress::ToString() const {
  const bool v6 = ip.find(':') != std::string::npos;
  return (v6 ? "[" + ip + "]" : ip) + ":" + std::to_string(port);
}

std::string MatchAddressMetadata(const std::optional<MatchAddress>& address) {
  if (!address || !IsMatchHost(address->ip) || address->port < 1 || address->port > 65535) return "{}";
  return nlohmann::ordered_json{{"ip", address->ip}, {"port", address->port}}.dump();
}

std::optional<MatchAddress> MatchAddressOf(std::string_view metadata) {
  const auto object = core::ParseBoundedJsonObject(metadata);
  if (!object) return std::nullopt;
  const auto ip = object->find("ip");
  const auto port = object->find("port");
  if (ip == object->end() || !ip->is_string() || port == object->end() || !port->is_number_integer()) {
    return std::nullopt;
  }
  const int64_t number = port->get<int64_t>();
  // The cast may wrap a number beyond int32_t, so the range test below looks at the 64-bit number:
  // 4294967297 becomes port 1 here and is still refused.
  MatchAddress address{ip->get<std::string>(), static_cast<int32_t>(number)};
  if (!IsMatchHost(address.ip) || number < 1 || number > 65535) return std::nullopt;
  return address;
}

}  // namespace server
