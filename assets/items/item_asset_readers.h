#pragma once

// Readers of the item records and their two collections for an
// EditorAssetReaders registry. The collections' lists are stored as
// "_characters", "_diets", "_exercises", "_grips", "_racquets", "_shoes",
// "_wristbands" and "_strings" (the remote collection has "_strings" only);
// each record's fields under their serialized names ("_itemId", ...).
// Stateless.

#include "assets/items/editor_asset_readers.h"
#include "assets/items/item_assets_collection.h"

namespace assets {

// Registers every record kind and both collections.
void RegisterItemAssetReaders(EditorAssetReaders& readers);

}  // namespace assets
