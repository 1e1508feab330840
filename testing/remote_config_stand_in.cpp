/*
 * Serves one JSON document behind HTTP Basic authentication and counts the requests it answered
 * and refused. The constructor settles the user and password, derives from them the one header
 * value it accepts, and starts the server last. Each request is checked, counted and given its
 * document under the mutex, which SetDocument and the two counters also take, so a test may call
 * them while requests run.
 */
#include "testing/remote_config_stand_in.h"

#include <functional>
#include <random>

namespace testing_support {

namespace {

// Why 16 hex digits: a password no one guesses on a machine shared for a run.
std::string RandomSecret() {
  std::random_device device;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string secret;
  for (int i = 0; i < 16; ++i) secret += "0123456789abcdef"[digit(device)];
  return secret;
}

}  // namespace

nlohmann::ordered_json RemoteConfigStandIn::Document(const std::string& first_install_id) {
  // The parity of the id's hash picks the group, so an install keeps its group for the whole run.
  // std::hash promises equal results only within one run of a program, so tests shouldn't
  // hard-code the group of an id.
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
    // Declared outside the locked block: the copy is taken under the mutex and serialised after
    // its release, so a concurrent SetDocument cannot change it halfway.
    nlohmann::ordered_json document;
    {
      std::lock_guard<std::mutex> guard(mutex_);
      // The whole header value is compared; a request without the header yields an empty string
      // and is refused.
      if (request.get_header_value("Authorization") != authorization_) {
        ++refusals_;
        response.status = 401;
        response.set_header("WWW-Authenticate", "Basic realm=\"remote config\"");
        return;
      }
      ++downloads_;
      // Once a document is set, "fiu" no longer matters.
      document = document_ ? *document_ : Document(request.get_param_value("fiu"));
    }
    response.set_content(document.dump(), "application/json");
  });
}

// Members initialise in declaration order, so the header value is built from the finished members,
// not from the parameters, which may have been moved from.
RemoteConfigStandIn::RemoteConfigStandIn(int port, std::string user, std::string password)
    : user_(user.empty() ? "duelpitch-" + RandomSecret().substr(0, 6) : std::move(user)),
      password_(password.empty() ? RandomSecret() : std::move(password)),
      authorization_(httplib::make_basic_authentication_header(user_, password_).second),
      server_([this](httplib::Server& server) { Mount(server); }, port, "the remote-config stand-in") {}

std::vector<std::string> RemoteConfigStandIn::Environment() const {
  return {std::string(kUrlVariable) + "=" + Url(), std::string(kUserVariable) + "=" + user_,
          std::string(kPasswordVariable) + "=" + password_};
}

void RemoteConfigStandIn::SetDocument(nlohmann::ordered_json document) {
  std::lock_guard<std::mutex> guard(mutex_);
  document_ = std::make_unique<nlohmann::ordered_json>(std::move(document));
}

size_t RemoteConfigStandIn::Downloads() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return downloads_;
}

size_t RemoteConfigStandIn::Refusals() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return refusals_;
}

}  // namespace testing_support
