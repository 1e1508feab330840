#pragma once

// RemoteBundleManifestLoader fetches "remoteassetbundlecollection.json" from
// the bundles storage location: it asks its storage-URL provider for the
// location, then GETs GetObjectUrl(location, file) and parses the answer.
// Outcomes, all from the HTTP client's Poll or the provider's callback, never
// inside LoadManifest unless the provider answers at once: `complete` with the
// collection; `failure` with the discovery error's message (also written to
// the console), with "Failed to get remote manifest. URI: {0}, Error {1}: {2}"
// for a failed or refused GET, or with the parse error. Frame-loop only.

#include <memory>
#include <string>
#include <string_view>

#include "assets/bundles/bundle_manifest_loader.h"
#include "platform/net/http_client.h"

namespace engine {
class Console;
}

namespace assets {

class RemoteBundleManifestLoader final : public IBundleManifestLoader {
 public:
  static constexpr const char* kFileName = "remoteassetbundlecollection.json";
  // Why 60 s: a manifest is small; a stalled storage host must not hold the start-up for ever.
  static constexpr int32_t kTimeoutS = 60;

  // `build_number` is the running build's (BuildInfo.BuildNumber). REQUIRES: http is not null.
  RemoteBundleManifestLoader(IBundlesStorageUrlProvider& storage, std::string platform, std::string build_number,
                             std::shared_ptr<net::IHttpClient> http, engine::Console& console);

  void LoadManifest(ManifestComplete complete, ManifestFailure failure) override;

  // The storage URL with {0} the platform word and {1} the build number, then "/" unless the storage
  // URL ends with one, then the file name.
  std::string GetObjectUrl(std::string_view storage_url, std::string_view file_name) const;

 private:
  IBundlesStorageUrlProvider& storage_;
  const std::string platform_;
  const std::string build_number_;
  const std::shared_ptr<net::IHttpClient> http_;
  engine::Console& console_;
};

// `text` with every "{0}" replaced by `first` and every "{1}" by `second`; other braces stay.
std::string FormatTwoHoles(std::string_view text, std::string_view first, std::string_view second);

}  // namespace assets
