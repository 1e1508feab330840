#pragma once

// BuiltinBundleManifestLoader reads the built-in manifest
// "assetbundlecollection.json" from the world's shipped-files folder;
// MockShippedFilesRemoteBundleManifestLoader reads
// "remoteassetbundlecollection.json" from the same place. A folder whose path
// holds "://" (inside the app package) is read with an HTTP GET, answered from
// the HTTP client's Poll: a refused or failed GET calls `failure` with its
// error. A plain folder is read at once: `complete` or `failure` runs inside
// LoadManifest. A missing file, an unreadable one, or text that does not
// parse calls `failure` (the mock also writes the missing file to the console).
// Frame-loop only.

#include <memory>
#include <string>

#include "assets/bundles/bundle_manifest_loader.h"
#include "platform/net/http_client.h"

namespace engine {
class World;
}

namespace assets {

class ShippedFileManifestLoader : public IBundleManifestLoader {
 public:
  // Why 30 s: the file lies in the app package; a GET of it that takes longer is broken.
  static constexpr int32_t kArchiveTimeoutS = 30;

  void LoadManifest(ManifestComplete complete, ManifestFailure failure) override;

 protected:
  // `http` is used only for a folder inside the package; may be null otherwise.
  ShippedFileManifestLoader(engine::World& world, std::shared_ptr<net::IHttpClient> http, std::string file_name,
                            std::string missing_prefix);

 private:
  engine::World& world_;
  const std::shared_ptr<net::IHttpClient> http_;
  const std::string file_name_;
  // Set for the mock: its words for a missing file, which it also logs.
  const std::string missing_prefix_;
};

class BuiltinBundleManifestLoader final : public ShippedFileManifestLoader {
 public:
  static constexpr const char* kFileName = "assetbundlecollection.json";
  explicit BuiltinBundleManifestLoader(engine::World& world, std::shared_ptr<net::IHttpClient> http = nullptr)
      : ShippedFileManifestLoader(world, std::move(http), kFileName, {}) {}
};

class MockShippedFilesRemoteBundleManifestLoader final : public ShippedFileManifestLoader {
 public:
  static constexpr const char* kFileName = "remoteassetbundlecollection.json";
  explicit MockShippedFilesRemoteBundleManifestLoader(engine::World& world,
                                                      std::shared_ptr<net::IHttpClient> http = nullptr)
      : ShippedFileManifestLoader(world, std::move(http), kFileName, "MockShippedFilesRemoteBundleManifestLoader") {}
};

}  // namespace assets
