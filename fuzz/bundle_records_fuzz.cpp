// A bundle's record read as each editor-filled type, the first byte picking
// it: every art table, every item record and both item collections, and
// every audio collection. The rest is the record's
// text, in a bundle that also holds a sprite "s", a material "m" and a
// template "t" for its references to name. Each read ends in the value or in
// null with one logged error.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "assets/arenas/shader_variants_warmer.h"
#include "assets/arenas/tour_court_assets.h"
#include "assets/audio/audio_collection_readers.h"
#include "assets/bundles/asset_bundle_wrapper.h"
#include "assets/items/art_table_readers.h"
#include "assets/items/bag_assets_factory.h"
#include "assets/items/card_rarity_assets_collection.h"
#include "assets/items/champion_badge_assets_factory.h"
#include "assets/items/gems_promotion_factory.h"
#include "assets/items/item_asset_readers.h"
#include "assets/items/offer_assets.h"
#include "assets/items/piggy_bank_assets.h"
#include "assets/items/profile_stats_entry_assets.h"
#include "assets/items/season_assets.h"
#include "assets/items/shop_assets_factory.h"
#include "assets/items/skin_assets_collection.h"
#include "assets/items/tour_assets_collection.h"
#include "assets/items/tournament_assets.h"
#include "platform/audio/audio_engine.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/world.h"

namespace {

using assets::EditorAssetReaders;

const EditorAssetReaders& Readers() {
  static engine::World* world = new engine::World();  // never destroyed: the process ends with the fuzzer
  static const EditorAssetReaders* readers = [] {
    auto* made = new EditorAssetReaders();
    assets::RegisterArtTableReaders(*made);
    assets::RegisterItemAssetReaders(*made);
    assets::RegisterAudioCollectionReaders(*made, audio::AudioEngine::SharedOf(*world));
    return made;
  }();
  return *readers;
}

using Read = void (*)(const assets::IAssetBundleWrapper&);

template <typename T>
void As(const assets::IAssetBundleWrapper& bundle) {
  (void)Readers().Read<T>(bundle, "record");
}

// clang-format off
const Read kTypes[] = {
    As<assets::GemsPromotionFactory>, As<assets::ShaderVariantsWarmer>, As<assets::BagAssets>,
    As<assets::BagAssetsFactory>, As<assets::TournamentAssets>, As<assets::CardRarityAsset>,
    As<assets::CardRarityAssetsCollection>, As<assets::ChampionBadgeAssets>, As<assets::ChampionBadgeAssetsFactory>,
    As<assets::SeasonAssets>, As<assets::SeasonTierAssetsCollection>, As<assets::TourCourtAssets>,
    As<assets::TourAssetsCollection>, As<assets::SkinAsset>, As<assets::SkinAssetsCollection>,
    As<assets::ShopBagsAssetsFactory>, As<assets::ShopCoinsAssetsFactory>, As<assets::ShopGemsAssetsFactory>,
    As<assets::ShopConsumablesAssetsFactory>, As<assets::ShopCardsAssets>, As<assets::PiggyBankAssets>,
    As<assets::OfferAssets>, As<assets::ProfileStatsEntryAssets>,
    As<assets::ItemAsset>, As<assets::CharacterItemAsset>, As<assets::RacquetItemAsset>, As<assets::GripItemAsset>,
    As<assets::ShoesItemAsset>, As<assets::WristbandItemAsset>, As<assets::StringsItemAsset>,
    As<assets::BuiltinItemAssetsCollection>, As<assets::RemoteItemAssetsCollection>,
    As<assets::ConfigAudioCollection>, As<assets::MetagameAudioCollection>, As<assets::GameplayAudioCollection>,
    As<assets::GameplayVOAudioCollection>, As<assets::ArenaAmbienceAudioCollection>,
    As<assets::AudienceDialogueEventCollection>, As<assets::SoundStateObjectsCollection>,
};
// clang-format on

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string_view record(reinterpret_cast<const char*>(data) + 1, size - 1);
  engine::AssetBundleWriter writer;
  writer.AddRecord("record", record);
  engine::Sprite sprite;
  sprite.name = "s";
  sprite.texture.name = "atlas";
  writer.AddSprite(sprite);
  writer.AddMaterial(engine::Material("m"));
  writer.AddTemplate("t", "builder");
  const engine::OpenedAssetBundle opened = engine::AssetBundle::Open(writer.Finish());
  if (!opened) __builtin_trap();  // what the writer writes opens
  kTypes[data[0] % std::size(kTypes)](assets::AssetBundleWrapper(*opened));
  return 0;
}
