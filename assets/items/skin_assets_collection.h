#pragma once

// The character skins: SkinAsset names one skin's own downloadable bundle
// and the assets inside it, and is an item asset whose sprites live in the
// view-template bundle; SkinAssetsCollection lists every skin with the
// names of the loader templates and of the bundle of the skins' sprites.
// Look-ups take the first skin of the id in list order (ordinal). Read-only
// data for the run; frame-loop only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/item_asset.h"

namespace assets {

class IAssetBundleLibrary;

class SkinAsset final : public IItemAsset {
 public:
  // Always the view-template bundle, whatever the skin's own bundle.
  std::string ItemAssetBundleName() const override { return kViewsAssetBundle; }
  std::string ItemId() const override { return _skinId; }
  std::string ItemNameKey() const override { return _skinNameKey; }
  std::string ItemSpriteAssetName() const override { return _skinSpriteAssetName; }
  std::string ItemBackgroundSpriteAssetName() const override { return _skinBackgroundSpriteAssetName; }

  const std::string& SkinTemplateAssetName() const { return _skinTemplateAssetName; }
  const std::string& SkinExtraButtonTemplateAssetName() const { return _skinExtraButtonTemplateAssetName; }
  // The skin's own bundle.
  const std::string& AssetBundleName() const { return _skinAssetBundleName; }
  const std::string& MenuAnimatorControllerName() const { return _skinMenuAnimatorControllerName; }
  const std::string& VictoryCameraName() const { return _skinVictoryCameraName; }
  bool OverridesShoes() const { return _overridesShoes; }
  bool OverridesWristband() const { return _overridesWristband; }
  bool OverridesArmband() const { return _overridesArmband; }

  std::string _skinId;
  std::string _skinNameKey;
  std::string _skinSpriteAssetName;
  std::string _skinTemplateAssetName;
  std::string _skinAssetBundleName;
  std::string _skinBackgroundSpriteAssetName;
  std::string _skinMenuAnimatorControllerName;
  std::string _skinVictoryCameraName;
  std::string _skinExtraButtonTemplateAssetName;
  bool _overridesShoes = false;
  bool _overridesWristband = false;
  bool _overridesArmband = false;
};

using SkinAssetPtr = std::shared_ptr<const SkinAsset>;

class SkinAssetsCollection {
 public:
  const std::string& CharacterLoaderTemplateAssetName() const { return _characterLoaderTemplateAssetName; }
  const std::string& OfferCharacterLoaderTemplateAssetName() const { return _offerCharacterLoaderTemplateAssetName; }
  const std::string& SpritesBundleName() const { return _spritesBundleName; }
  const std::string& SpriteLoaderTemplateAssetName() const { return _spriteLoaderTemplateAssetName; }

  // Null for an empty id or one no skin has.
  SkinAssetPtr GetSkinAssetById(const std::string& skin_id) const;
  // The same, only when the library has the skin's bundle loaded and needs
  // no load for it; null otherwise, also for a bundle the library does not know.
  SkinAssetPtr GetSkinAssetByIdIfDownloaded(const std::string& skin_id, const IAssetBundleLibrary& library) const;
  std::optional<std::string> GetSkinAssetBundleById(const std::string& skin_id) const;
  // Every skin's bundle in list order, duplicates kept.
  std::vector<std::string> GetSkinsBundleName() const;

  // Null entries are skipped.
  std::vector<SkinAssetPtr> _cosmeticAssets;
  std::string _characterLoaderTemplateAssetName;
  std::string _offerCharacterLoaderTemplateAssetName;
  std::string _spritesBundleName;
  std::string _spriteLoaderTemplateAssetName;
};

}  // namespace assets
