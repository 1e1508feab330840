#pragma once

// The legacy networking layer's transport: hosts (one UDP socket each, with
// the channels of a host topology), numbered from 0 per world, and their
// connections. A message on the wire is its body length (uint16), its id
// (int16) and its body, all little-endian; one packet carries whole
// messages only (match/networking/FORMAT.md). Ids 32, 33 and 34 are the layer's own notices
// of a client: connected, disconnected and error; a server accepts a link
// by sending it an empty message 32, and refuses one by closing it with
// kRefusedCode. Frame-loop only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/net/udp_host.h"

namespace engine {
class World;
}  // namespace engine

namespace legacy_net {

enum class QosType : uint8_t { kReliableSequenced, kUnreliable };

struct ConnectionConfig {
  std::vector<QosType> Channels;
  uint32_t PingTimeoutMs = 500;
  uint32_t DisconnectTimeoutMs = 2000;
  uint32_t SendDelayMs = 10;
  uint8_t MaxConnectionAttempt = 10;
};

struct HostTopology {
  ConnectionConfig DefaultConfig;
  int32_t MaxDefaultConnections = 1;
};

// How the layer drives its sockets, and how long its worker sleeps between
// wake-ups: process-wide settings, given once. Here the frame loop services
// every host and the layer runs no worker of its own, so they are kept for
// the process and change no timing.
enum class ReactorModel : uint8_t { kSelectReactor, kFixRateReactor };
struct GlobalConfig {
  ReactorModel reactorModel = ReactorModel::kSelectReactor;
  uint32_t ThreadAwakeTimeout = 1;  // ms
  bool operator==(const GlobalConfig&) const = default;
};

// True when the topology can make a host: 1 to 255 channels, at least one connection.
bool IsValid(const HostTopology& topology);

enum class NetworkError : uint8_t {
  kOk = 0,
  kHostNotFound = 1,    // the address does not resolve, or no socket could be opened
  kNoResources = 2,     // the server has no free connection
  kBadMessage = 3,      // a packet that is not whole messages
  kTimeout = 4,         // the other end stopped answering, or never answered
  kWrongOperation = 5,  // the host or the connection is gone
};

// The layer's system message ids.
inline constexpr int16_t kConnectMsgId = 32;
inline constexpr int16_t kDisconnectMsgId = 33;
inline constexpr int16_t kErrorMsgId = 34;

// Our own disconnect codes: a link closed on purpose, a server refusing a
// peer for want of room. ENet's 0 stands for a time-out.
inline constexpr uint32_t kClosedCode = 1;
inline constexpr uint32_t kRefusedCode = 2;
// What a connect request carries.
inline constexpr uint32_t kConnectData = 0x4C4E5431;  // "LNT1"

class NetworkSimulator;

// One link, as the client or the server sees it.
class NetworkConnection {
 public:
  NetworkConnection(std::weak_ptr<net::UdpHost> host, int32_t hostId, size_t slot, int32_t connectionId,
                    std::vector<QosType> channels)
      : host_(std::move(host)),
        host_id_(hostId),
        slot_(slot),
        connection_id_(connectionId),
        channels_(std::move(channels)) {}

  int32_t hostId() const { return host_id_; }
  int32_t connectionId() const { return connection_id_; }
  size_t Slot() const { return slot_; }
  bool isConnected() const;
  // Sends `bytes` (whole framed messages) on `channelId`. False: the link is
  // down, the channel does not exist or the packet is too large.
  bool SendBytes(std::span<const uint8_t> bytes, int32_t channelId);
  void Disconnect();
  // Ends the link at once; the connection is not used again.
  void Dispose();
  // Routes this connection's sends through `simulator` (null: straight out).
  void SetSimulator(NetworkSimulator* simulator) { simulator_ = simulator; }

 private:
  std::weak_ptr<net::UdpHost> host_;
  int32_t host_id_;
  size_t slot_;
  int32_t connection_id_;
  std::vector<QosType> channels_;
  NetworkSimulator* simulator_ = nullptr;
};

// One message of a connection: its id and its body (valid during the call).
struct NetworkMessage {
  int16_t msgType = 0;
  std::shared_ptr<NetworkConnection> conn;  // never null
  std::span<const uint8_t> body;
  // The error code of a notice 34.
  uint8_t ErrorCode() const { return body.empty() ? 0 : body[0]; }
};

// Splits a packet into its messages; nullopt when it is not whole messages.
struct Frame {
  int16_t msgType = 0;
  std::span<const uint8_t> body;
};
std::optional<std::vector<Frame>> SplitFrames(std::span<const uint8_t> packet);

// The world's hosts by id.
class NetworkTransport {
 public:
  static NetworkTransport& Of(engine::World& world);

  // Sets the process's layer settings the first time; later calls keep the
  // first. True for the call that set them. Any thread.
  static bool Init(const GlobalConfig& config);
  // The process's layer settings; nullopt before Init.
  static std::optional<GlobalConfig> Global();

  // A new host with `topology`'s channels: a client host, or with `listen`
  // a server on `port` (0: one the system chooses) with `peers` slots. The
  // host and its id (the lowest free one), or nullopt when it cannot open.
  std::optional<std::pair<int32_t, std::shared_ptr<net::UdpHost>>> AddHost(const HostTopology& topology, bool listen,
                                                                           uint16_t port, size_t peers);
  // Closes the host's socket at once; its links end without notice.
  bool RemoveHost(int32_t hostId);
  std::shared_ptr<net::UdpHost> Host(int32_t hostId) const;
  // ENet's count of packets lost on the link of `slot` of the host; -1 without such a host.
  int64_t GetOutgoingPacketLossCount(int32_t hostId, size_t slot) const;

 private:
  std::map<int32_t, std::shared_ptr<net::UdpHost>> hosts_;
};

}  // namespace legacy_net
