#include "apps/duelpitch-test-backend/remote_config_route.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace test_backend {

bool RemoteConfigRoute::Start(std::optional<int> port) {
  if (!port) return true;
  using testing_support::RemoteConfigStandIn;
  const char* user = std::getenv(RemoteConfigStandIn::kUserVariable);
  const char* password = std::getenv(RemoteConfigStandIn::kPasswordVariable);
  if (user == nullptr || *user == '\0' || password == nullptr || *password == '\0') {
    std::fprintf(stderr, "--remote-config-port needs the user and password the clients present, in %s and %s\n",
                 RemoteConfigStandIn::kUserVariable, RemoteConfigStandIn::kPasswordVariable);
    return false;
  }
  try {
    stand_in_ = std::make_unique<RemoteConfigStandIn>(*port, user, password);
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
  // The base address, which a client takes as it is: it asks for the document at its "config" path itself.
  std::fprintf(stderr, "remote config on %s\n", stand_in_->Url().c_str());
  return true;
}

}  // namespace test_backend
