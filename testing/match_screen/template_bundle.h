#pragma once

// TemplateBundle is an asset bundle of templates only, for tests: each asset
// name answers the name of a template builder registered with the world,
// as a loaded bundle answers a template; it holds no scene. Immutable.

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "assets/bundles/asset_bundle_wrapper.h"

namespace testing_support {

class TemplateBundle final : public assets::IAssetBundleWrapper {
 public:
  explicit TemplateBundle(std::map<std::string, std::string, std::less<>> templates)
      : templates_(std::move(templates)) {}

  using assets::IAssetBundleWrapper::LoadAsset;
  bool ContainsAsset(std::string_view asset_name) const override { return templates_.contains(asset_name); }
  bool ContainsScene(std::string_view) const override { return false; }
  std::any LoadAsset(std::string_view asset_name) const override {
    const auto it = templates_.find(asset_name);
    return it == templates_.end() ? std::any() : std::any(it->second);
  }

 private:
  std::map<std::string, std::string, std::less<>> templates_;
};

}  // namespace testing_support
