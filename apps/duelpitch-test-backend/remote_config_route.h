#pragma once

// The test backend's remote-config route: with --remote-config-port it serves the remote-config document the
// client's modules read (testing/remote_config_stand_in.h) at GET /config on that port of 127.0.0.1 (0: a free
// one), for a client whose settings name that address.

#include <memory>
#include <optional>
#include <string>

#include "testing/remote_config_stand_in.h"

namespace test_backend {

class RemoteConfigRoute {
 public:
  static constexpr const char* kFlag = "--remote-config-port";

  // Takes the flag's value (null: none followed it); false, with a line saying why, when it is no port number.
  bool SetPort(const char* value);
  // Starts the route when a port was given, printing its address; false, with a line, when it cannot listen.
  bool Start();

 private:
  std::optional<int> port_;
  std::unique_ptr<testing_support::RemoteConfigStandIn> stand_in_;
};

}  // namespace test_backend
