/*
 * Keeps a world's hosts under small integer ids, lets a connection send through one peer slot of a
 * host, and splits packets into messages. Connections hold their host weakly, so one whose host is
 * gone merely reports that it is not connected. The global settings are the exception to the state
 * per world: they are shared by the whole process.
 */
#include "platform/legacy_net/network_transport.h"

#include <mutex>

#include "platform/engine/world.h"
#include "platform/legacy_net/network_simulator.h"

namespace legacy_net {
namespace {

// The largest packet a host takes: a message's length is a uint16.
constexpr size_t kMaxPacketBytes = 64 * 1024;

struct LayerSettings {
  std::mutex mutex;
  std::optional<GlobalConfig> config;
};

// Worlds on different threads may get here together; the static is built once, on first use, and
// the mutex guards its content.
LayerSettings& Layer() {
  static LayerSettings settings;
  return settings;
}

}  // namespace

bool NetworkTransport::Init(const GlobalConfig& config) {
  LayerSettings& layer = Layer();
  const std::lock_guard lock(layer.mutex);
  // The first configuration stays; later calls change nothing and return false.
  if (layer.config) return false;
  layer.config = config;
  return true;
}

std::optional<GlobalConfig> NetworkTransport::Global() {
  LayerSettings& layer = Layer();
  const std::lock_guard lock(layer.mutex);
  return layer.config;
}

bool IsValid(const HostTopology& topology) {
  const size_t channels = topology.DefaultConfig.Channels.size();
  // Channel ids travel as a uint8_t, and 255 channels use the ids 0 to 254.
  return channels >= 1 && channels <= 255 && topology.MaxDefaultConnections >= 1;
}

bool NetworkConnection::isConnected() const {
  const std::shared_ptr<net::UdpHost> host = host_.lock();
  return host != nullptr && host->State(slot_) == net::UdpPeerState::kConnected;
}

bool NetworkConnection::SendBytes(std::span<const uint8_t> bytes, int32_t channelId) {
  // isConnected is also false for a host that is gone, which covers the unchecked lock in the last
  // line.
  if (channelId < 0 || static_cast<size_t>(channelId) >= channels_.size() || !isConnected()) return false;
  const auto channel = static_cast<uint8_t>(channelId);
  const bool reliable = channels_[channel] == QosType::kReliableSequenced;
  if (simulator_ != nullptr) return simulator_->Queue(host_, slot_, channel, reliable, bytes);
  return host_.lock()->Send(slot_, channel, reliable, bytes);
}

void NetworkConnection::Disconnect() {
  if (const std::shared_ptr<net::UdpHost> host = host_.lock()) host->DisconnectLater(slot_, kClosedCode);
}

void NetworkConnection::Dispose() {
  if (const std::shared_ptr<net::UdpHost> host = host_.lock()) host->DisconnectNow(slot_, kClosedCode);
  // Letting go of the host makes this connection report not connected from now on, even if the
  // slot is used again.
  host_.reset();
}

std::optional<std::vector<Frame>> SplitFrames(std::span<const uint8_t> packet) {
  std::vector<Frame> frames;
  while (!packet.empty()) {
    if (packet.size() < 4) return std::nullopt;
    // The header is length, then id, low byte first: 05 00 20 00 means a body of 5 bytes with id
    // 32, and the next frame starts 9 bytes on.
    const size_t length = packet[0] | (packet[1] << 8);
    const auto id = static_cast<int16_t>(static_cast<uint16_t>(packet[2] | (packet[3] << 8)));
    // The size is at least 4 here, so the subtraction cannot wrap. One cut-off frame rejects the
    // whole packet.
    if (packet.size() - 4 < length) return std::nullopt;
    // The frame only views the packet's bytes and must not outlive them.
    frames.push_back(Frame{id, packet.subspan(4, length)});
    packet = packet.subspan(4 + length);
  }
  return frames;
}

NetworkTransport& NetworkTransport::Of(engine::World& world) { return world.PerWorld<NetworkTransport>(); }

std::optional<std::pair<int32_t, std::shared_ptr<net::UdpHost>>> NetworkTransport::AddHost(const HostTopology& topology,
                                                                                           bool listen, uint16_t port,
                                                                                           size_t peers) {
  if (!IsValid(topology) || peers < 1) return std::nullopt;
  net::UdpHostOptions options;
  options.listen = listen;
  options.port = port;
  options.peer_count = peers;
  options.channel_count = topology.DefaultConfig.Channels.size();
  options.max_packet_bytes = kMaxPacketBytes;
  options.max_waiting_data_bytes = 4 * kMaxPacketBytes;
  std::shared_ptr<net::UdpHost> host(net::UdpHost::Create(options));
  if (!host) return std::nullopt;
  // Takes the lowest free id: with 0 and 2 in use it is 1. Ids of removed hosts come back, so an
  // id alone does not prove that it is still the same host.
  int32_t id = 0;
  while (hosts_.count(id) != 0) ++id;
  hosts_[id] = host;
  return std::make_pair(id, host);
}

// Drops only the transport's share; the host lives on while someone else holds it.
bool NetworkTransport::RemoveHost(int32_t hostId) { return hosts_.erase(hostId) != 0; }

std::shared_ptr<net::UdpHost> NetworkTransport::Host(int32_t hostId) const {
  auto it = hosts_.find(hostId);
  return it == hosts_.end() ? nullptr : it->second;
}

int64_t NetworkTransport::GetOutgoingPacketLossCount(int32_t hostId, size_t slot) const {
  const std::shared_ptr<net::UdpHost> host = Host(hostId);
  // -1 marks an unknown host or slot, as 0 is a valid count.
  if (!host || slot >= host->PeerCount()) return -1;
  return host->PacketsLost(slot);
}

}  // namespace legacy_net
