#include "testing/remote_config_stand_in.h"

#include <functional>
#include <stdexcept>
#include <thread>

namespace testing_support {

nlohmann::ordered_json RemoteConfigStandIn::Document(const std::string& first_install_id) {
  const std::string group = std::hash<std::string>{}(first_install_id) % 2 == 0 ? "a" : "b";
  return {
      {"OrvoPanicMessage",
       {{"Enabled", false},
        {"Title", ""},
        {"Message", ""},
        {"RedirectToUrl", ""},
        {"PositiveButton", "OK"},
        {"NegativeButton", ""}}},
      {"OrvoABTests",
       {{"tests", nlohmann::ordered_json::array(
                      {{{"name", kTestName}, {"group", group}, {"version", kTestVersion}, {"state", "active"}}})}}},
      {"OrvoQualitySettings",
       {{"defaultQuality", 2},
        {"deviceModelMapping", nlohmann::ordered_json::array()},
        {"deviceIndustrialDesignMapping", nlohmann::ordered_json::array()},
        {"graphicDeviceMapping", nlohmann::ordered_json::array()}}},
      {"OrvoAds", {{"enable", true}}},
  };
}

void RemoteConfigStandIn::Mount(httplib::Server& server) {
  server.Get(kPath, [this](const httplib::Request& request, httplib::Response& response) {
    nlohmann::ordered_json document;
    {
      std::lock_guard<std::mutex> guard(mutex_);
      ++downloads_;
      document = document_ ? *document_ : Document(request.get_param_value("fiu"));
    }
    response.set_content(document.dump(), "application/json");
  });
}

RemoteConfigStandIn::RemoteConfigStandIn(int port) {
  Mount(server_);
  if (port == 0) {
    port_ = server_.bind_to_any_port("127.0.0.1");
  } else if (server_.bind_to_port("127.0.0.1", port)) {
    port_ = port;
  } else {
    port_ = -1;
  }
  if (port_ <= 0) throw std::runtime_error("the remote-config stand-in cannot listen on port " + std::to_string(port));
  thread_ = std::make_unique<std::thread>([this] { server_.listen_after_bind(); });
  // A stop() before the thread listens would be lost and the join would never end.
  while (!server_.is_running()) std::this_thread::yield();
}

RemoteConfigStandIn::~RemoteConfigStandIn() {
  server_.stop();
  thread_->join();
}

void RemoteConfigStandIn::SetDocument(nlohmann::ordered_json document) {
  std::lock_guard<std::mutex> guard(mutex_);
  document_ = std::make_unique<nlohmann::ordered_json>(std::move(document));
}

size_t RemoteConfigStandIn::Downloads() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return downloads_;
}

}  // namespace testing_support
