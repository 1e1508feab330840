/*
 * Turns editor-filled records into typed art tables. RegisterArtTableReaders binds an asset type's
 * name to a function that builds the asset from a RecordReader. Most readers only fill an existing
 * object by reference, so one function can serve a stand-alone asset, an inline object and a list
 * element; small adapters wrap it for each use. Classes that take their data through the
 * constructor have readers that collect into locals first and return the finished object. The
 * quoted field names are the records' keys and need not match the spelling of the C++ members.
 */
#include "assets/items/art_table_readers.h"

#include "assets/arenas/shader_variants_warmer.h"
#include "assets/arenas/tour_court_assets.h"
#include "assets/items/bag_assets_factory.h"
#include "assets/items/card_rarity_assets_collection.h"
#include "assets/items/champion_badge_assets_factory.h"
#include "assets/items/emoji_assets.h"
#include "assets/items/gems_promotion_factory.h"
#include "assets/items/offer_assets.h"
#include "assets/items/piggy_bank_assets.h"
#include "assets/items/profile_stats_entry_assets.h"
#include "assets/items/season_assets.h"
#include "assets/items/shop_assets_factory.h"
#include "assets/items/skin_assets_collection.h"
#include "assets/items/tour_assets_collection.h"

namespace assets {

namespace {

// A reader of a whole record from a reader of its fields.
template <typename T>
EditorAssetReaders::Reader<T> Whole(void (*fields)(const RecordReader&, T&)) {
  // Only the function pointer is captured, by value, so the returned reader can be kept and run
  // long after this call. T must be default-constructible, because the record is made empty and
  // then filled; types that are not need a reader of their own, as ReadTournament is.
  return [fields](const RecordReader& r) {
    auto record = std::make_shared<T>();
    fields(r, *record);
    return record;
  };
}

// Records holding others (shared as read-only) read through the registry's own field readers.
template <typename T>
std::function<std::shared_ptr<const T>(const RecordReader&)> Shared(void (*fields)(const RecordReader&, T&)) {
  // The record is filled while it is still mutable and turns const on return, so whoever holds the
  // pointer cannot change a record that others may share.
  return [fields](const RecordReader& r) {
    auto record = std::make_shared<T>();
    fields(r, *record);
    return std::shared_ptr<const T>(std::move(record));
  };
}

// An inline object read into a new shared record; `target` unchanged when absent.
template <typename T>
void ReadShared(const RecordReader& r, std::string_view field, std::shared_ptr<const T>& target,
                void (*fields)(const RecordReader&, T&)) {
  // Without this check an absent object would still replace `target` with a pointer to a newly
  // made record, and its users could no longer tell that nothing was set.
  if (!r.Has(field)) return;
  T value;
  r.ReadObject<T>(field, value, fields);
  // The const record is made only after the reading is done; `value` is moved from and must not be
  // used below.
  target = std::make_shared<const T>(std::move(value));
}

template <typename T>
void ReadSharedList(const RecordReader& r, std::string_view field, std::vector<std::shared_ptr<const T>>& target,
                    void (*fields)(const RecordReader&, T&)) {
  // Elements become separate records behind shared pointers, unlike those of ReadValues, which the
  // calls below use for vectors that hold their elements by value.
  r.ReadList<const T>(field, target, Shared(fields));
}

// ---- Bags, tournaments, rarities, badges ----

void ReadBag(const RecordReader& r, BagAssets& a) {
  // Serves four places: the stand-alone "BagAssets" asset, the factory's bag list, its prism bag
  // and the bag inside a tournament entry. A field added here is therefore read in all of them.
  r.ReadSprite("bagSprite", a.bagSprite);
  r.Read("nameKey", a.nameKey);
  r.Read("bagType", a.bagType);
  r.ReadTemplate("bagTimelineTemplate", a.bagTimelineTemplate);
  r.ReadTemplate("bagModel", a.bagModel);
  r.ReadMaterial("bagMaterialOverride", a.bagMaterialOverride);
  r.Read("bagDescriptionKey", a.bagDescriptionKey);
  r.Read("overrideBagCellName", a.overrideBagCellName);
  r.ReadSprite("smallBagSprite", a.smallBagSprite);
}

// Pairs a rank with a bag of its own. When the entry has no "bag" object the rank is still read
// and a.bag keeps the value it had, so a reader of the table must expect an entry without a bag.
void ReadTournamentBag(const RecordReader& r, TournamentBagAssets& a) {
  r.Read("rank", a.rank);
  ReadShared<BagAssets>(r, "bag", a.bag, ReadBag);
}

// Mixes two kinds of list: bagAssets holds shared records, while tournamentBagAssets holds plain
// entries, each with its own pointer to a bag. The prism bag is a single inline object, left as it
// was when the record has none.
void ReadBagFactory(const RecordReader& r, BagAssetsFactory& a) {
  ReadSharedList<BagAssets>(r, "bagAssets", a.bagAssets, ReadBag);
  r.ReadValues<TournamentBagAssets>("tournamentBagAssets", a.tournamentBagAssets, ReadTournamentBag);
  ReadShared<BagAssets>(r, "prismBagAsset", a.prismBagAsset, ReadBag);
  r.ReadTemplate("newCardPresenter", a.newCardPresenter);
  r.ReadTemplate("newCharacterPresenter", a.newCharacterPresenter);
}

// The record's keys begin with a capital where the members do not. Renaming a member is harmless,
// but changing the string would make the reader look for a different field.
void ReadCharacterCustomizable(const RecordReader& r, CharacterCustomizable& a) {
  r.Read("OverrideLocation", a.overrideLocation);
  r.ReadSprite("CharacterImage", a.characterImage);
  r.Read("CharacterSize", a.characterSize);
  r.Read("CharacterOffset", a.characterOffset);
  r.Read("CharacterGlow", a.characterGlow);
  r.Read("CharacterFade", a.characterFade);
}

// Differs from the character override in more than the picture: a logo entry also carries its own
// background image and gradients, so the two cannot share one reader.
void ReadLogoCustomizable(const RecordReader& r, LogoCustomizable& a) {
  r.Read("OverrideLocation", a.overrideLocation);
  r.ReadSprite("LogoImage", a.logoImage);
  r.Read("LogoSize", a.logoSize);
  r.Read("LogoOffset", a.logoOffset);
  r.ReadSprite("BackgroundImage", a.backgroundImage);
  r.Read("LeftBackgroundGradient", a.leftBackgroundGradient);
  r.Read("BackgroundGradient", a.backgroundGradient);
  r.Read("OverrideHorizontalOffset", a.overrideHorizontalOffset);
}

// Collects everything in a Fields value first, because TournamentAssets is constructed from the
// whole set at once. That is why this function returns the finished object and is registered
// directly, not through Whole.
std::shared_ptr<TournamentAssets> ReadTournament(const RecordReader& r) {
  TournamentAssets::Fields f;
  r.ReadSprite("BackgroundImage", f.BackgroundImage);
  r.Read("BackgroundColor", f.BackgroundColor);
  r.Read("BackgroundType", f.BackgroundType);
  r.Read("BackgroundSize", f.BackgroundSize);
  r.Read("BackgroundLeftGradient", f.BackgroundLeftGradient);
  r.Read("BackgroundGradient", f.BackgroundGradient);
  r.ReadSprite("OverlayImage", f.OverlayImage);
  r.ReadMaterial("OverlayMaterial", f.OverlayMaterial);
  r.Read("OverlaySize", f.OverlaySize);
  r.Read("OverlayPosition", f.OverlayPosition);
  r.ReadSprite("CharacterImage", f.CharacterImage);
  r.Read("CharacterSize", f.CharacterSize);
  r.Read("CharacterOffset", f.CharacterOffset);
  r.Read("CharacterGlowColor", f.CharacterGlowColor);
  r.Read("CharacterFade", f.CharacterFade);
  // The overrides are lists next to the default picture, size and offset read above, not
  // replacements for them: both are stored, and nothing here picks an entry by its location.
  r.ReadValues<CharacterCustomizable>("OverrideCharacter", f.OverrideCharacter, ReadCharacterCustomizable);
  r.ReadSprite("LogoImage", f.LogoImage);
  r.Read("LogoOffset", f.LogoOffset);
  r.Read("LogoSize", f.LogoSize);
  r.Read("LogoGradient", f.LogoGradient);
  r.Read("LogoText", f.LogoText);
  r.Read("HideMatchesCount", f.HideMatchesCount);
  // Same arrangement as the character overrides: the default logo fields stay filled whatever
  // entries this list holds.
  r.ReadValues<LogoCustomizable>("OverrideLogo", f.OverrideLogo, ReadLogoCustomizable);
  r.ReadSprite("SmallLogoImage", f.SmallLogoImage);
  r.Read("TimelineActiveColor", f.TimelineActiveColor);
  r.Read("TimelineInactiveColor", f.TimelineInactiveColor);
  r.Read("TimelineFrameStroke", f.TimelineFrameStroke);
  r.Read("UseTimeLineCustomTextColor", f.UseTimeLineCustomTextColor);
  r.Read("TimelineActiveTextColor", f.TimelineActiveTextColor);
  r.Read("TimelineInactiveTextColor", f.TimelineInactiveTextColor);
  r.Read("RewardGlowColor", f.RewardGlowColor);
  r.Read("RewardLabelsColor", f.RewardLabelsColor);
  r.Read("EventPopupBgColor", f.EventPopupBgColor);
  r.Read("RewardCellBgColor", f.RewardCellBgColor);
  r.Read("LeagueCellBgColor", f.LeagueCellBgColor);
  r.Read("EventPopupTopMargin", f.EventPopupTopMargin);
  r.Read("DisableGradientMask", f.DisableGradientMask);
  r.Read("HideEventTitleKey", f.HideEventTitleKey);
  r.Read("CustomEventDescriptionKey", f.CustomEventDescriptionKey);
  // Uses the same element reader as the bag factory's tournamentBagAssets, so an entry has the
  // same shape in both records: a rank and an inline bag.
  r.ReadValues<TournamentBagAssets>("CustomBagAssets", f.CustomBagAssets, ReadTournamentBag);
  r.ReadTemplate("RegisterPopup", f.RegisterPopup);
  r.ReadTemplate("RegisterConfirmationPopup", f.RegisterConfirmationPopup);
  r.ReadTemplate("CustomRulesPopup", f.CustomRulesPopup);
  // `f` is moved from here, so further reads belong above this line. The fallback call that
  // follows works on the constructed object and so must stay after it, when the record's values
  // are already inside.
  auto assets = std::make_shared<TournamentAssets>(std::move(f));
  // The asset is enabled as it loads.
  assets->SetEventPopupBgFallback();
  return assets;
}

// Used for the stand-alone asset and for the elements of both lists in the collection below.
void ReadCardRarity(const RecordReader& r, CardRarityAsset& a) {
  r.Read("rarity", a.rarity);
  r.Read("nameKey", a.nameKey);
  r.ReadSprite("sprite", a.sprite);
}

// Both lists have the same element type, so swapping the two targets would still compile; the key
// has to agree with the member on each line.
void ReadCardRarities(const RecordReader& r, CardRarityAssetsCollection& a) {
  ReadSharedList<CardRarityAsset>(r, "singleCard", a.singleCard, ReadCardRarity);
  ReadSharedList<CardRarityAsset>(r, "multipleCards", a.multipleCards, ReadCardRarity);
}

void ReadChampionBadge(const RecordReader& r, ChampionBadgeAssets& a) {
  r.Read("baseGradient", a.baseGradient);
  r.Read("overlayColor", a.overlayColor);
  r.Read("ribbonBaseColor", a.ribbonBaseColor);
  r.Read("ribbonAdditiveColor", a.ribbonAdditiveColor);
  r.Read("pictureBorderColor", a.pictureBorderColor);
  r.Read("badgeLevelGradient", a.badgeLevelGradient);
  r.Read("badgeLevelGradientAngle", a.badgeLevelGradientAngle);
  r.Read("playerNameGradient", a.playerNameGradient);
  r.Read("playerNameGradientAngle", a.playerNameGradientAngle);
  r.Read("smallNameColor", a.smallNameColor);
  // These two go through Read, not ReadSprite: the record holds a plain value here and not a
  // picture field, so no sprite is read for a badge.
  r.Read("badgeBaseSpriteName", a.badgeBaseSpriteName);
  r.Read("badgeWhitesSpriteName", a.badgeWhitesSpriteName);
  r.Read("nameKey", a.nameKey);
  r.Read("nameHasTwoLines", a.nameHasTwoLines);
  r.Read("playerClassKey", a.playerClassKey);
  r.Read("highlights", a.highlights);
}

// The badges become shared read-only records, filled by the same function that reads a stand-alone
// "ChampionBadgeAssets" asset.
void ReadChampionBadges(const RecordReader& r, ChampionBadgeAssetsFactory& a) {
  ReadSharedList<ChampionBadgeAssets>(r, "badgeAssets", a.badgeAssets, ReadChampionBadge);
}

// ---- Seasons, tours, skins ----

template <typename T>
void ReadTransform(const RecordReader& r, T& a) {
  // Works for a type that has `size` and `offset`; used below with CharacterTransformData and
  // BackgroundTransformData, which keeps their records in the same shape.
  r.Read("size", a.size);
  r.Read("offset", a.offset);
}

// Each group is an inline object with a reader of its own. The lambdas must read from `o`, the
// nested record, and not from `r`: the key "sprite" occurs in the background, the character, the
// logo and the home button, and only the nesting tells them apart.
void ReadSeason(const RecordReader& r, SeasonAssets& a) {
  r.ReadObject<BackgroundData>("background", a.background, [](const RecordReader& o, BackgroundData& d) {
    o.ReadSprite("sprite", d.sprite);
    o.Read("gradient", d.gradient);
    o.Read("leftBarGradient", d.leftBarGradient);
    o.Read("preserveAspectRatio", d.preserveAspectRatio);
  });
  r.ReadObject<TextColorsData>("textColors", a.textColors, [](const RecordReader& o, TextColorsData& d) {
    o.Read("clockColor", d.clockColor);
    o.Read("normalTextColor", d.normalTextColor);
    o.Read("titleTextColor", d.titleTextColor);
    o.Read("seasonButtonTextColor", d.seasonButtonTextColor);
  });
  r.ReadObject<CharacterData>("character", a.character,
                              [](const RecordReader& o, CharacterData& d) { o.ReadSprite("sprite", d.sprite); });
  r.ReadObject<LogoData>("logo", a.logo, [](const RecordReader& o, LogoData& d) {
    o.ReadSprite("sprite", d.sprite);
    o.Read("fallbackTextKey", d.fallbackTextKey);
  });
  // "characterOverride" appears here and again in the shop and popup groups. Each lands in the
  // struct of its own group, so the three placements are independent and none overwrites another.
  r.ReadObject<MainCustomizationData>("mainCustomization", a.mainCustomization,
                                      [](const RecordReader& o, MainCustomizationData& d) {
                                        o.ReadObject<CharacterTransformData>("characterOverride", d.characterOverride,
                                                                             ReadTransform<CharacterTransformData>);
                                        o.Read("tabActiveGradient", d.tabActiveGradient);
                                        o.Read("tabInactiveGradient", d.tabInactiveGradient);
                                        o.Read("tabBorderColor", d.tabBorderColor);
                                        o.Read("unlockedBackgroundColor", d.unlockedBackgroundColor);
                                        o.Read("lockedBackgroundColor", d.lockedBackgroundColor);
                                        o.Read("cellDivisionBarColor", d.cellDivisionBarColor);
                                      });
  // The shop has overrides for both background and character, and a title sprite that is separate
  // from the season's logo above.
  r.ReadObject<ShopCustomizationData>(
      "shopCustomization", a.shopCustomization, [](const RecordReader& o, ShopCustomizationData& d) {
        o.ReadObject<BackgroundTransformData>("backgroundOverride", d.backgroundOverride,
                                              ReadTransform<BackgroundTransformData>);
        o.ReadObject<CharacterTransformData>("characterOverride", d.characterOverride,
                                             ReadTransform<CharacterTransformData>);
        o.Read("titleColor", d.titleColor);
        o.Read("subtitleColor", d.subtitleColor);
        o.Read("titleBackgroundColor", d.titleBackgroundColor);
        o.Read("subtitleBackgroundGradient", d.subtitleBackgroundGradient);
        o.ReadSprite("titleSprite", d.titleSprite);
      });
  r.ReadObject<HomeButtonCustomizationData>(
      "homeButtonCustomization", a.homeButtonCustomization,
      [](const RecordReader& o, HomeButtonCustomizationData& d) { o.ReadSprite("sprite", d.sprite); });
  // Only placements are read for the popup; unlike the shop group it has no colours or pictures of
  // its own.
  r.ReadObject<PopupCustomizationData>(
      "popupCustomization", a.popupCustomization, [](const RecordReader& o, PopupCustomizationData& d) {
        o.ReadObject<BackgroundTransformData>("backgroundOverride", d.backgroundOverride,
                                              ReadTransform<BackgroundTransformData>);
        o.ReadObject<CharacterTransformData>("characterOverride", d.characterOverride,
                                             ReadTransform<CharacterTransformData>);
      });
}

void ReadSeasonTiers(const RecordReader& r, SeasonTierAssetsCollection& a) {
  r.ReadSpriteList("tierBadges", a.tierBadges);
}

// SceneAssetImpl takes its four values through the constructor, so they are gathered in locals and
// `a` is replaced as a whole. Whatever `a` held before is lost.
void ReadSceneEntry(const RecordReader& r, SceneAssetImpl& a) {
  std::string scene;
  // Given a start value because a plain int32_t has none of its own; the constructor below must
  // not receive an indeterminate number.
  int32_t type = 0;
  QualityFlags qualities = QualityFlags::kNone;
  std::string bundle;
  r.Read("_scene", scene);
  r.Read("_sceneType", type);
  r.Read("_qualitiesToLoad", qualities);
  r.Read("_assetBundleName", bundle);
  a = SceneAssetImpl(std::move(scene), type, qualities, std::move(bundle));
}

void ReadTourCourt(const RecordReader& r, TourCourtAssets& a) {
  // The arena is optional: without the object a.arenaAssets keeps its value, and no empty
  // collection is made that could pass for a real one.
  if (r.Has("arenaAssets")) {
    // A local holder for the three constructor arguments of ArenaSceneCollection. The collection
    // is stored as const, so its parts have to be complete before it is made and cannot be filled
    // in afterwards.
    struct Arena {
      std::string name;
      std::vector<SceneAssetImpl> scenes;
      std::vector<std::string> bundles;
    } arena;
    r.ReadObject<Arena>("arenaAssets", arena, [](const RecordReader& o, Arena& d) {
      o.Read("name", d.name);
      o.ReadValues<SceneAssetImpl>("_arenaScenes", d.scenes, ReadSceneEntry);
      o.Read("_requiredAdditionalBundles", d.bundles);
    });
    // Moves the three parts out of `arena`, which is not used again. The order follows the
    // constructor: name, scenes, additional bundles.
    a.arenaAssets = std::make_shared<const ArenaSceneCollection>(std::move(arena.name), std::move(arena.scenes),
                                                                 std::move(arena.bundles));
  }
  r.Read("arenaSize", a.arenaSize);
  r.Read("matchmakingCinematicCameraName", a.matchmakingCinematicCameraName);
  r.Read("tourUnlockCinematicCameraName", a.tourUnlockCinematicCameraName);
  r.Read("mainColor", a.mainColor);
  r.Read("lightColor", a.lightColor);
  r.Read("darkColor", a.darkColor);
  r.Read("tourGradient", a.tourGradient);
  // Bridges two forms of an optional picture: ReadSprite fills a SpriteField, while the court
  // keeps a shared pointer. An unset picture leaves the pointer as it was and makes no empty
  // sprite. Capturing `r` by reference works because the lambda is used only within this call.
  const auto sprite = [&r](std::string_view field, std::shared_ptr<const engine::Sprite>& target) {
    SpriteField read;
    r.ReadSprite(field, read);
    if (read) target = std::make_shared<const engine::Sprite>(std::move(*read));
  };
  sprite("tourBadge", a.tourBadge);
  sprite("tourBadgeLocked", a.tourBadgeLocked);
  sprite("tourBackground", a.tourBackground);
  r.Read("tourBackgroundColor", a.tourBackgroundColor);
  sprite("tourHomeBg", a.tourHomeBg);
  sprite("tourSelectionBg", a.tourSelectionBg);
}

// Builds the list of pairs first and hands it to the constructor, so it is registered directly
// like the tournament reader.
std::shared_ptr<TourAssetsCollection> ReadTours(const RecordReader& r) {
  std::vector<TourCourtAssetsPair> pairs;
  r.ReadValues<TourCourtAssetsPair>("tours", pairs, [](const RecordReader& o, TourCourtAssetsPair& pair) {
    o.Read("tourId", pair.tourId);
    // The court is an inline object read by the same function as a stand-alone "TourCourtAssets"
    // asset. A pair without it still enters the list with its id and an untouched pointer. Nothing
    // here rejects two pairs with the same tourId.
    ReadShared<TourCourtAssets>(o, "assets", pair.assets, ReadTourCourt);
  });
  return std::make_shared<TourAssetsCollection>(std::move(pairs));
}

// The sprite, template, bundle and camera entries all go through plain Read: a skin stores their
// names as values, and building one reads no picture or template field. Loading by these names is
// left to the asset's users.
void ReadSkin(const RecordReader& r, SkinAsset& a) {
  r.Read("_skinId", a._skinId);
  r.Read("_skinNameKey", a._skinNameKey);
  r.Read("_skinSpriteAssetName", a._skinSpriteAssetName);
  r.Read("_skinTemplateAssetName", a._skinTemplateAssetName);
  r.Read("_skinAssetBundleName", a._skinAssetBundleName);
  r.Read("_skinBackgroundSpriteAssetName", a._skinBackgroundSpriteAssetName);
  r.Read("_skinMenuAnimatorControllerName", a._skinMenuAnimatorControllerName);
  r.Read("_skinVictoryCameraName", a._skinVictoryCameraName);
  r.Read("_skinExtraButtonTemplateAssetName", a._skinExtraButtonTemplateAssetName);
  r.Read("_overridesShoes", a._overridesShoes);
  r.Read("_overridesWristband", a._overridesWristband);
  r.Read("_overridesArmband", a._overridesArmband);
}

void ReadSkins(const RecordReader& r, SkinAssetsCollection& a) {
  // Skins are shared read-only records, so one can be handed out and outlive the collection. The
  // names below belong to the collection as a whole and are not copied into the skins.
  ReadSharedList<SkinAsset>(r, "_cosmeticAssets", a._cosmeticAssets, ReadSkin);
  r.Read("_characterLoaderTemplateAssetName", a._characterLoaderTemplateAssetName);
  r.Read("_offerCharacterLoaderTemplateAssetName", a._offerCharacterLoaderTemplateAssetName);
  r.Read("_spritesBundleName", a._spritesBundleName);
  r.Read("_spriteLoaderTemplateAssetName", a._spriteLoaderTemplateAssetName);
}

// ---- Shop, piggy bank, offers, profile statistics ----

void ReadShopBags(const RecordReader& r, ShopBagsAssets& a) {
  // The bag cell's picture is stored under "bagSprite", where the other shop cells use
  // "cellImage", so this reader cannot be merged with theirs by key.
  r.Read("cellId", a.cellId);
  r.Read("cellName", a.cellName);
  r.ReadSprite("bagSprite", a.bagSprite);
}

// Coin cells have no cellName, which is the only difference from the gem cells below.
void ReadShopCoins(const RecordReader& r, ShopCoinsAssets& a) {
  r.Read("cellId", a.cellId);
  r.ReadSprite("cellImage", a.cellImage);
}

// Fills the cells of two tables, the gem shop's and the gems promotion's, so a change to the keys
// here affects both records.
void ReadShopGems(const RecordReader& r, ShopGemsAssets& a) {
  r.Read("cellId", a.cellId);
  r.Read("cellName", a.cellName);
  r.ReadSprite("cellImage", a.cellImage);
}

template <typename T>
void ReadBorderedCell(const RecordReader& r, T& a) {
  // Shared by consumables, which are cells of a table, and by ShopCardsAssets, which is registered
  // as an asset of its own. T needs the members cellId, cellImage and cellBorder.
  r.Read("cellId", a.cellId);
  r.ReadSprite("cellImage", a.cellImage);
  r.ReadSprite("cellBorder", a.cellBorder);
}

template <typename Table, typename Cell>
void RegisterShopTable(EditorAssetReaders& readers, std::string name, void (*cell)(const RecordReader&, Cell&)) {
  // Registers a table whose record is nothing but a "cells" list. Table must be
  // default-constructible and have a `cells` vector of shared const Cell pointers. The closure
  // keeps the cell reader by value and does not touch `readers`, so it does not depend on this
  // call's arguments staying alive.
  readers.Register<Table>(std::move(name), [cell](const RecordReader& r) {
    auto table = std::make_shared<Table>();
    ReadSharedList<Cell>(r, "cells", table->cells, cell);
    return table;
  });
}

// One reader for the empty, partially full and full states: the same five keys appear in each of
// the three inline objects, and the object they sit in decides which state they fill.
void ReadPiggyState(const RecordReader& r, PiggyBankStateAssets& a) {
  r.Read("ProgressBarFill", a.ProgressBarFill);
  r.Read("ProgressBarOuterFill", a.ProgressBarOuterFill);
  r.Read("ProgressBarOutermostFill", a.ProgressBarOutermostFill);
  r.ReadMaterial("PopupBackground", a.PopupBackground);
  r.ReadMaterial("ShopBackground", a.ShopBackground);
}

// Describes one summary entry. Type is stored as read, with no check here that a type occurs once
// or that every type is present.
void ReadPiggySummary(const RecordReader& r, PiggyBankSummaryAssets& a) {
  r.Read("Type", a.Type);
  r.Read("TitleKey", a.TitleKey);
  r.Read("TitleColor", a.TitleColor);
  r.ReadSprite("Icon", a.Icon);
  r.Read("formatRewardAmount", a.formatRewardAmount);
  r.Read("isSingleIcon", a.isSingleIcon);
  r.Read("expandedSize", a.expandedSize);
}

void ReadPiggyBank(const RecordReader& r, PiggyBankAssets& a) {
  // The three states are told apart by key only and share one type, so a mismatch between key and
  // member would compile and show the wrong look.
  r.ReadObject<PiggyBankStateAssets>("EmptyState", a.EmptyState, ReadPiggyState);
  r.ReadObject<PiggyBankStateAssets>("PartiallyFullState", a.PartiallyFullState, ReadPiggyState);
  r.ReadObject<PiggyBankStateAssets>("FullState", a.FullState, ReadPiggyState);
  // Summary entries are held by value and in a list, unlike the fixed set of states above.
  r.ReadValues<PiggyBankSummaryAssets>("SummaryAssets", a.SummaryAssets, ReadPiggySummary);
  r.Read("ShopSectionTitleBackgroundColor", a.ShopSectionTitleBackgroundColor);
  r.Read("ShopSectionBackgroundGradient", a.ShopSectionBackgroundGradient);
}

// The offer's look is split into three inline objects: its button, its place in the store and its
// full layout. "backgroundImage" is a key of both the button and the layout, so each lambda has to
// read from its own `o`.
void ReadOffer(const RecordReader& r, OfferAssets& a) {
  r.Read("contentType", a.contentType);
  r.ReadObject<ButtonCustomization>("buttonCustomization", a.buttonCustomization,
                                    [](const RecordReader& o, ButtonCustomization& d) {
                                      o.Read("textGradient", d.textGradient);
                                      o.ReadSprite("backgroundImage", d.backgroundImage);
                                      o.Read("glowColor", d.glowColor);
                                      o.Read("timerColor", d.timerColor);
                                    });
  r.ReadObject<StoreCustomization>("storeCustomization", a.storeCustomization,
                                   [](const RecordReader& o, StoreCustomization& d) {
                                     o.Read("titleBackground", d.titleBackground);
                                     o.ReadSprite("titleImage", d.titleImage);
                                     o.Read("titleColor", d.titleColor);
                                     o.Read("subtitleColor", d.subtitleColor);
                                     o.Read("backgroundGradient", d.backgroundGradient);
                                   });
  // Colour, image, material and gradient are all read whatever backgroundType says, and cropPivot
  // is read even when cropBackground is false. Choosing between them is left to the code that
  // shows the offer.
  r.ReadObject<LayoutCustomization>("layoutCustomization", a.layoutCustomization,
                                    [](const RecordReader& o, LayoutCustomization& d) {
                                      o.Read("backgroundColor", d.backgroundColor);
                                      o.ReadSprite("backgroundImage", d.backgroundImage);
                                      o.ReadMaterial("backgroundMaterial", d.backgroundMaterial);
                                      o.Read("gradientColor", d.gradientColor);
                                      o.Read("backgroundType", d.backgroundType);
                                      o.Read("cropBackground", d.cropBackground);
                                      o.Read("cropPivot", d.cropPivot);
                                      o.Read("titleGradient", d.titleGradient);
                                      o.Read("titleAlignment", d.titleAlignment);
                                      o.ReadSprite("logoImage", d.logoImage);
                                      o.ReadSprite("valueImage", d.valueImage);
                                      o.Read("valueColor", d.valueColor);
                                      o.Read("descriptionColor", d.descriptionColor);
                                      o.ReadSprite("infoImage", d.infoImage);
                                      o.ReadSprite("closeImage", d.closeImage);
                                      o.ReadSprite("thematicImage", d.thematicImage);
                                      o.Read("thematicImageSize", d.thematicImageSize);
                                      o.Read("thematicImageOffset", d.thematicImageOffset);
                                      o.Read("contentTextColor", d.contentTextColor);
                                      o.Read("timerTextColor", d.timerTextColor);
                                    });
}

// The format is stored as it is; nothing here checks that it suits the statType, so the two must
// be kept in step in the record.
void ReadProfileStat(const RecordReader& r, ProfileStatsEntryAssets& a) {
  r.Read("statType", a.statType);
  r.Read("titleKey", a.titleKey);
  r.Read("format", a.format);
  r.ReadSprite("icon", a.icon);
}

// ---- Emojis ----

std::shared_ptr<EmojiAssetsCollection> ReadEmojiCatalogue(const RecordReader& r) {
  // Emojis and phrases are gathered in two lists because the collection takes both at once through
  // its constructor. Either list may be empty, and ids are not compared for duplicates here.
  std::vector<EmojiData> emojis;
  std::vector<SpeechBubbleData> phrases;
  r.ReadValues<EmojiData>("_emojiData", emojis, [](const RecordReader& o, EmojiData& e) {
    o.Read("emojiId", e.emojiId);
    o.Read("emojiSpriteId", e.emojiSpriteId);
  });
  r.ReadValues<SpeechBubbleData>("_speechBubbleData", phrases, [](const RecordReader& o, SpeechBubbleData& p) {
    o.Read("messageId", p.messageId);
    o.Read("messageLocalizationKey", p.messageLocalizationKey);
  });
  // Both lists are moved into the collection and must not be read after this.
  return std::make_shared<EmojiAssetsCollection>(std::move(emojis), std::move(phrases));
}

}  // namespace

// {"High", "Medium", "Low"}: the collections' names.
static void ReadQualityCollection(const RecordReader& r, QualityShaderVariantCollection& c) {
  // The record holds only three names; the collections are made from them here.
  std::string high, medium, low;
  r.Read("High", high);
  r.Read("Medium", medium);
  r.Read("Low", low);
  // The order must stay high, medium, low. All three have the same type, so swapped entries would
  // compile and give a quality level the collection of another.
  c = {engine::ShaderVariantCollection(high), engine::ShaderVariantCollection(medium),
       engine::ShaderVariantCollection(low)};
}

// Each call ties a C++ type to the name its assets are registered under; a new art table needs a
// reader above and a line here. Types with a plain field reader go through Whole, and those built
// by their constructor pass a function that returns the finished object.
void RegisterArtTableReaders(EditorAssetReaders& readers) {
  // Takes its name from the factory's own constant, so the registration follows if that constant
  // changes.
  RegisterShopTable<GemsPromotionFactory, ShopGemsAssets>(readers, GemsPromotionFactory::kAssetName, ReadShopGems);
  // Two sets of collections, the default one and one for the onboarding match, are read into
  // locals because the warmer takes both through its constructor.
  readers.Register<ShaderVariantsWarmer>("ShaderVariantsWarmer", [](const RecordReader& r) {
    QualityShaderVariantCollection default_collection, onboarding;
    r.ReadObject<QualityShaderVariantCollection>("_default", default_collection, ReadQualityCollection);
    r.ReadObject<QualityShaderVariantCollection>("_onboardingGameplay", onboarding, ReadQualityCollection);
    return std::make_shared<ShaderVariantsWarmer>(default_collection, onboarding);
  });
  // Bags are registered alone as well as inside their factory; both paths run ReadBag and so
  // accept the same fields.
  readers.Register<BagAssets>("BagAssets", Whole(ReadBag));
  readers.Register<BagAssetsFactory>("BagAssetsFactory", Whole(ReadBagFactory));
  readers.Register<TournamentAssets>("TournamentAssets", ReadTournament);
  readers.Register<CardRarityAsset>("CardRarityAsset", Whole(ReadCardRarity));
  readers.Register<CardRarityAssetsCollection>("CardRarityAssetsCollection", Whole(ReadCardRarities));
  readers.Register<ChampionBadgeAssets>("ChampionBadgeAssets", Whole(ReadChampionBadge));
  readers.Register<ChampionBadgeAssetsFactory>("ChampionBadgeAssetsFactory", Whole(ReadChampionBadges));

  readers.Register<SeasonAssets>("SeasonAssets", Whole(ReadSeason));
  readers.Register<SeasonTierAssetsCollection>("SeasonTierAssetsCollection", Whole(ReadSeasonTiers));
  readers.Register<TourCourtAssets>("TourCourtAssets", Whole(ReadTourCourt));
  // Passed without Whole, because ReadTours already returns a finished shared collection.
  readers.Register<TourAssetsCollection>("TourAssetsCollection", ReadTours);
  readers.Register<SkinAsset>("SkinAsset", Whole(ReadSkin));
  readers.Register<SkinAssetsCollection>("SkinAssetsCollection", Whole(ReadSkins));

  // The cell types of these four tables get no registration of their own here: their cells are
  // read only as parts of a table.
  RegisterShopTable<ShopBagsAssetsFactory, ShopBagsAssets>(readers, "ShopBagsAssetsFactory", ReadShopBags);
  RegisterShopTable<ShopCoinsAssetsFactory, ShopCoinsAssets>(readers, "ShopCoinsAssetsFactory", ReadShopCoins);
  RegisterShopTable<ShopGemsAssetsFactory, ShopGemsAssets>(readers, "ShopGemsAssetsFactory", ReadShopGems);
  RegisterShopTable<ShopConsumablesAssetsFactory, ShopConsumablesAssets>(readers, "ShopConsumablesAssetsFactory",
                                                                         ReadBorderedCell<ShopConsumablesAssets>);
  // Not a table: the record is a single cell with its picture and border, so it goes through Whole
  // and has no "cells" list.
  readers.Register<ShopCardsAssets>("ShopCardsAssets", Whole(ReadBorderedCell<ShopCardsAssets>));
  readers.Register<PiggyBankAssets>("PiggyBankAssets", Whole(ReadPiggyBank));
  readers.Register<OfferAssets>("OfferAssets", Whole(ReadOffer));
  readers.Register<ProfileStatsEntryAssets>("ProfileStatsEntryAssets", Whole(ReadProfileStat));
  readers.Register<EmojiAssetsCollection>("EmojiAssetsCollection", ReadEmojiCatalogue);
}

}  // namespace assets
