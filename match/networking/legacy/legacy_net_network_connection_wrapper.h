#pragma once

// LegacyNetNetworkConnectionWrapper is a server's view of one connection of
// the legacy layer, held weakly: once the link ended it sends nothing
// (false) and reports id 0. Every send frames the message in the wrapper's
// own writer. Frame-loop only.

#include <cstdint>
#include <memory>

#include "match/networking/network_connection.h"
#include "match/networking/network_writer_wrappers.h"

namespace legacy_net {
class NetworkConnection;
}  // namespace legacy_net

namespace legacy {

class LegacyNetNetworkConnectionWrapper final : public networking::INetworkConnection {
 public:
  // `connection` may be null: a wrapper without a connection.
  explicit LegacyNetNetworkConnectionWrapper(const std::shared_ptr<legacy_net::NetworkConnection>& connection)
      : connection_(connection) {}

  int32_t connectionId() const override;
  int32_t Latency() const override { return 0; }
  bool Send(int16_t msgType, const networking::IMessageBase& msg) override { return SendOn(0, msgType, msg); }
  bool SendUnreliable(int16_t msgType, const networking::IMessageBase& msg) override { return SendOn(1, msgType, msg); }
  void Disconnect() override;
  void Dispose() override;

 private:
  bool SendOn(int32_t channel, int16_t msgType, const networking::IMessageBase& msg);

  std::weak_ptr<legacy_net::NetworkConnection> connection_;
  networking::LegacyNetNetworkWriterWrapper writer_;
};

}  // namespace legacy
