#pragma once

// AppDelegate is the client's entry object: a component of the first scene
// that lives for the whole run. When it wakes it builds every long-lived
// service of the client (and puts the match's tuning back to its production
// values, once per run), then waits on a start-up barrier for two tasks,
// "startup_localization" and "asset_bundles"; once both are done, in either
// order, StartGame runs exactly once and hands everything to a new game
// initializer. RestartGame throws the current initializer away and builds a
// new one over the same long-lived services; it is the restart action every
// later part is given. The entry object forwards focus, pause, quit and its
// own end to the current initializer (only breadcrumbs before there is one)
// and turns replay and friend-invite links into requests.
//
// Essential bundles that fail, or an asset table missing from its bundle or
// of another type, send "FailedToLoadAssetBundleEssentials" and show a
// native error popup whose button loads the essentials again; start-up waits
// on the initial loading screen meanwhile. Frame-loop only.
//
// Lifecycle, in order: constructed with its dependencies; Awake runs the
// start-up steps; StartGame (barrier completion); RestartGame any number of
// times; OnDestroy.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/content/scene_references.h"
#include "app/startup/i_game_initializer.h"
#include "app/startup/startup_services.h"
#include "assets/arenas/arena_scene_collection.h"
#include "assets/arenas/arena_shared_assets_factory.h"
#include "assets/arenas/shader_variants_warmer.h"
#include "assets/audio/metagame_audio_collection.h"
#include "assets/bundles/scene_pool.h"
#include "assets/debug/i_debug_menu.h"
#include "assets/items/bag_assets_factory.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/card_rarity_assets_collection.h"
#include "assets/items/editor_asset_readers.h"
#include "assets/items/gems_promotion_factory.h"
#include "assets/items/item_asset_repository.h"
#include "assets/items/item_assets_collection.h"
#include "assets/items/season_assets.h"
#include "assets/items/shop_assets_factory.h"
#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "core/event.h"
#include "core/task_barrier.h"
#include "gameplay_data/matches_config.h"
#include "match/front_end/factory_builder.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/component.h"
#include "services/external_request_handler.h"
#include "telemetry/game_analytics/analytics_loading_state.h"
#include "telemetry/game_analytics/i_device_analytics_info.h"
#include "telemetry/monitoring/facebook_analytics.h"
#include "ui/framework/key_input.h"
#include "ui/framework/shared_screens.h"

namespace startup {

// The art tables read from the essential bundles; every one is set once the
// essentials have loaded.
struct EssentialAssetTables {
  std::shared_ptr<const assets::CardRarityAssetsCollection> cardRarity;
  std::shared_ptr<const assets::SeasonTierAssetsCollection> seasonTiers;
  std::shared_ptr<const assets::BagAssetsFactory> bags;
  std::shared_ptr<const assets::ShopCoinsAssetsFactory> shopCoins;
  std::shared_ptr<const assets::ShopGemsAssetsFactory> shopGems;
  std::shared_ptr<const assets::ShopBagsAssetsFactory> shopBags;
  std::shared_ptr<const assets::GemsPromotionFactory> gemsPromotion;
  std::shared_ptr<assets::ArenaSharedAssetsFactory> arenaShared;
  std::shared_ptr<const assets::SeasonAssetsFactory> seasons;
  std::shared_ptr<const assets::ShaderVariantsWarmer> shaderWarmer;
};

// What StartGame builds once and every initializer shares: the metagame
// audio player, the basic item-asset factory and the basic screen factory
// (made by the screen services).
struct StartGameServices {
  std::shared_ptr<assets::MetagameAudioCollection::Player> metagameAudioPlayer;
  std::shared_ptr<assets::IBasicItemAssetFactory> basicItemAssetsFactory;
  std::shared_ptr<framework::IBasicViewControllerFactory> basicViewControllerFactory;
};

using ArenaScenePool = assets::ScenePool<assets::ArenaSceneType>;

struct ClientServices;

// The client's basic screen factory, for StartGame: the shared view builders
// registered in the world, the templates the view bundle names (and the
// shared window), the routine host, `audio_player` (null: silent popups) and
// the runtime configuration. REQUIRES: the essentials are loaded and the
// services outlive the factory. Throws std::logic_error naming a template the
// view bundle lacks.
std::shared_ptr<framework::IBasicViewControllerFactory> MakeBasicViewControllerFactory(
    engine::World& world, const ClientServices& services,
    std::shared_ptr<const assets::MetagameAudioCollection::Player> audio_player);

// What StartGame builds for the client: the metagame audio player over the
// audio bundle's collection (none when the bundle lacks it), the basic
// item-asset factory over the item and shared-strings bundles, the item
// repository, the skin table and `localization`, and the basic screen factory
// with that audio player. REQUIRES: the essentials are loaded; the services
// and `localization` outlive what is made.
StartGameServices MakeStartGameServices(engine::World& world, const ClientServices& services,
                                        metagame::IMetagameLocalization& localization);

// The entry object's long-lived services, handed to every initializer.
struct ClientServices {
  std::function<void()> restart;
  // The scene-set references that are data.
  content::SceneReferences references;
  // Built at start-up.
  std::shared_ptr<core::CoroutineWrapper> routineHost;
  std::shared_ptr<framework::IKeyInputHandler> keyInputHandler;
  std::shared_ptr<telemetry::FacebookAnalytics> facebookAnalytics;
  std::shared_ptr<services::RemoteAssetsClient> remoteAssetsClient;
  std::shared_ptr<assets::IItemAssetsRepository> itemAssetRepository;
  std::shared_ptr<core::ITaskBarrierFactory> taskBarrierFactory;
  std::shared_ptr<ArenaScenePool> scenePool;
  std::shared_ptr<telemetry::IDeviceAnalyticsInfo> deviceAnalyticsInfo;
  std::shared_ptr<telemetry::AnalyticsLoadingState> loadingState;
  std::shared_ptr<debug::IDebugMenu> debugMenu;
  std::shared_ptr<core::IRuntimeConfiguration> runtimeConfiguration;
  std::shared_ptr<services::ExternalRequestHandler> externalRequestHandler;
  std::shared_ptr<front_end::IFactoryBuilder> factoryBuilder;
  std::shared_ptr<assets::IAssetBundleLibrary> assetBundleLibrary;
  std::shared_ptr<assets::IBundleManifestLoader> remoteBundleManifestLoader;
  EssentialAssetTables tables;
  // From StartGame on.
  StartGameServices startGame;
  // New for each start of an initializer.
  std::shared_ptr<framework::IAndroidKeyInput> androidKeyInput;
};

// What the entry object is built over: the scene-set references, the
// outside services and the makers of what later parts build.
struct AppDelegateDependencies {
  // The template of the initial loading screen; none in a world without screens.
  std::string loadingViewTemplate;
  // REQUIRES: builtinItemAssets is set.
  content::SceneReferences references;
  std::shared_ptr<IStartupServices> services;
  // Readers of the asset tables (the art-table readers registered).
  std::shared_ptr<const assets::EditorAssetReaders> readers;
  // The barrier factory of the entry object and the first start (the profiling one in the app).
  std::shared_ptr<core::ITaskBarrierFactory> taskBarrierFactory;
  // Called once, after the essentials are loaded.
  std::function<std::shared_ptr<front_end::IFactoryBuilder>(const ClientServices&)> createFactoryBuilder;
  // Called once, by StartGame.
  std::function<StartGameServices(const ClientServices&)> createStartGameServices;
  // Called by every start: a new initializer over the services.
  std::function<std::unique_ptr<IGameInitializer>(ClientServices&)> createGameInitializer;
};

class AppDelegate final : public engine::Component {
 public:
  static constexpr const char* kStartupLocalizationTask = "startup_localization";
  static constexpr const char* kAssetBundlesTask = "asset_bundles";
  static constexpr const char* kRootSceneName = "GameScene";
  // The build number the remote-assets client gets when the build's does not parse.
  static constexpr int64_t kUnparsableBuildNumber = 9223372036854775807;

  // REQUIRES: services, readers, taskBarrierFactory, the built-in item assets and the three makers are set.
  explicit AppDelegate(AppDelegateDependencies dependencies);

  void StartGame();
  void RestartGame();
  const std::shared_ptr<framework::IBasicViewControllerFactory>& GetBasicVcFactory() const {
    return services_.startGame.basicViewControllerFactory;
  }
  // The query's "matchId" and "playerId" become a replay request; ignored
  // without either, with a repeated key, or when an id is not UUID text.
  void LaunchReplayFromUrl(const std::string& url);
  // The 36 characters after "invite?id=" become a friend invite; ignored
  // without the marker, with fewer characters, or when they are not UUID text.
  void CreateInviteFromUrl(const std::string& url);

  // The build number as the remote-assets client takes it.
  static int64_t ParseBuildNumber(const std::string& text);

  // Test hooks.
  const ClientServices& Services() const { return services_; }
  IGameInitializer* CurrentInitializer() const { return initializer_.get(); }
  const std::shared_ptr<core::ITaskBarrier>& StartupBarrier() const { return startup_barrier_; }
  bool InitialLoadingScreenShown() const { return initial_loading_screen_; }
  int StartGameRuns() const { return start_game_runs_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool pause) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  engine::Routine LoadStartupLanguage();
  void InitializeAssetBundles();
  void LoadEssentials();
  // The seven tables, the arena-shared and season factories and the warmer; false when one is missing.
  bool LoadAssetTables();
  void FailEssentials();
  void Breadcrumb(const std::string& event);

  // Fixed after construction.
  const AppDelegateDependencies deps_;

  // Frame-loop state.
  ClientServices services_;
  core::Subscription remote_config_subscription_;
  std::shared_ptr<core::ITaskBarrier> startup_barrier_;
  std::unique_ptr<IGameInitializer> initializer_;
  std::shared_ptr<InitializationProgress> progress_;
  bool initial_loading_screen_ = false;
  engine::GameObject* initial_loading_view_ = nullptr;
  bool essentials_loading_ = false;
  // Cleared on destruction, so late library and popup answers do nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int start_game_runs_ = 0;
};

// The receiver of the deep-link plug-in's links (the scene object
// "DeepLinkListener"): a URL containing "replay" is a replay link, else one
// containing "invite" an invite link; any other is ignored.
class DeepLinkListener final : public engine::Component {
 public:
  // REQUIRES: app_delegate outlives the listener.
  explicit DeepLinkListener(AppDelegate& app_delegate) : app_delegate_(app_delegate) {}
  void onDeepLinkReceived(const std::string& url);

 protected:
  void Awake() override;

 private:
  AppDelegate& app_delegate_;
};

}  // namespace startup
