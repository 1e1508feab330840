#pragma once

// SceneReferences are the entry object's scene-set references that are data:
// the downloadable config names, the built-in item art, the tour, skin
// and champion-badge art tables and the emoji catalogue, read from the built-in content's
// "scene_references.json" (one member per table, named after its type; the
// tables hold text and colours only, no sprites). LoadSceneReferences reads
// the file at once; a missing or unreadable file, text that is not a JSON
// object, or a table missing or of the wrong shape gives a clear error and
// no references. Stateless.

#include <filesystem>
#include <memory>
#include <string>

#include "assets/items/champion_badge_assets_factory.h"
#include "assets/items/editor_asset_readers.h"
#include "assets/items/emoji_assets.h"
#include "assets/items/item_assets_collection.h"
#include "assets/items/skin_assets_collection.h"
#include "assets/items/tour_assets_collection.h"
#include "core/base/parsed.h"
#include "gameplay_data/matches_config.h"

namespace content {

struct SceneReferences {
  static constexpr const char* kFileName = "scene_references.json";

  gameplay_data::DownloadableConfigs downloadableConfigs;
  std::shared_ptr<const assets::BuiltinItemAssetsCollection> builtinItemAssets;
  std::shared_ptr<const assets::TourAssetsCollection> tourAssets;
  std::shared_ptr<const assets::SkinAssetsCollection> skinAssets;
  std::shared_ptr<const assets::ChampionBadgeAssetsFactory> championBadgeAssets;
  std::shared_ptr<const assets::EmojiAssetsCollection> emojiAssets;
};

// The references, every table not null, or why nothing was read (naming the file).
// REQUIRES: `readers` hold the item and art-table readers.
core::Parsed<SceneReferences> LoadSceneReferences(const std::filesystem::path& folder,
                                                  const assets::EditorAssetReaders& readers);

// The config names as the file stores them (members named after the fields).
// Throws core::JsonError for a member of the wrong type; absent members stay empty.
gameplay_data::DownloadableConfigs ReadDownloadableConfigs(const core::Json& object);

}  // namespace content
