/*
 * Assembles a screen factory from a loaded fake login, the screen bench's built-in content and a
 * set of null or recording services. The constructor builds the parts that are expensive or shared
 * and reads the art tables from the view bundle; Dependencies() then lays them out in the struct
 * the factory takes, and MakeFactory() builds a factory from it. Several handles in that struct
 * own nothing, so a factory must not be used after its fixture is gone.
 */
#include "testing/factory/factory_fixture.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "app/wrappers/rating_wrapper.h"
#include "assets/debug/i_debug_menu.h"
#include "assets/items/art_table_readers.h"
#include "assets/items/editor_asset_readers.h"
#include "core/config/remote_config.h"
#include "match/front_end/factory_builder.h"
#include "platform/net/http_client.h"
#include "services/mailbox_wrapper.h"

namespace testing_factory {
namespace {

// The factory's builder type is the rating service's own.
static_assert(std::is_same_v<screens::RatingViewControllerBuilder, services::RatingPopupBuilder>);

// A handle that owns nothing: the object lives in the fixture.
template <typename T>
std::shared_ptr<T> Unowned(T& object) {
  // Aliasing an empty shared_ptr gives a pointer without a control block: it is non-null, its
  // use_count() is 0 and it deletes nothing. It is valid for as long as the object itself.
  return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

}  // namespace

// The login is loaded first, because the client factory below is built from the backend's client,
// caches, configs and runtime configuration. The bench and the backend are members declared
// earlier, so both exist by now.
FactoryFixture::FactoryFixture() {
  backend_.Login().LoadAll();
  match_data_ = std::make_shared<match_descriptors::MatchmakingDataFactory>(
      descriptor_configs_.items, descriptor_configs_.bots, descriptor_configs_.matches);
  metagame::ClientFactoryServices services{&backend_.World(), &backend_.Login().MutablePlayer(),
                                           &backend_.Login().Preferences(), &localization_,
                                           std::make_shared<net::NullHttpClient>()};
  clients_ = std::make_shared<metagame::ClientFactory>(
      backend_.Client(), backend_.Queue(), backend_.Caches(), backend_.Configs(), *match_data_, bench_.RoutineHost(),
      backend_.Analytics(), ui::Sprite(), ui::Sprite(), std::move(services));
  clients_->SetRuntimeConfig(backend_.Login().Runtime());
  view_assets_ = std::make_shared<shared::ViewAssetsFactory>(bench_.Views());
  audio_factory_ =
      std::make_shared<assets::AudioCollectionFactory>(bench_.World(), bench_.Library()->BundleAudioAssets());

  // The readers start out empty and are filled by the registration, which therefore comes before
  // the first Read.
  assets::EditorAssetReaders readers;
  assets::RegisterArtTableReaders(readers);
  const assets::IAssetBundleWrapper& views = *bench_.Views();
  card_rarity_ = readers.Read<assets::CardRarityAssetsCollection>(views, "CardRarityAssetsCollection");
  bags_ = readers.Read<assets::BagAssetsFactory>(views, "BagAssetsFactory");
  shop_coins_ = readers.Read<assets::ShopCoinsAssetsFactory>(views, "ShopCoinsFactory");
  shop_gems_ = readers.Read<assets::ShopGemsAssetsFactory>(views, "ShopGemsFactory");
  shop_bags_ = readers.Read<assets::ShopBagsAssetsFactory>(views, "ShopBagsFactory");
  gems_promotion_ = readers.Read<assets::GemsPromotionFactory>(views, assets::GemsPromotionFactory::kAssetName);
  auto tiers = readers.Read<assets::SeasonTierAssetsCollection>(views, "SeasonTierAssetsCollection");
  // A table that did not load stops the fixture here with one clear error; otherwise a null handle
  // would surface later inside some screen. `tiers` is checked while still held, as the next
  // statement moves it away.
  if (!card_rarity_ || !bags_ || !shop_coins_ || !shop_gems_ || !shop_bags_ || !gems_promotion_ || !tiers) {
    throw std::runtime_error("the built-in view bundle lacks an art table");
  }
  seasons_ = std::make_shared<assets::SeasonAssetsFactory>(std::move(tiers));
}

// Every call fills a new struct. The null services and the popup pool are made afresh, while the
// members, such as the recording handlers and the client factory, are shared by all factories of
// this fixture.
screens::ViewControllerFactoryDependencies FactoryFixture::Dependencies() {
  screens::ViewControllerFactoryDependencies d;
  // Counts through `this`, so Restarts() sums the restarts asked for by each factory made here.
  d.restartAction = [this] { ++restarts_; };
  d.factoryBuilder = std::make_shared<front_end::NullFactoryBuilder>();
  d.debugMenu = std::make_shared<debug::NullDebugMenu>();
  d.coroutineWrapper = Unowned(bench_.RoutineHost());
  d.bundleLibrary = bench_.Library();
  d.bundleViewPrefabs = bench_.Views();
  d.audioFactory = audio_factory_;
  d.basicFactory = bench_.ScreensPtr();
  d.wireframe = Unowned(bench_.Wireframe());
  d.connectionUiHandler = connection_ui_;
  d.cacheCollection = backend_.Caches();
  d.configCollection = backend_.Configs();
  d.metagameClient = backend_.Client();
  d.clientFactory = clients_;
  d.viewAssetsFactory = view_assets_;
  d.gameplayMatchDataFactory = match_data_;
  d.seasonAssetsFactory = seasons_;
  d.analytics = Unowned(backend_.Analytics());
  d.bagFactory = bags_;
  d.cardRarityAssetsCollection = card_rarity_;
  d.shopCoinsFactory = shop_coins_;
  d.shopGemsFactory = shop_gems_;
  d.shopBagsFactory = shop_bags_;
  d.gemsPromotionFactory = gems_promotion_;
  d.clock = Unowned(backend_.Login().Clock());
  // A new pool per call: two factories of one fixture do not see each other's popup requests.
  d.mainHubPresentRequester = std::make_shared<main_hub::MainHubPresentRequestPool>();
  d.bannerHandler = banners_;
  d.metagameAudioPlayer = bench_.AudioPlayer();
  d.mailbox = std::make_shared<services::NullMailbox>();
  d.assetBundleLibrary = bench_.Library();
  d.configuration = Unowned(backend_.Login().Runtime());
  d.ratingMaker = &services::RatingWrapper::Make;
  return d;
}

std::shared_ptr<screens::ViewControllerFactory> FactoryFixture::MakeFactory() {
  return std::make_shared<screens::ViewControllerFactory>(bench_.World(), Dependencies());
}

// Copies the current record, changes the copy and then installs it. Whoever still holds the
// earlier record sees no change; the new setting comes with the update.
void FactoryFixture::SetPremium(bool enabled) {
  auto record = std::make_shared<core::RemoteConfig>(*backend_.Login().Runtime().RemoteConfig());
  core::PremiumRemoteConfiguration premium = record->Premium();
  premium.SetEnabled(enabled);
  record->SetPremium(std::move(premium));
  backend_.Login().Runtime().UpdateRemoteConfiguration(std::move(record));
}

}  // namespace testing_factory
