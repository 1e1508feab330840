/*
 * Packets wait in one queue with a due time: Queue decides on drops and stamps the time, and
 * Release, which has to be called every frame, hands over what is due.
 */
#include "platform/legacy_net/network_simulator.h"

#include <algorithm>

#include "platform/engine/world.h"

namespace legacy_net {
namespace {

constexpr size_t kMaxPacketBytes = 64 * 1024;

}  // namespace

NetworkSimulator::NetworkSimulator(engine::World& world, int32_t latencyMs, float packetLoss, int32_t seed)
    : world_(world),
      latency_ms_(std::max(latencyMs, 0)),
      packet_loss_(std::clamp(packetLoss, 0.0f, 100.0f)),
      random_(seed) {}

bool NetworkSimulator::Queue(std::weak_ptr<net::UdpHost> host, size_t slot, uint8_t channel, bool reliable,
                             std::span<const uint8_t> bytes) {
  if (bytes.size() > kMaxPacketBytes) return false;
  // One draw per packet, reliable or not, so the sequence of drops depends on the traffic alone.
  const bool lost = random_.Next(0, 10000) < static_cast<int32_t>(packet_loss_ * 100.0f);
  // At 2.5 percent the limit is 250, so a draw of 249 is lost and 250 is not. A drop still returns
  // true, as on a real link.
  if (lost && !reliable) {
    ++dropped_;
    return true;
  }
  const double due = world_.GetTime().UnscaledTime() + latency_ms_ / 1000.0;
  waiting_.push_back(Packet{due, std::move(host), slot, channel, reliable, {bytes.begin(), bytes.end()}});
  return true;
}

void NetworkSimulator::Release() {
  const double now = world_.GetTime().UnscaledTime();
  // The latency is fixed, so due times never fall along the queue and checking the front is
  // enough.
  while (!waiting_.empty() && waiting_.front().due <= now) {
    Packet packet = std::move(waiting_.front());
    waiting_.pop_front();
    if (const std::shared_ptr<net::UdpHost> host = packet.host.lock()) {
      // A packet whose host or peer is gone by now is discarded.
      if (host->State(packet.slot) == net::UdpPeerState::kConnected) {
        host->Send(packet.slot, packet.channel, packet.reliable, packet.bytes);
      }
    }
  }
}

}  // namespace legacy_net
