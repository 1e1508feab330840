/*
 * Serves the machine's clock in whole Unix seconds on GET "/" and counts those requests under a
 * mutex, so that a test can ask how often the time was fetched.
 */
#include "testing/time_service_stand_in.h"

#include <chrono>

namespace testing_support {

TimeServiceStandIn::TimeServiceStandIn(int port)
    : server_([this](httplib::Server& server) { Mount(server); }, port, "the time service stand-in") {}

void TimeServiceStandIn::Mount(httplib::Server& server) {
  server.Get("/", [this](const httplib::Request&, httplib::Response& response) {
    {
      const std::lock_guard<std::mutex> guard(mutex_);
      ++requests_;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The cast drops the fraction: 12.9 seconds are sent as "12".
    response.set_content(std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count()), "text/plain");
  });
}

size_t TimeServiceStandIn::Requests() const {
  const std::lock_guard<std::mutex> guard(mutex_);
  return requests_;
}

}  // namespace testing_support
