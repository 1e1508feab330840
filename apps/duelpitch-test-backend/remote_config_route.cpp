#include "apps/duelpitch-test-backend/remote_config_route.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace test_backend {

bool RemoteConfigRoute::SetPort(const char* text) {
  if (text == nullptr) {
    std::fprintf(stderr, "missing value after %s\n", kFlag);
    return false;
  }
  const std::string value = text;
  int port = -1;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
  if (error != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
    std::fprintf(stderr, "%s takes a port number, not %s\n", kFlag, value.c_str());
    return false;
  }
  port_ = port;
  return true;
}

bool RemoteConfigRoute::Start() {
  if (!port_) return true;
  try {
    stand_in_ = std::make_unique<testing_support::RemoteConfigStandIn>(*port_);
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
  std::printf("remote config on %sconfig\n", stand_in_->Url().c_str());
  return true;
}

}  // namespace test_backend
