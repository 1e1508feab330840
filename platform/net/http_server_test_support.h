#pragma once

// LoopbackHttpServer is a small HTTP server for tests: it listens on a free
// port of 127.0.0.1 and serves, on a thread of its own, the routes that the
// set-up function registers. Handlers run on that thread. Destroying it
// stops the server and joins the thread. Link PkgConfig::HTTPLIB to use it.

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace net_testing {

class LoopbackHttpServer {
 public:
  explicit LoopbackHttpServer(const std::function<void(httplib::Server&)>& routes) {
    routes(server_);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop() before the thread listens would be lost and the join would never end.
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~LoopbackHttpServer() {
    server_.stop();
    thread_.join();
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int Port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace net_testing
