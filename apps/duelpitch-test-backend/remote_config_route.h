#pragma once

// The test backend's remote-config route: with --remote-config-port it serves the remote-config document the
// client's modules read (testing/remote_config_stand_in.h) at GET /config on that port of 127.0.0.1 (0: a free
// one), to a client that presents the user and password of DUELPITCH_REMOTE_CONFIG_USER and
// DUELPITCH_REMOTE_CONFIG_PASSWORD (the same variables the client takes them from).

#include <memory>
#include <optional>

#include "testing/remote_config_stand_in.h"

namespace test_backend {

class RemoteConfigRoute {
 public:
  // Starts the route when a port is given, printing its address; false, with a line, when the credentials are not
  // both set or it cannot listen.
  bool Start(std::optional<int> port);

 private:
  std::unique_ptr<testing_support::RemoteConfigStandIn> stand_in_;
};

}  // namespace test_backend
