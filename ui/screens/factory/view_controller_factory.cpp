/*
 * Assembles the long-lived core of the screen factory and provides the two helpers the rest of it
 * leans on: generic popup creation and template lookup. The constructor first moves or copies the
 * dependencies into fields, then builds the shared objects in its body, because those read the
 * stored fields. The narrow screen adapters receive a reference back to the factory, while the
 * monitors and the optional season-pass keeper come after them. Text lookups go through a small
 * adapter that holds only the world and finds the localization manager afresh on each call.
 */
#include "ui/screens/factory/view_controller_factory.h"

#include <cassert>
#include <utility>

#include "metagame/models/metagame_localization.h"
#include "services/localization_manager.h"
#include "telemetry/monitor_factory.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/shop/offer_assets_view_factory.h"

namespace screens {
namespace {

// The texts of the world's live localization manager, looked up at each
// call (the manager may come and go with the scenes): the key itself, in
// English and the invariant culture, while there is none.
class WorldTexts final : public metagame::IMetagameLocalization {
 public:
  explicit WorldTexts(engine::World& world) : world_(world) {}

  // Without a manager the arguments are dropped and the key is copied out: "game_name" comes back
  // as "game_name". The MetagameLocalization wrapper is a temporary that lives for this one
  // expression, so nothing here keeps a manager that a scene change may remove.
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments& arguments) override {
    services::LocalizationManager* manager = services::LocalizationManager::Instance(world_);
    return manager ? metagame::MetagameLocalization(*manager).GetLocalizedString(key, arguments) : std::string(key);
  }
  services::Language SelectedLanguage() override {
    services::LocalizationManager* manager = services::LocalizationManager::Instance(world_);
    return manager ? metagame::MetagameLocalization(*manager).SelectedLanguage() : services::Language::English;
  }
  // Looks the manager up independently of SelectedLanguage, so a caller reading both can get one
  // answer from before a manager appears and the other from after.
  std::string SelectedCulture() override {
    services::LocalizationManager* manager = services::LocalizationManager::Instance(world_);
    return manager ? metagame::MetagameLocalization(*manager).SelectedCulture() : std::string();
  }

 private:
  // Not owned; the world must outlive this object.
  engine::World& world_;
};

}  // namespace

// Members initialize in the order the header declares them, not in the order listed here. `_world`
// is declared last, so WorldTexts must take the `world` parameter; the reference member is not
// bound yet at that point. After this list the moved fields of `dependencies` are spent, so the
// body reads the underscore members instead.
ViewControllerFactory::ViewControllerFactory(engine::World& world, ViewControllerFactoryDependencies dependencies)
    : _ads(std::move(dependencies.ads)),
      _analytics(std::move(dependencies.analytics)),
      _arenaSharedAssetsFactory(std::move(dependencies.arenaSharedAssetsFactory)),
      _assetBundleLibrary(std::move(dependencies.assetBundleLibrary)),
      _audioFactory(std::move(dependencies.audioFactory)),
      _bagFactory(std::move(dependencies.bagFactory)),
      _bannerHandler(std::move(dependencies.bannerHandler)),
      _basicFactory(std::move(dependencies.basicFactory)),
      _bundleLibrary(std::move(dependencies.bundleLibrary)),
      _bundleViewPrefabs(std::move(dependencies.bundleViewPrefabs)),
      _cacheCollection(dependencies.cacheCollection),
      _cardRarityAssetsCollection(std::move(dependencies.cardRarityAssetsCollection)),
      _championBadgeAssetsFactory(std::move(dependencies.championBadgeAssetsFactory)),
      _clientFactory(std::move(dependencies.clientFactory)),
      _clock(std::move(dependencies.clock)),
      _configCollection(dependencies.configCollection),
      _configuration(std::move(dependencies.configuration)),
      _connectionUiHandler(std::move(dependencies.connectionUiHandler)),
      _coroutineWrapper(std::move(dependencies.coroutineWrapper)),
      _currencyAssetsFactory(std::move(dependencies.currencyAssetsFactory)),
      _debugMenu(std::move(dependencies.debugMenu)),
      _emojiAssetsCollection(std::move(dependencies.emojiAssetsCollection)),
      _emojiAssetsFactory(std::move(dependencies.emojiAssetsFactory)),
      _externalRequestHandler(std::move(dependencies.externalRequestHandler)),
      _factoryBuilder(std::move(dependencies.factoryBuilder)),
      _gameplayMatchDataFactory(std::move(dependencies.gameplayMatchDataFactory)),
      _gemsPromotionFactory(std::move(dependencies.gemsPromotionFactory)),
      _itemAssetsFactory(std::move(dependencies.itemAssetsFactory)),
      _itemAssetsRepository(std::move(dependencies.itemAssetsRepository)),
      _itemAttributeFactory(std::move(dependencies.itemAttributeFactory)),
      _mailbox(std::move(dependencies.mailbox)),
      _mainHubPresentRequester(std::move(dependencies.mainHubPresentRequester)),
      _metagameAudioPlayer(std::move(dependencies.metagameAudioPlayer)),
      _metagameClient(std::move(dependencies.metagameClient)),
      _overlayMessageDisplayer(std::move(dependencies.overlayMessageDisplayer)),
      _preferences(std::move(dependencies.preferences)),
      _restartAction(std::move(dependencies.restartAction)),
      _scenePool(std::move(dependencies.scenePool)),
      _seasonAssetsFactory(std::move(dependencies.seasonAssetsFactory)),
      _shopBagsFactory(std::move(dependencies.shopBagsFactory)),
      _shopCoinsFactory(std::move(dependencies.shopCoinsFactory)),
      _shopGemsFactory(std::move(dependencies.shopGemsFactory)),
      _tourAssetsCollection(std::move(dependencies.tourAssetsCollection)),
      _tourAssetsFactory(std::move(dependencies.tourAssetsFactory)),
      _viewAssetsFactory(std::move(dependencies.viewAssetsFactory)),
      _wireframe(std::move(dependencies.wireframe)),
      _ratingMaker(std::move(dependencies.ratingMaker)),
      _replayPlaybackMaker(std::move(dependencies.replayPlaybackMaker)),
      _replayPlayerMaker(std::move(dependencies.replayPlayerMaker)),
      _texts(std::make_unique<WorldTexts>(world)),
      _world(world) {
  // Active in debug builds only: with NDEBUG defined the checks vanish, and meeting these
  // preconditions rests with the caller.
  assert(_bundleLibrary && _bundleViewPrefabs && _basicFactory && _coroutineWrapper && _analytics && _configuration &&
         _cacheCollection.PremiumCache);
  // Built in the body because `_assetLoader` is declared before both `_bundleLibrary` and
  // `_world`; an initializer reading those members would use them before they were set.
  _assetLoader = std::make_unique<shared::AssetLoader>(_world, *_bundleLibrary);
  // With no items config the pointer stays null, so code that uses it must check first.
  if (_configCollection.ItemsConfig()) {
    _offerDefaultContentsViewFactory =
        std::make_shared<shop::OfferContentsViewFactory>(_world, _bundleViewPrefabs, *_configCollection.ItemsConfig());
  }
  if (!_offerAssetsViewFactory)
    _offerAssetsViewFactory = std::make_shared<shop::OfferAssetsViewFactory>(_world, _bundleViewPrefabs);
  // The adapters get a factory that is still under construction. Until the constructor returns,
  // shared_from_this has no owner to share, and the monitors and season-pass keeper are still
  // null, so these makers may store the reference but must not rely on either.
  _shopScreens = MakeShopScreens(*this);
  _economyScreens = MakeEconomyScreens(*this);
  _tournamentScreens = MakeTournamentScreens(*this);
  _settingsScreens = MakeSettingsScreens(*this);
  _matchLogScreens = MakeMatchLogScreens(*this);
  // Takes the coroutine wrapper by reference, which is why that service is mandatory; the
  // view-open monitor below needs just the world and analytics.
  _fpsMonitor = telemetry::MonitorFactory::CreateHistogramMonitor(*_coroutineWrapper, _world, _analytics);
  _openViewMonitor = telemetry::MonitorFactory::CreateOpenViewDurationMonitor(_world, _analytics);
  // Read once: a premium switch turned on later gives this login no keeper.
  if (_cacheCollection.PremiumCache->IsEnabled()) {
    // These two caches matter only in this branch; with premium off they may be null. The season
    // art is passed as a raw pointer, unchecked and without ownership.
    assert(_cacheCollection.SeasonCache && _cacheCollection.QuestsCache);
    _battlePassStateHandler = std::make_shared<progression::BattlePassStateHandler>(
        *_cacheCollection.SeasonCache, *_cacheCollection.QuestsCache, _seasonAssetsFactory.get());
  }
}

std::shared_ptr<framework::IGenericPopupViewController> ViewControllerFactory::CreateGenericPopupViewController() {
  return _basicFactory->CreateGenericPopupViewController();
}

// Changes no factory state, so an exception from the lookup leaves the factory as it was.
std::string ViewControllerFactory::ViewTemplate(const std::string& literal) const {
  return shared::ViewBuilderOf(*_bundleViewPrefabs, literal);
}

}  // namespace screens
