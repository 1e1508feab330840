#pragma once

// IBundleManifestLoader is a source of one bundle manifest. LoadManifest
// invokes exactly one of its two actions, once: `complete` with the parsed
// collection (null only from the null loader), or `failure` with a one-line
// reason. When each loader calls back is said with it. NullRemoteBundleManifestLoader
// completes at once with no collection and never fails.
//
// IBundlesStorageUrlProvider is what hands out the bundles storage URL (the
// discovery of asset_bundle_url_requester.h, or the asset-bundle library in
// front of it): `callback` with the URL, or `on_error` with the failure.

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "assets/bundles/asset_bundle_collection.h"

namespace assets {

using ManifestComplete = std::function<void(std::shared_ptr<AssetBundleCollection>)>;
using ManifestFailure = std::function<void(const std::string&)>;

class IBundleManifestLoader {
 public:
  virtual ~IBundleManifestLoader() = default;
  virtual void LoadManifest(ManifestComplete complete, ManifestFailure failure) = 0;
};

class NullRemoteBundleManifestLoader final : public IBundleManifestLoader {
 public:
  void LoadManifest(ManifestComplete complete, ManifestFailure) override {
    if (complete) complete(nullptr);
  }
};

class IBundlesStorageUrlProvider {
 public:
  virtual ~IBundlesStorageUrlProvider() = default;
  virtual void GetBundlesStorageUrl(std::function<void(const std::string&)> callback,
                                    std::function<void(const std::exception&)> on_error) = 0;
};

}  // namespace assets
