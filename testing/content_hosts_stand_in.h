#pragma once

// ContentHostsStandIn stands in, in local runs and tests, for the two web hosts a client loads content from besides
// the backend, on one HTTP server on 127.0.0.1:
//   - the remote-assets service: GET "/api/url/localization?language=L&..." describes the strings table of L that
//     `strings_folder` holds ("<L>.json"), at version 1 and with the strings version of the folder's
//     "localization_metadata.json", so a client that ships the same table keeps it; 404 when the folder has none.
//     The table itself is at "strings/<L>.json".
//   - the players' picture host: GET "pictures/<anything>" answers a 1x1 PNG.
// Requests run on the server's thread; thread-safe.

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>

#include "testing/loopback_http_server.h"

namespace testing_support {

class ContentHostsStandIn {
 public:
  static constexpr const char* kDescriptionPath = "/api/url/localization";
  // The picture host's base address under Url().
  static constexpr const char* kPicturesPath = "pictures/";

  // Serves the strings tables of `strings_folder` on `port` of 127.0.0.1 (0: a free one). Throws
  // std::runtime_error when it cannot listen.
  explicit ContentHostsStandIn(std::filesystem::path strings_folder, int port = 0);

  // The remote-assets service's address, as the client's settings name it (no trailing '/').
  std::string RemoteAssetsUrl() const;
  // What the fixture players' picture addresses are served under ("http://127.0.0.1:<port>/pictures/").
  std::string PicturesUrl() const { return server_.Url() + kPicturesPath; }
  size_t Descriptions() const;
  size_t Pictures() const;

 private:
  void Mount(httplib::Server& server);

  const std::filesystem::path strings_folder_;
  mutable std::mutex mutex_;
  size_t descriptions_ = 0;
  size_t pictures_ = 0;
  // Last: it stops before what its routes read goes.
  LoopbackHttpServer server_;
};

}  // namespace testing_support
