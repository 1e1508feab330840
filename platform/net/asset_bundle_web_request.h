#pragma once

// AssetBundleWebRequest fetches one asset bundle through the world's
// versioned bundle cache: when the cache holds the key, the bundle is read
// from it without network traffic; otherwise it is downloaded with HTTP GET,
// checked (size when one is expected, the file's structure, the CRC-32 when
// one is named, the MD5 against the key's hash when it is valid), stored in
// the cache under the key and opened. A download that fails its check is a
// failed request and nothing is stored. While downloading, DownloadedBytes()
// tells the bytes received so far. Abort() ends a running request as failed.
// The request is done on a later frame or from the HTTP client's Poll, never
// inside SendWebRequest or Abort; completions run once, on the frame loop.
// REQUIRES: the world outlives the request (destroying the request cancels its
// transfer). Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/asset_bundle.h"
#include "platform/engine/bundle_cache.h"
#include "platform/net/http_client.h"

namespace engine {
class World;
}

namespace net {

enum class WebRequestResult {
  kInProgress,
  kSuccess,
  kConnectionError,      // no complete response: network, time-out, too large, aborted
  kProtocolError,        // a status of 400 or more
  kDataProcessingError,  // the bytes failed their check
};

class AssetBundleWebRequest : public std::enable_shared_from_this<AssetBundleWebRequest> {
 public:
  // Why 600 s: a large bundle on a slow mobile link takes minutes; a stalled server must still end it.
  static constexpr int32_t kDefaultTimeoutS = 600;
  // Why 512 MiB: the limit when the manifest names no size; far above any bundle of the game.
  static constexpr int64_t kDefaultMaxBytes = 512LL << 20;

  // `expected_size` 0: not checked. `crc` 0: not checked.
  static std::shared_ptr<AssetBundleWebRequest> Get(engine::World& world, std::shared_ptr<IHttpClient> http,
                                                    std::string url, engine::CachedAssetBundle key, uint32_t crc,
                                                    uint64_t expected_size = 0);
  ~AssetBundleWebRequest();
  AssetBundleWebRequest(const AssetBundleWebRequest&) = delete;
  AssetBundleWebRequest& operator=(const AssetBundleWebRequest&) = delete;

  // Starts it (once; later calls do nothing).
  void SendWebRequest();
  // Ends a running request as a failed one (kConnectionError, "Request aborted") on a later frame,
  // where its completions run; the transfer stops at once. Nothing for a request that is done.
  void Abort();
  void AddCompletion(std::function<void(AssetBundleWebRequest&)> completion);

  const std::string& Url() const { return url_; }
  bool IsDone() const { return result_ != WebRequestResult::kInProgress; }
  WebRequestResult Result() const { return result_; }
  bool IsNetworkError() const { return result_ == WebRequestResult::kConnectionError; }
  bool IsHttpError() const { return result_ == WebRequestResult::kProtocolError; }
  // The HTTP status, 0 when none arrived (or served from the cache).
  int64_t ResponseCode() const { return response_code_; }
  const std::string& Error() const { return error_; }
  // Bytes received so far; the file's size once done from the network or the cache.
  uint64_t DownloadedBytes() const;
  // Received ÷ expected size while downloading (0 without an expected size); 1 once done.
  float DownloadProgress() const;
  // The opened bundle after a success, else null.
  const engine::AssetBundlePtr& GetAssetBundle() const { return bundle_; }
  // Whether the bundle came from the cache.
  bool ServedFromCache() const { return from_cache_; }

 private:
  AssetBundleWebRequest(engine::World& world, std::shared_ptr<IHttpClient> http, std::string url,
                        engine::CachedAssetBundle key, uint32_t crc, uint64_t expected_size);
  void StartDownload();
  void OnResponse(const HttpResponse& response);
  void Finish(WebRequestResult result, std::string error);
  // The reason the bytes fail their check, or "" when they pass; opens the bundle.
  std::string Check(std::vector<uint8_t> bytes);

  // Fixed after construction.
  engine::World& world_;
  const std::shared_ptr<IHttpClient> http_;
  const std::string url_;
  const engine::CachedAssetBundle key_;
  const uint32_t crc_;
  const uint64_t expected_size_;

  // Frame-loop state.
  uint64_t transfer_id_ = 0;
  bool sent_ = false;
  bool from_cache_ = false;
  bool aborting_ = false;
  WebRequestResult result_ = WebRequestResult::kInProgress;
  int64_t response_code_ = 0;
  uint64_t done_bytes_ = 0;
  std::string error_;
  engine::AssetBundlePtr bundle_;
  std::vector<std::function<void(AssetBundleWebRequest&)>> completions_;
};

}  // namespace net
