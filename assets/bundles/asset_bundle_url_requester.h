#pragma once

// AssetBundleUrlRequester discovers the bundles storage URL of a world: one
// HTTP HEAD of the build's redirect address (time-out 5 s by default), whose
// header "x-amz-meta-assetbundle-url" names the storage. It remembers the
// answer, queues the callers that ask while the request runs and answers them
// in the order they asked; after a failure, the next caller (only) starts a
// new request. A failure is a failed or refused HEAD, a time-out, an answer
// without the header or with an empty one, or a storage URL that is not https
// on an allowed host (plain http is accepted only for a listed loopback
// origin, for tests): every queued caller's error action receives
// AssetBundleRequestUrlError. Callbacks run from the HTTP client's Poll, or
// inside GetBundlesStorageUrl once the URL is known. One instance per world
// (GetInstance). Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/bundles/bundle_manifest_loader.h"
#include "platform/net/http_client.h"

namespace engine {
class World;
}

namespace assets {

struct AssetBundleUrlRequesterSettings {
  // Origins ("https://host[:port]", compared without case) a storage URL may point to; by default the
  // content-delivery host of the build.
  std::vector<std::string> AllowedStorageOrigins = {DefaultStorageOrigin()};
  // Why 5 s: the redirect object is tiny; a longer wait only delays the first bundle.
  int32_t TimeoutSeconds = 5;

  static std::string DefaultStorageOrigin();
};

class AssetBundleRequestUrlError : public std::runtime_error {
 public:
  explicit AssetBundleRequestUrlError(const std::string& redirect_address)
      : std::runtime_error("Error getting assetbundle redirect file Url: " + redirect_address) {}
};

class AssetBundleUrlRequester final : public IBundlesStorageUrlProvider {
 public:
  static constexpr const char* kHeader = "x-amz-meta-assetbundle-url";

  // The world's instance: the first call makes it with these arguments (and thereby sends the first
  // request); later calls return it and ignore theirs. REQUIRES on the first call: http is not null.
  static AssetBundleUrlRequester& GetInstance(engine::World& world, const std::string& redirect_address,
                                              std::shared_ptr<net::IHttpClient> http,
                                              AssetBundleUrlRequesterSettings settings = {});

  // Sends the request at once. REQUIRES: http is not null.
  AssetBundleUrlRequester(std::string redirect_address, std::shared_ptr<net::IHttpClient> http,
                          AssetBundleUrlRequesterSettings settings = {});
  ~AssetBundleUrlRequester() override;
  AssetBundleUrlRequester(const AssetBundleUrlRequester&) = delete;
  AssetBundleUrlRequester& operator=(const AssetBundleUrlRequester&) = delete;

  void GetBundlesStorageUrl(std::function<void(const std::string&)> callback,
                            std::function<void(const std::exception&)> on_error) override;
  // Sets the address, forgets the storage URL and any request running, and sends a new one.
  void ChangeFileUrl(std::string redirect_address);
  // After a failure: clears it and sends the request again; otherwise nothing.
  void RetryRequestBundlesUrl();
  // Appends the non-empty actions to the waiting lists.
  void SetCallbacks(std::function<void(const std::string&)> callback,
                    std::function<void(const std::exception&)> on_error);
  // Drops both waiting lists.
  void Reset();

  const std::string& FileUrl() const { return file_url_; }
  // Empty until known.
  const std::string& BundlesUrl() const { return bundles_url_; }
  bool HasErrored() const { return has_errored_; }
  // Whether `url` is one the settings allow as a storage URL.
  bool IsAllowedStorageUrl(const std::string& url) const;

 private:
  void RequestAssetBundleStorageUrl();
  void OnAnswer(const net::HttpResponse& response);
  void RecordUrl(const std::string& url);
  void RecordFailure();

  // Fixed after construction.
  const std::shared_ptr<net::IHttpClient> http_;
  const AssetBundleUrlRequesterSettings settings_;

  // Frame-loop state.
  std::string file_url_;
  std::string bundles_url_;
  bool has_errored_ = false;
  uint64_t transfer_id_ = 0;
  std::vector<std::function<void(const std::exception&)>> on_error_callbacks_;
  std::vector<std::function<void(const std::string&)>> on_finish_callbacks_;
  // Answers of a request this object outlived are dropped.
  std::shared_ptr<AssetBundleUrlRequester*> self_ = std::make_shared<AssetBundleUrlRequester*>(this);
};

}  // namespace assets
