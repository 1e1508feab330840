#pragma once

// MultiplayerPackageNetworkConnectionWrapper is a server's view of one
// package connection: making it marks the connection authenticated, so that
// the package takes its envelopes. It holds the connection weakly: once the
// link ended it sends nothing (false) and reports id 0. Frame-loop only.

#include <cstdint>
#include <memory>

#include "match/networking/network_connection.h"
#include "match/networking/network_writer_wrappers.h"

namespace mpkg {
class PackageConnection;
}  // namespace mpkg

namespace package {

class MultiplayerPackageNetworkConnectionWrapper final : public networking::INetworkConnection {
 public:
  explicit MultiplayerPackageNetworkConnectionWrapper(const std::shared_ptr<mpkg::PackageConnection>& connection);

  int32_t connectionId() const override;
  int32_t Latency() const override { return 0; }
  bool Send(int16_t msgType, const networking::IMessageBase& msg) override { return SendOn(0, msgType, msg); }
  bool SendUnreliable(int16_t msgType, const networking::IMessageBase& msg) override { return SendOn(1, msgType, msg); }
  void Disconnect() override;
  void Dispose() override {}

 private:
  bool SendOn(uint8_t channel, int16_t msgType, const networking::IMessageBase& msg);

  std::weak_ptr<mpkg::PackageConnection> connection_;
  networking::MultiplayerPackageNetworkWriterWrapper writer_;
};

}  // namespace package
