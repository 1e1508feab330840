#pragma once

// ReplayUploader is the match server's IReplayUploader over object storage:
// it names each replay file by a public address in the replay bucket and
// stores it with one HTTP PUT signed with Signature Version 4. Upload answers
// the address at once; the request finishes later in the HTTP client, and a
// failed one (network error, refused signature) is logged as a warning with
// the file name and the status, never with a key, and is not retried. The
// bucket, project and keys are read from the settings at every call; the
// storage scheme and host are the uploader's own settings, so tests can aim
// it at a loopback server. Main loop only; uploads share nothing.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/clock.h"
#include "platform/net/http_client.h"
#include "server/rooms/i_replay_uploader.h"
#include "server/settings/server_defines.h"

namespace server::rooms {

// Where the replay bucket is served: the address is "<Scheme>://<bucket>.<Host>/...".
struct ReplayStorage {
  std::string Scheme = "https";
  // Host name, optionally with ":<port>".
  std::string Host = "s3.amazonaws.com";
};

class ReplayUploader final : public IReplayUploader {
 public:
  static constexpr const char* kRegion = "us-east-1";
  static constexpr const char* kService = "s3";
  // Why 60 s: a replay of a few hundred kilobytes goes up in seconds; a dead storage host must not hold the
  // request for the whole life of the process.
  static constexpr int32_t kUploadTimeoutS = 60;
  // The storage answers with at most a short XML document; anything larger is not an answer of it.
  static constexpr int64_t kMaxResponseBytes = 64 * 1024;

  // REQUIRES: http != nullptr, clock != nullptr. `settings` must outlive the uploader.
  ReplayUploader(const ServerDefines& settings, ReplayStorage storage, std::shared_ptr<net::IHttpClient> http,
                 std::shared_ptr<const core::IDeviceClock> clock);

  // Signs and sends the PUT of `payload` to BuildReplayUrl(fileName) and returns that address. When the address
  // does not parse (a bucket that is not a host name) nothing is sent and the error is logged.
  std::string Upload(const std::string& fileName, std::span<const uint8_t> payload) override;
  // "<scheme>://<bucket>.<host>/<project>/replay/<fileName>", the project and the file name percent-encoded as
  // one path segment each.
  std::string BuildReplayUrl(const std::string& fileName) override;

 private:
  // Fixed after construction.
  const ServerDefines& settings_;
  const ReplayStorage storage_;
  const std::shared_ptr<net::IHttpClient> http_;
  const std::shared_ptr<const core::IDeviceClock> clock_;
};

}  // namespace server::rooms
