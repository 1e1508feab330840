#pragma once

// UdpLibraryNetworkConnection is a short-lived view of one UDP peer: the
// server makes one per event and per packet, the client one per link. It
// remembers which link it stands for (the peer's slot and ENet's connect id)
// and holds its host weakly, so a view kept after its peer left, after the
// slot went to another client, or after the host was destroyed sends nothing
// and answers false instead of reaching the wrong peer. Ids are the peer's
// index plus one; 0 is a view without a peer. Latency is the round-trip figure
// of udp_transport.h. Frame-loop only.

#include <cstdint>
#include <memory>

#include "match/networking/network_connection.h"
#include "match/networking/network_writer_wrappers.h"
#include "match/networking/networking_config.h"
#include "match/networking/udp/udp_transport.h"

namespace udp {

class UdpLibraryNetworkConnection final : public networking::INetworkConnection {
 public:
  using WriterPtr = std::shared_ptr<networking::UdpLibraryNetworkWriterWrapper>;

  // A view of the link the peer in `slot` of `host` holds now; sends go
  // through `writer` (a client shares its own with its connection).
  // REQUIRES: `writer` is not null and `slot` is one of `host`'s slots.
  UdpLibraryNetworkConnection(const networking::UdpLibraryConfig& config, const HostPtr& host, size_t slot,
                              WriterPtr writer);

  int32_t connectionId() const override { return connection_id_; }
  // 0 once the link is gone.
  int32_t Latency() const override;
  // True: framed and queued on channel 0 with the settings' reliable method.
  // False: the link is gone, the body cannot be encoded or the packet is
  // larger than the largest message (nothing is sent).
  bool Send(int16_t msgType, const networking::IMessageBase& msg) override;
  // The same on channel 1, unreliable sequenced.
  bool SendUnreliable(int16_t msgType, const networking::IMessageBase& msg) override;
  // Asks ENet to close the link once what is queued for it has gone out.
  void Disconnect() override;
  void Dispose() override {}
  bool EndedByOwnStall() const override { return ended_by_own_stall_; }
  void SetEndedByOwnStall(bool stalled) { ended_by_own_stall_ = stalled; }

  // True while this view's link is connected.
  bool Live() const { return LiveHost() != nullptr; }
  // ENet's id of the link this view stands for.
  uint32_t ConnectId() const { return connect_id_; }

 private:
  // The host while this view's link is connected, else null.
  HostPtr LiveHost() const;
  bool SendOn(uint8_t channel, bool reliable, int16_t msgType, const networking::IMessageBase& msg);

  // Fixed after construction.
  const networking::UdpLibraryConfig config_;
  const std::weak_ptr<net::UdpHost> host_;
  const size_t slot_;
  const int32_t connection_id_;
  const uint32_t connect_id_;
  const WriterPtr writer_;
  bool ended_by_own_stall_ = false;
};

}  // namespace udp
