#include "testing/remote_config_stand_in.h"

#include <functional>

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

RemoteConfigStandIn::RemoteConfigStandIn(int port)
    : server_([this](httplib::Server& server) { Mount(server); }, port, "the remote-config stand-in") {}

void RemoteConfigStandIn::SetDocument(nlohmann::ordered_json document) {
  std::lock_guard<std::mutex> guard(mutex_);
  document_ = std::make_unique<nlohmann::ordered_json>(std::move(document));
}

size_t RemoteConfigStandIn::Downloads() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return downloads_;
}

}  // namespace testing_support
