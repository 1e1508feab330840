#pragma once

// LoopbackHttpServer runs an httplib server on a port of 127.0.0.1 on a thread of its own, for the stand-ins of web
// services in tests and local runs: the owner mounts its routes, and the server listens from construction until
// destruction. Routes run on the server's thread.

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace testing_support {

class LoopbackHttpServer {
 public:
  // Mounts the routes, then listens on `port` (0: a free one). Throws std::runtime_error naming `what` when it
  // cannot listen.
  LoopbackHttpServer(const std::function<void(httplib::Server&)>& mount, int port, const std::string& what);
  // Stops and joins.
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>/".
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace testing_support
