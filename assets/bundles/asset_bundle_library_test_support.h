#pragma once

// For tests: TableAssetBundleLibrary answers WillNeedLoad and
// GetLoadedAssetBundleWrapper from two tables a test fills (a name missing
// from the first fails as the library does), answers the view and gameplay
// template bundles with the wrappers a test sets, records the names asked of
// LoadAssetBundle in order, and does nothing else.

#include <map>
#include <string>
#include <vector>

#include "assets/bundles/asset_bundle_library.h"

namespace assets::testing {

class TableAssetBundleLibrary final : public IAssetBundleLibrary {
 public:
  std::map<std::string, WillNeedLoadResult> will_need_load;
  std::map<std::string, AssetBundleWrapperPtr> loaded;
  std::vector<std::string> load_requests;
  AssetBundleWrapperPtr view_templates;
  AssetBundleWrapperPtr gameplay_templates;

  WillNeedLoadResult WillNeedLoad(const std::string& name) const override {
    auto it = will_need_load.find(name);
    if (it == will_need_load.end()) throw BundleNotFoundException(name);
    return it->second;
  }
  AssetBundleWrapperPtr GetLoadedAssetBundleWrapper(const std::string& name) const override {
    auto it = loaded.find(name);
    return it == loaded.end() ? nullptr : it->second;
  }
  AssetBundleWrapperPtr BundleSharedAssets() const override { return {}; }
  AssetBundleWrapperPtr BundleAudioAssets() const override { return {}; }
  AssetBundleWrapperPtr BundleViewTemplates() const override { return view_templates; }
  AssetBundleWrapperPtr BundleCourtTemplates() const override { return {}; }
  AssetBundleWrapperPtr BundleGameplayTemplates() const override { return gameplay_templates; }
  AssetBundleWrapperPtr BundleGameplayParameters() const override { return {}; }
  AssetBundleWrapperPtr BundleItemAssets() const override { return {}; }
  AssetBundleWrapperPtr BundleSkinAssets() const override { return {}; }
  AssetBundleWrapperPtr BundleEmojiAssets() const override { return {}; }
  AssetBundleWrapperPtr BundleArenaSharedAssets() const override { return {}; }
  AssetBundleWrapperPtr BundleStringSharedAssets() const override { return {}; }
  bool AllowDownloads() const override { return {}; }
  void SetAllowDownloads(bool) override {}
  bool LoadedEssentials() const override { return {}; }
  void SetupRemoteAssetBundleCollection(std::shared_ptr<const AssetBundleCollection>,
                                        std::function<void(bool)>) override {}
  void LoadBundlesInBackground() override {}
  void LoadEssentialRemoteBundles(std::function<void(bool)>) override {}
  std::shared_ptr<core::ILoadProgress> LoadEssentials(std::function<void(bool)>) override { return {}; }
  uint64_t LoadAssetBundle(const std::string& name, BundleCompletion) override {
    load_requests.push_back(name);
    return {};
  }
  void UnregisterAssetBundleLoadCallback(const std::string&, uint64_t) override {}
  void LoadAssetBundles(std::vector<std::string>, std::function<void(std::vector<AssetBundleWrapperPtr>)>) override {}
  AssetBundleWrapperPtr LoadedOrStartLoad(const std::string&) override { return {}; }
  void CancelAssetBundleDownload(const std::string&) override {}
  void CancelAssetBundleLoadForCarrierInternetReachability(const std::string&) override {}
  void CancelAllAssetBundleDownloads() override {}
  AssetBundleDownloadState GetDownloadStats(const std::string&) const override { return {}; }
  void SetBundleDownloadProgressListener(const std::string&, std::shared_ptr<IDownloadProgressListener>) override {}
  void GetBundlesStorageUrl(std::function<void(const std::string&)>,
                            std::function<void(const std::exception&)>) override {}
  bool HasBundleDefinition(const std::string&) const override { return {}; }
};

}  // namespace assets::testing
