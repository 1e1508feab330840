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

class TableAssetBundleLibrary final : public NullAssetBundleLibrary {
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
  AssetBundleWrapperPtr BundleViewTemplates() const override { return view_templates; }
  AssetBundleWrapperPtr BundleGameplayTemplates() const override { return gameplay_templates; }
  uint64_t LoadAssetBundle(const std::string& name, BundleCompletion) override {
    load_requests.push_back(name);
    return {};
  }
};

}  // namespace assets::testing
