#include "apps/duelpitch-test-backend/remote_config_route.h"

#include <cstdio>
#include <stdexcept>

namespace test_backend {

bool RemoteConfigRoute::Start(std::optional<int> port) {
  if (!port) return true;
  try {
    stand_in_ = std::make_unique<testing_support::RemoteConfigStandIn>(*port);
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
  std::printf("remote config on %sconfig\n", stand_in_->Url().c_str());
  return true;
}

}  // namespace test_backend
