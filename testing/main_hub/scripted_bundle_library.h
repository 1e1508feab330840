#pragma once

// ScriptedBundleLibrary is an asset-bundle library whose bundles a test
// declares (built in, or remote with a size) and whose downloads it drives:
// a load of a built-in or loaded bundle answers inside the call; a load of a
// remote one starts a download that waits until the test moves it
// (Receive), ends it (Finish) or fails it (Fail); a waiting observer can be
// taken off. Every load, cancel and removal is written to `calls` ("load a",
// "cancel b", "unregister a"). Unknown names throw
// BundleNotFoundException, as the library does. Frame-loop only.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/bundles/asset_bundle_library.h"

namespace testing_main_hub {

class ScriptedBundleLibrary final : public assets::NullAssetBundleLibrary {
 public:
  // A built-in bundle that does not open answers none.
  void AddBuiltin(const std::string& name, bool opens = true);
  void AddRemote(const std::string& name, uint64_t size_in_bytes, bool loaded = false);

  // The running download of `name` has received `bytes` in all.
  void Receive(const std::string& name, uint64_t bytes);
  // The download ends with the bundle loaded, or with none; the waiting observers run.
  void Finish(const std::string& name);
  void Fail(const std::string& name);
  bool IsDownloading(const std::string& name) const;

  std::vector<std::string> calls;

  // Every declared bundle is defined.
  bool HasBundleDefinition(const std::string& name) const override { return bundles_.count(name) != 0; }
  uint64_t LoadAssetBundle(const std::string& name, assets::BundleCompletion completed) override;
  void UnregisterAssetBundleLoadCallback(const std::string& name, uint64_t callback_id) override;
  void CancelAssetBundleDownload(const std::string& name) override;
  assets::WillNeedLoadResult WillNeedLoad(const std::string& name) const override;
  assets::AssetBundleDownloadState GetDownloadStats(const std::string& name) const override;

 private:
  struct Bundle {
    bool remote = false;
    bool opens = true;
    uint64_t size = 0;
    bool loaded = false;
    bool downloading = false;
    uint64_t received = 0;
    // The waiting observers with their ids.
    std::vector<std::pair<uint64_t, assets::BundleCompletion>> waiting;
  };
  Bundle& Find(const std::string& name);
  const Bundle& Find(const std::string& name) const;
  // Throws BundleNotFoundException for a name that is not remote.
  Bundle& FindRemote(const std::string& name);
  void End(const std::string& name, bool loaded);

  std::map<std::string, Bundle> bundles_;
  uint64_t next_id_ = 0;
};

}  // namespace testing_main_hub
