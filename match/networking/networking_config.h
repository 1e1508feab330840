#pragma once

// NetworkingConfig is the transport settings of one match for all three byte
// transports: the legacy-networking connection settings (from TransportDefines,
// then the backend's overrides), the fixed UDP-library settings and the empty
// multiplayer-package settings. Plain data, built once per match and not
// changed afterwards.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace networking {

// The match server's transport settings with their defaults (the server reads
// them from its environment; a phone keeps the defaults).
struct TransportDefines {
  uint32_t pingTimeout = 500;     // ms
  uint32_t resendTimeout = 1200;  // ms
  uint32_t ackDelay = 33;         // ms
  uint32_t allCostTimeout = 20;   // ms
  uint8_t maxConnectionAttempt = 10;
  uint16_t maxCombinedReliableMessageSize = 100;  // bytes
  uint16_t maxSentMessageQueueSize = 128;
  uint32_t minUpdateTimeout = 10;     // ms
  uint32_t disconnectTimeout = 4000;  // ms
  uint32_t sendDelay = 0;             // ms
  bool operator==(const TransportDefines&) const = default;
};

// How the UDP library delivers a reliable send.
enum class DeliveryMethod : uint8_t { Unreliable, ReliableUnordered, Sequenced, ReliableOrdered, ReliableSequenced };

struct UdpLibraryConfig {
  DeliveryMethod ReliableMethod = DeliveryMethod::ReliableOrdered;
  int32_t MaxConnectAttempts = 5;
  int32_t DisconnectTimeout = 10000;  // ms
  int32_t UpdateTime = 10;            // ms between library updates
  int32_t PingInterval = 500;         // ms
  bool operator==(const UdpLibraryConfig&) const = default;
};

struct MultiplayerPackageConfig {
  bool operator==(const MultiplayerPackageConfig&) const = default;
};

// Quality of service of one legacy-networking channel.
enum class LegacyNetChannel : uint8_t { ReliableSequenced, Unreliable };

// The legacy layer's connection settings.
struct LegacyNetConnectionConfig {
  std::vector<LegacyNetChannel> Channels;  // channel 0, 1, ...
  uint32_t PingTimeoutMs = 0;
  uint32_t ResendTimeoutMs = 0;
  uint32_t AckDelayMs = 0;
  uint32_t AllCostTimeoutMs = 0;
  uint8_t MaxConnectionAttempt = 0;
  uint16_t MaxCombinedReliableMessageSize = 0;  // bytes
  uint16_t MaxSentMessageQueueSize = 0;
  uint32_t MinUpdateTimeoutMs = 0;
  uint32_t DisconnectTimeoutMs = 0;
  uint32_t SendDelayMs = 0;
  bool operator==(const LegacyNetConnectionConfig&) const = default;
};

// The legacy layer's host: its connection settings and connection limit.
struct LegacyNetHostTopology {
  LegacyNetConnectionConfig DefaultConfig;
  int32_t MaxDefaultConnections = 0;
  bool operator==(const LegacyNetHostTopology&) const = default;
};

class NetworkingConfig {
 public:
  static constexpr uint32_t kLegacyThreadAwakeTimeoutMs = 1;
  // At most this many peers per server on every transport.
  static constexpr int32_t MaxConnections = 32;

  // The settings of `defines`, then every override key present in
  // `overrides` ("pingTimeout", "resendTimeout", "ackDelay", "allCostTimeout",
  // "maxConnectionAttempt", "maxCombinedReliableMessageSize",
  // "maxSentMessageQueueSize", "minUpdateTimeout", "disconnectTimeout"), each
  // a JSON integer cut to its setting's width (266 for an 8-bit setting gives
  // 10). `overrides` may be nullptr or JSON null. Throws std::invalid_argument
  // naming the key when a present override is not an integer, or when
  // `overrides` is not an object. The process's first one also sets up the
  // legacy layer (platform/legacy_net) once: fixed-rate reactor, a worker
  // awake timeout of kLegacyThreadAwakeTimeoutMs.
  explicit NetworkingConfig(const TransportDefines& defines = {}, const nlohmann::ordered_json* overrides = nullptr);

  LegacyNetHostTopology GetLegacyNetConfig() const { return {legacy_, MaxConnections}; }
  UdpLibraryConfig GetUdpLibraryConfig() const { return udp_; }
  const MultiplayerPackageConfig& GetMultiplayerPackageConfig() const { return package_; }

 private:
  LegacyNetConnectionConfig legacy_;
  UdpLibraryConfig udp_;
  MultiplayerPackageConfig package_;
};

}  // namespace networking
