#pragma once

// RemoteConfigStandIn stands in for the maker's remote-config service in local runs and tests: an HTTP server on
// 127.0.0.1 whose GET "/config" answers the document the client's modules read (panic message off, one A/B test whose
// group follows the query's first-install id "fiu", the quality table, the ads switch), without credentials.
// Requests run on the server's thread; thread-safe.

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "testing/loopback_http_server.h"

namespace testing_support {

class RemoteConfigStandIn {
 public:
  static constexpr const char* kPath = "/config";
  static constexpr const char* kTestName = "hub_layout";
  static constexpr int kTestVersion = 2;

  // The document the service answers an install whose first-install id is `first_install_id`.
  static nlohmann::ordered_json Document(const std::string& first_install_id);

  // Listens on `port` of 127.0.0.1 (0: a free one). Throws std::runtime_error when it cannot.
  explicit RemoteConfigStandIn(int port = 0);

  int Port() const { return server_.Port(); }
  // The base address the client's settings name ("http://127.0.0.1:<port>/").
  std::string Url() const { return server_.Url(); }
  // Answers `document` from now on instead of Document.
  void SetDocument(nlohmann::ordered_json document);
  size_t Downloads() const;

 private:
  // Answers Document, or the document set last.
  void Mount(httplib::Server& server);

  mutable std::mutex mutex_;
  std::unique_ptr<nlohmann::ordered_json> document_;
  size_t downloads_ = 0;
  // Last: it stops before what its routes read goes.
  LoopbackHttpServer server_;
};

}  // namespace testing_support
