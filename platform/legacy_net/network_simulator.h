#pragma once

// NetworkSimulator holds back what a connection sends by a fixed latency and
// drops a share of its unreliable packets, as a slow, lossy link would. Time
// is the world's unscaled frame time, so tests drive it with RunFrame. A
// reliable packet is only delayed: the link would resend a lost one, so
// dropping it would lose a message the channel promises. Frame-loop only.

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/random.h"
#include "platform/net/udp_host.h"

namespace engine {
class World;
}  // namespace engine

namespace legacy_net {

class NetworkSimulator {
 public:
  // `packetLoss` in percent of the unreliable packets, clamped to [0, 100].
  NetworkSimulator(engine::World& world, int32_t latencyMs, float packetLoss, int32_t seed = 0);

  int32_t LatencyMs() const { return latency_ms_; }
  float PacketLoss() const { return packet_loss_; }

  // Queues the packet for its due time, or drops it. True unless the packet
  // is larger than the host takes.
  bool Queue(std::weak_ptr<net::UdpHost> host, size_t slot, uint8_t channel, bool reliable,
             std::span<const uint8_t> bytes);
  // Sends every packet whose time has come, in the order queued.
  void Release();
  size_t Waiting() const { return waiting_.size(); }
  uint64_t Dropped() const { return dropped_; }

 private:
  struct Packet {
    double due = 0;
    std::weak_ptr<net::UdpHost> host;
    size_t slot = 0;
    uint8_t channel = 0;
    bool reliable = false;
    std::vector<uint8_t> bytes;
  };

  engine::World& world_;
  const int32_t latency_ms_;
  const float packet_loss_;
  engine::SeededRandom random_;
  std::deque<Packet> waiting_;
  uint64_t dropped_ = 0;
};

}  // namespace legacy_net
