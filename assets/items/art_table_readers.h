#pragma once

// Readers of the editor-filled art tables for an EditorAssetReaders
// registry: bags, tournaments, card rarities and champion badges; seasons,
// tier badges, tours and skins; shop cells, piggy bank, offers and profile
// statistics; the emoji catalogue ("_emojiData" of {"emojiId",
// "emojiSpriteId"}, "_speechBubbleData" of {"messageId",
// "messageLocalizationKey"}). Fields are stored under the names the records declare
// ("bagSprite", "BackgroundImage", "_skinId"); the lists the tables hold
// without a declared name are "bagAssets", "tournamentBagAssets",
// "prismBagAsset", "newCardPresenter" and "newCharacterPresenter" (bags),
// "badgeAssets" (champion badges), "tierBadges" (season tiers), "tours"
// (each {"tourId", "assets"}) and "cells" (shop tables); an offer's four
// looks are "contentType", "buttonCustomization", "storeCustomization" and
// "layoutCustomization". A tour's arena scenes are an inline collection
// {"name", "_arenaScenes": [{"_scene", "_sceneType", "_qualitiesToLoad",
// "_assetBundleName"}], "_requiredAdditionalBundles": [...]}. A tournament
// asset gets its event-popup fallback as it is read. The shader warmer is
// {"_default", "_onboardingGameplay"}, each {"High", "Medium", "Low"}
// collection names; the gem-promotion table has no fields yet. Stateless.

#include "assets/items/editor_asset_readers.h"

namespace assets {

// Registers every art table and the records they hold.
void RegisterArtTableReaders(EditorAssetReaders& readers);

}  // namespace assets
