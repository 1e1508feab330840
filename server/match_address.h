#pragma once

// MatchAddress is where players reach a match server's rooms over UDP. A match server announces it in the metadata of
// its cluster record as {"ip":HOST,"port":PORT}, the members the match-found message hands the client, so that the
// backend sends each match's players to the server that took the match. Plain value; reading never throws.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

struct MatchAddress {
  std::string ip;  // a host name or an address
  int32_t port = 0;

  // "HOST:PORT", an IPv6 address in brackets.
  std::string ToString() const;
  bool operator==(const MatchAddress&) const = default;
};

// Whether a record may send players to `host`: 1 to 253 letters, digits, '.', '-', '_' and ':'.
bool IsMatchHost(std::string_view host);
// The record metadata that announces `address`: {"ip":HOST,"port":PORT}; "{}" for none (no host or no port).
std::string MatchAddressMetadata(const std::optional<MatchAddress>& address);
// The address a record's metadata announces; nullopt when it announces none, or one that no client could be sent to:
// a host that is no match host, a port outside 1 to 65535.
std::optional<MatchAddress> MatchAddressOf(std::string_view metadata);

}  // namespace server
