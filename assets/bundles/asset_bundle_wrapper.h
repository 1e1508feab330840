#pragma once

// IAssetBundleWrapper is one loaded asset bundle as the game's code sees it:
// whether it holds an asset or a scene, and its assets by name. An
// AssetBundleWrapper holds one opened engine bundle, or none when the engine
// could not open the file; an empty wrapper holds nothing and answers false
// and empty values, never fails. Assets come as their kind's type: a record
// as std::string_view, a sound bank as std::span<const uint8_t> (both views
// valid while the wrapper lives), a sprite as engine::Sprite, a material as
// engine::MaterialPtr, a template as its builder's name (std::string).
// Immutable; frame-loop only.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/engine/asset_bundle.h"

namespace assets {

class IAssetBundleWrapper {
 public:
  virtual ~IAssetBundleWrapper() = default;
  virtual bool ContainsAsset(std::string_view asset_name) const = 0;
  // Whether the bundle carries the scene (its path "Assets/Game/Scenes/<name>.scene").
  virtual bool ContainsScene(std::string_view scene_name) const = 0;
  // The asset as its kind's type (see above), or an empty value.
  virtual std::any LoadAsset(std::string_view asset_name) const = 0;
  // The asset when it is of type T, else none.
  template <typename T>
  std::optional<T> LoadAsset(std::string_view asset_name) const {
    const std::any asset = LoadAsset(asset_name);
    if (const T* typed = std::any_cast<T>(&asset)) return *typed;
    return std::nullopt;
  }
};

using AssetBundleWrapperPtr = std::shared_ptr<const IAssetBundleWrapper>;

class AssetBundleWrapper final : public IAssetBundleWrapper {
 public:
  // `bundle` may be null (an empty wrapper).
  explicit AssetBundleWrapper(engine::AssetBundlePtr bundle) : bundle_(std::move(bundle)) {}

  using IAssetBundleWrapper::LoadAsset;
  bool ContainsAsset(std::string_view asset_name) const override { return Contains(asset_name); }
  bool ContainsScene(std::string_view scene_name) const override;
  std::any LoadAsset(std::string_view asset_name) const override;

  // The same test as ContainsAsset (an empty wrapper holds nothing).
  bool Contains(std::string_view asset_name) const { return bundle_ && bundle_->Contains(asset_name); }
  // The engine bundle, null for an empty wrapper.
  const engine::AssetBundlePtr& AssetBundle() const { return bundle_; }

 private:
  const engine::AssetBundlePtr bundle_;
};

}  // namespace assets
