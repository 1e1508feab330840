#pragma once

// TimeServiceStandIn stands in, in local runs and tests, for the HTTP time service of the client's trusted clock: an
// HTTP server on 127.0.0.1 whose GET "/" answers this machine's current time in Unix seconds, as decimal text.
// Requests run on the server's thread; thread-safe.

#include <cstddef>
#include <mutex>
#include <string>

#include "testing/loopback_http_server.h"

namespace testing_support {

class TimeServiceStandIn {
 public:
  // Listens on `port` of 127.0.0.1 (0: a free one). Throws std::runtime_error when it cannot.
  explicit TimeServiceStandIn(int port = 0);

  // The address the client's settings name ("http://127.0.0.1:<port>/").
  std::string Url() const { return server_.Url(); }
  size_t Requests() const;

 private:
  void Mount(httplib::Server& server);

  mutable std::mutex mutex_;
  size_t requests_ = 0;
  // Last: it stops before what its routes read goes.
  LoopbackHttpServer server_;
};

}  // namespace testing_support
