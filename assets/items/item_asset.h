#pragma once

// The visual records of catalogue items, filled by content tooling and read
// from asset bundles: which sprites, materials, meshes, textures and
// animators show an item (names inside bundles) and a few display facts.
// Every kind derives from ItemAsset, which holds the four common fields; the
// kinds keep the names of an older item model (ItemAssetKindFor maps the
// catalogue's types onto them). Absent fields keep the defaults below.
// Value records; frame-loop only.

#include <cstdint>
#include <memory>
#include <string>

#include "gameplay_data/item_config.h"
#include "platform/engine/color.h"
#include "platform/engine/gradient.h"

namespace assets {

class IItemAsset {
 public:
  virtual ~IItemAsset() = default;
  virtual std::string ItemAssetBundleName() const = 0;
  virtual std::string ItemId() const = 0;
  virtual std::string ItemNameKey() const = 0;
  virtual std::string ItemSpriteAssetName() const = 0;
  virtual std::string ItemBackgroundSpriteAssetName() const = 0;
};

// The bundle of the sprites of every kind but strings.
inline constexpr const char* kViewsAssetBundle = "viewsassetbundle";

class ItemAsset : public IItemAsset {
 public:
  std::string ItemAssetBundleName() const override { return kViewsAssetBundle; }
  std::string ItemId() const override { return _itemId; }
  std::string ItemNameKey() const override { return _itemNameKey; }
  std::string ItemSpriteAssetName() const override { return _itemSpriteAssetName; }
  std::string ItemBackgroundSpriteAssetName() const override { return _itemBackgroundSpriteAssetName; }

  std::string _itemId;
  std::string _itemNameKey;
  std::string _itemSpriteAssetName;
  std::string _itemBackgroundSpriteAssetName;
};

class CharacterItemAsset : public ItemAsset {
 public:
  std::string CharacterCardSpriteAssetName() const { return _characterCardSpriteAssetName; }
  std::string CharacterLargeSpriteAssetName() const { return _characterLargeSpriteAssetName; }
  std::string TemplateAssetName() const { return _templateAssetName; }
  std::string VictoryCameraTemplateName() const { return _victoryCameraTemplateName; }
  std::string GameplayAnimatorName() const { return _gameplayAnimatorName; }
  std::string MenuAnimatorName() const { return _menuAnimatorName; }
  std::string EndGameSpriteAssetName() const { return _endGameSpriteAssetName; }
  std::string CharacterPlayStyleKey() const { return _characterPlayStyleKey; }
  std::string CharacterShortDescriptionKey() const { return _characterShortDescriptionKey; }
  std::string CharacterLargerDescriptionKey() const { return _characterLargerDescriptionKey; }
  bool IsFemale() const { return _isFemale; }
  int32_t Age() const { return _age; }
  int32_t Order() const { return _order; }
  const engine::Gradient& Color() const { return _color; }

  std::string _characterCardSpriteAssetName;
  std::string _characterLargeSpriteAssetName;
  std::string _templateAssetName;
  std::string _victoryCameraTemplateName;
  std::string _gameplayAnimatorName;
  std::string _menuAnimatorName;
  std::string _endGameSpriteAssetName;
  std::string _characterPlayStyleKey;
  std::string _characterShortDescriptionKey;
  std::string _characterLargerDescriptionKey;
  bool _isFemale = false;
  int32_t _age = 0;
  int32_t _order = 0;
  engine::Gradient _color;

  // Content tooling: `fields` under a new random item id.
  static CharacterItemAsset Create(const CharacterItemAsset& fields);
  // Content tooling: takes every field of `other` but the id; its name and
  // description keys only when `replaceNameDescription`.
  void ReplaceWith(const CharacterItemAsset& other, bool replaceNameDescription);
};

class RacquetItemAsset : public ItemAsset {
 public:
  std::string RacquetFrameAssetName() const { return _racquetFrameAssetName; }
  std::string MaterialAssetName() const { return _materialAssetName; }
  std::string RacketMeshAssetName() const { return _racketMeshAssetName; }

  std::string _racquetFrameAssetName;
  std::string _materialAssetName;
  std::string _racketMeshAssetName;
};

class GripItemAsset : public ItemAsset {
 public:
  std::string MaterialAssetName() const { return _materialAssetName; }
  std::string MeshAssetName() const { return _meshAssetName; }

  std::string _materialAssetName;
  std::string _meshAssetName;
};

class ShoesItemAsset : public ItemAsset {
 public:
  std::string MeshAssetName() const { return _meshAssetName; }

  std::string _meshAssetName;
};

class WristbandItemAsset : public ItemAsset {
 public:
  std::string MeshAssetName() const { return _meshAssetName; }
  std::string ArmbandTextureName() const { return _armbandTextureName; }

  std::string _meshAssetName;
  std::string _armbandTextureName;

  // Content tooling: `fields` under a new random item id.
  static WristbandItemAsset Create(const WristbandItemAsset& fields);
  // Content tooling: takes every field of `other` but the id; its name key
  // only when `replaceNameDescription`.
  void ReplaceWith(const WristbandItemAsset& other, bool replaceNameDescription);
};

class StringsItemAsset : public ItemAsset {
 public:
  // Why 999: a new strings item sorts after every placed one.
  static constexpr int32_t kNewRecordOrder = 999;

  // The bundle of this item's effect object, icon and perspective icon.
  std::string ItemAssetBundleName() const override { return _itemAssetBundleName; }
  std::string ItemDescriptionKey() const { return _itemDescriptionKey; }
  // In "stringsharedassetbundle".
  std::string MaterialAssetName() const { return _materialAssetName; }
  std::string VfxAssetName() const { return _vfxAssetName; }
  std::string ItemIconSpriteAssetName() const { return _itemIconSpriteAssetName; }
  // In "stringlowresiconspritesassetbundle".
  std::string ItemIconSpriteLowResAssetName() const { return _itemIconSpriteLowResAssetName; }
  std::string ItemIconPerspectiveSpriteAssetName() const { return _itemIconPerspectiveSpriteAssetName; }
  engine::Color Color0() const { return _color0; }
  engine::Color Color1() const { return _color1; }
  int32_t Order() const { return _order; }

  std::string _itemAssetBundleName;
  std::string _itemDescriptionKey;
  std::string _materialAssetName;
  std::string _vfxAssetName;
  std::string _itemIconSpriteAssetName;
  std::string _itemIconSpriteLowResAssetName;
  std::string _itemIconPerspectiveSpriteAssetName;
  engine::Color _color0;
  engine::Color _color1;
  int32_t _order = kNewRecordOrder;

  // Content tooling: `fields`, bundle name included, under a new random item id.
  static StringsItemAsset Create(const StringsItemAsset& fields);
  // Content tooling: takes every field of `other` but the id and the bundle
  // name; its name and description keys only when `replaceNameDescription`.
  void ReplaceWith(const StringsItemAsset& other, bool replaceNameDescription);
};

enum class ItemAssetKind {
  ItemAsset,
  CharacterItemAsset,
  RacquetItemAsset,
  GripItemAsset,
  ShoesItemAsset,
  WristbandItemAsset,
  StringsItemAsset
};

// The record kind that shows a catalogue item type.
ItemAssetKind ItemAssetKindFor(gameplay_data::ItemType type);

}  // namespace assets
