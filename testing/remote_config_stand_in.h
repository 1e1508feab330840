#pragma once

// RemoteConfigStandIn stands in for the maker's remote-config service in local runs and tests: an HTTP server on
// 127.0.0.1 whose GET "/config" answers the document the client's modules read (panic message off, one A/B test whose
// group follows the query's first-install id "fiu", the quality table, the ads switch) to a client that presents its
// user and password by HTTP Basic authentication, and 401 to any other. Requests run on the server's thread;
// thread-safe.

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "testing/loopback_http_server.h"

namespace testing_support {

class RemoteConfigStandIn {
 public:
  static constexpr const char* kPath = "/config";
  static constexpr const char* kTestName = "hub_layout";
  static constexpr int kTestVersion = 2;

  // The document the service answers an install whose first-install id is `first_install_id`.
  static nlohmann::ordered_json Document(const std::string& first_install_id);

  // The environment variables through which the client program takes the service's address and credentials.
  static constexpr const char* kUrlVariable = "DUELPITCH_REMOTE_CONFIG_URL";
  static constexpr const char* kUserVariable = "DUELPITCH_REMOTE_CONFIG_USER";
  static constexpr const char* kPasswordVariable = "DUELPITCH_REMOTE_CONFIG_PASSWORD";

  // Listens on `port` of 127.0.0.1 (0: a free one) and asks for `user` and `password`; an empty one of them: a
  // random one of its own. Throws std::runtime_error when it cannot listen.
  explicit RemoteConfigStandIn(int port = 0, std::string user = {}, std::string password = {});

  int Port() const { return server_.Port(); }
  // The base address the client's settings name ("http://127.0.0.1:<port>/").
  std::string Url() const { return server_.Url(); }
  const std::string& User() const { return user_; }
  const std::string& Password() const { return password_; }
  // The client program's environment for this service: "NAME=value" for the address, the user and the password.
  std::vector<std::string> Environment() const;
  // Answers `document` from now on instead of Document.
  void SetDocument(nlohmann::ordered_json document);
  size_t Downloads() const;
  // The requests refused with 401.
  size_t Refusals() const;

 private:
  // Answers Document, or the document set last.
  void Mount(httplib::Server& server);

  const std::string user_;
  const std::string password_;
  // The "Authorization" header value a request must carry.
  const std::string authorization_;
  mutable std::mutex mutex_;
  std::unique_ptr<nlohmann::ordered_json> document_;
  size_t downloads_ = 0;
  size_t refusals_ = 0;
  // Last: it stops before what its routes read goes.
  LoopbackHttpServer server_;
};

}  // namespace testing_support
