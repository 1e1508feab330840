#include "testing/loopback_http_server.h"

#include <stdexcept>

namespace testing_support {

LoopbackHttpServer::LoopbackHttpServer(const std::function<void(httplib::Server&)>& mount, int port,
                                       const std::string& what) {
  mount(server_);
  if (port == 0) {
    port_ = server_.bind_to_any_port("127.0.0.1");
  } else {
    port_ = server_.bind_to_port("127.0.0.1", port) ? port : -1;
  }
  if (port_ <= 0) throw std::runtime_error(what + " cannot listen on port " + std::to_string(port));
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // A stop() before the thread listens would be lost and the join would never end.
  while (!server_.is_running()) std::this_thread::yield();
}

LoopbackHttpServer::~LoopbackHttpServer() {
  server_.stop();
  thread_.join();
}

}  // namespace testing_support
