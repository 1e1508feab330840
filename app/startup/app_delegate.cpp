/*
 * Brings the app from launch to a running game and passes later engine callbacks and deep links on
 * to it. Awake fills one shared services record step by step and starts two tasks on a barrier,
 * the startup language and the essential asset bundles; StartGame runs when both are done and
 * creates the game initializer. RestartGame swaps that initializer for a new one over the same
 * services. The order inside Awake matters, because later services are built from earlier ones.
 * Deep links come in through DeepLinkListener, and a replay link can end in a restart.
 */
#include "app/startup/app_delegate.h"

#include <cassert>
#include <charconv>
#include <map>
#include <stdexcept>
#include <utility>

#include "app/startup/deep_link_handler.h"
#include "assets/audio/audio_collection_factory.h"
#include "assets/audio/button_sound_player.h"
#include "assets/audio/sound_engine.h"
#include "assets/items/basic_item_assets_factory.h"
#include "match/front_end/dirori_roderu_app_initializer.h"
#include "platform/encoding/percent_encoding.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/native/deep_link_plugin.h"
#include "services/native_popups.h"
#include "telemetry/device_analytics_info.h"
#include "ui/framework/framework.h"
#include "ui/screens/shared/basic_view_controller_factory.h"
#include "ui/screens/shared/view_templates.h"

namespace startup {

namespace {

// Ends in the id's own "=", so the id begins right after the marker.
constexpr const char* kInviteMarker = "invite?id=";
// The length of a UUID written as text, hyphens included.
constexpr size_t kInviteIdLength = 36;
constexpr int kTargetFrameRate = 60;

// Decoded ids must read as UUID text before they reach a request.
bool IsUuidText(const std::string& id) { return services::ExternalRequestHandler::IsValidFriendId(id); }

// The query's pieces as (key, value) pairs; none when a key repeats.
std::optional<std::map<std::string, std::optional<std::string>>> ParseQuery(const std::string& url) {
  // A value is optional so that "a" (no value) and "a=" (an empty value) stay different. A URL
  // without a question mark gives an empty map, which is not the nullopt of a repeated key.
  std::map<std::string, std::optional<std::string>> pieces;
  const size_t question = url.find('?');
  if (question == std::string::npos) return pieces;
  const std::string query = url.substr(question + 1);
  size_t start = 0;
  // The bound is inclusive, so an empty query or a trailing "&" yields one piece with an empty
  // key. For "matchId=A&playerId=B", 20 characters long, the pieces end at 9 and 20, and the next
  // start of 21 ends the loop.
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string piece = query.substr(start, end - start);
    const size_t equals = piece.find('=');
    std::string key = piece.substr(0, equals);
    std::optional<std::string> value;
    // Only the first "=" splits a piece: "a=b=c" gives the key "a" and the value "b=c". Neither
    // side is percent-decoded here.
    if (equals != std::string::npos) value = piece.substr(equals + 1);
    // emplace does not overwrite, so a second "matchId" turns up as a failed insert and the whole
    // query is refused, instead of one value being picked.
    if (!pieces.emplace(std::move(key), std::move(value)).second) return std::nullopt;
    start = end + 1;
  }
  return pieces;
}

// The menu sounds come from the sound engine's own object, which outlives every scene; without a sound engine
// (no content) from an object of their own, kept across scenes the same way.
engine::GameObject& MetagameAudioSource(engine::World& world) {
  // Without a sound engine each call creates another object, so this should be called once for
  // each player wanted.
  if (assets::SoundEngine* engine = world.FindObjectOfType<assets::SoundEngine>()) return engine->GetGameObject();
  engine::GameObject* object = world.CreateGameObject("MetagameAudio");
  world.DontDestroyOnLoad(object);
  return *object;
}

}  // namespace

std::shared_ptr<framework::IBasicViewControllerFactory> MakeBasicViewControllerFactory(
    engine::World& world, const ClientServices& services,
    std::shared_ptr<const assets::MetagameAudioCollection::Player> audio_player) {
  assert(services.assetBundleLibrary && services.routineHost && services.runtimeConfiguration);
  const assets::AssetBundleWrapperPtr views = services.assetBundleLibrary->BundleViewTemplates();
  // LoadAssetTables already stops the startup when this bundle is absent, so the throw meets
  // callers that come before the essentials are loaded.
  if (!views) throw std::logic_error("The view bundle is not loaded");
  shared::RegisterViewBuilders(world);
  return std::make_shared<shared::BasicViewControllerFactory>(world, shared::BasicViewTemplates::FromViews(*views),
                                                              *services.routineHost, std::move(audio_player),
                                                              *services.runtimeConfiguration);
}

StartGameServices MakeStartGameServices(engine::World& world, const ClientServices& services,
                                        metagame::IMetagameLocalization& localization) {
  assert(services.assetBundleLibrary && services.itemAssetRepository && services.references.skinAssets);
  StartGameServices made;
  assets::IAssetBundleLibrary& library = *services.assetBundleLibrary;
  // Without an audio collection the player stays null and no button sounds are set up. The
  // factories below are still built, and the view-controller factory then receives the null
  // player.
  if (const auto audio =
          assets::AudioCollectionFactory(world, library.BundleAudioAssets()).CreateMetagameAudioCollection()) {
    made.metagameAudioPlayer = audio->CreatePlayer(MetagameAudioSource(world));
    // Before any screen exists: every button's click goes through this one player.
    assets::ButtonSoundPlayer::Init(world, made.metagameAudioPlayer);
  }
  made.basicItemAssetsFactory = std::make_shared<assets::BasicItemAssetsFactory>(
      world, library, library.BundleItemAssets(), library.BundleStringSharedAssets(), *services.itemAssetRepository,
      *services.references.skinAssets, localization);
  // Comes after the audio block because it takes the finished player.
  made.basicViewControllerFactory = MakeBasicViewControllerFactory(world, services, made.metagameAudioPlayer);
  return made;
}

// The asserts name what has to be injected. They vanish in builds with NDEBUG, where a missing
// dependency shows up only at its first use.
AppDelegate::AppDelegate(AppDelegateDependencies dependencies) : deps_(std::move(dependencies)) {
  assert(deps_.services && deps_.readers && deps_.taskBarrierFactory && deps_.references.builtinItemAssets);
  assert(deps_.createFactoryBuilder && deps_.createStartGameServices && deps_.createGameInitializer);
}

// The whole text has to be a number that fits: "123" gives 123, while "", "12a", " 12" and a value
// too large for 64 bits give kUnparsableBuildNumber. from_chars takes no account of the locale and
// accepts a minus sign but no plus sign.
int64_t AppDelegate::ParseBuildNumber(const std::string& text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return kUnparsableBuildNumber;
  return value;
}

// Runs once, before the other callbacks here, which use what it creates: Update, for one, needs
// the key input handler. A service must be set before the first line that dereferences it or
// passes services_ on.
void AppDelegate::Awake() {
  engine::World& world = GetWorld();
  IStartupServices& services = *deps_.services;
  // The modules load with the app, before the panic message reads the remote-config document they keep.
  services.InitializeModules();
  services.InitializePanicSystem();
  services.InitializeLogging();
  services.InitializeCrashReporting();
  services.InitializeAttribution();
  world.GetScreen().SetSleepTimeout(engine::Screen::kSleepTimeoutNeverSleep);
  // Set ahead of the first event, so "AppStarted" can already carry the build number.
  services.SetAnalyticsHeader("buildNumber", services.BuildNumber());
  services.SendEvent("AppStarted");
  services.InitializeLocalization("en-US");
  // Once per run the match's tuning is put back to the production values, whatever a debug edit stored.
  engine::GameObject* legacySettings = world.CreateGameObject("DiroriRoderuAppInitializer");
  world.DontDestroyOnLoad(legacySettings);
  legacySettings->AddComponent<front_end::DiroriRoderuAppInitializer>();

  // The view is optional, while the flag below is set either way and marks the loading phase until
  // StartGame ends.
  if (!deps_.loadingViewTemplate.empty()) initial_loading_view_ = world.Instantiate(deps_.loadingViewTemplate);
  initial_loading_screen_ = true;
  // Needed by InitializeAssetBundles further down, which dereferences it.
  services_.routineHost = std::make_shared<core::CoroutineWrapper>(world, "ClientCoroutineWrapper");
  world.GetApplication().SetTargetFrameRate(kTargetFrameRate);
  services_.keyInputHandler = std::make_shared<framework::KeyInputHandler>(world.GetInput());
  services_.facebookAnalytics = std::make_shared<telemetry::FacebookAnalytics>(world);

  services_.remoteAssetsClient = services.CreateRemoteAssetsClient(ParseBuildNumber(services.BuildNumber()));
  services_.facebookAnalytics->Init({});
  services.InitializeProviders();
  services_.references = deps_.references;
  services_.itemAssetRepository = std::make_shared<assets::ItemAssetRepository>(deps_.references.builtinItemAssets);
  services_.taskBarrierFactory = deps_.taskBarrierFactory;
  DeepLinkHandlerFactory::CreateDeepLinkHandler(world)->DeepLinkInit();

  // Dereferences the barrier factory, so it must follow the assignment above.
  services_.scenePool = std::make_shared<ArenaScenePool>(world, *services_.taskBarrierFactory);
  services_.deviceAnalyticsInfo = telemetry::DeviceAnalyticsFactory::CreateDeviceAnalyticsInfo(world);
  services_.loadingState = std::make_shared<telemetry::AnalyticsLoadingState>();
  services.SetSessionLogLevelErrorsOnly();

  services_.debugMenu = std::make_shared<debug::NullDebugMenu>();
  services_.runtimeConfiguration = std::make_shared<core::ReleaseRuntimeConfiguration>();
  services.InitializePreferences(*services_.runtimeConfiguration);
  // The subscription is kept in a member, so it lasts beyond Awake. Each update is reported and
  // then applied to the quality settings.
  remote_config_subscription_ = services_.runtimeConfiguration->RemoteConfigurationUpdated().Subscribe(
      [this](const core::RemoteConfigPtr& config) {
        deps_.services->SendEvent("RemoteConfigurationUpdated");
        deps_.services->ApplyQualitySettings(config);
      });

  startup_barrier_ = deps_.taskBarrierFactory->CreateTaskBarrier();
  startup_barrier_->DestroyCompletionAfterExecution();
  services.SendEvent("AppStartupBegan");
  // Each task is added before its work starts. The work may finish within the starting call, and
  // TaskDone must then find its task on the barrier.
  startup_barrier_->AddTask(kStartupLocalizationTask);
  StartRoutine(LoadStartupLanguage());
  startup_barrier_->AddTask(kAssetBundlesTask);
  InitializeAssetBundles();

  auto replay_handler = std::make_shared<services::ReplayRequestHandler>(services_.runtimeConfiguration);
  services_.externalRequestHandler = std::make_shared<services::ExternalRequestHandler>(
      replay_handler, std::make_shared<services::FriendInviteRequestHandler>());
  // Set before the factory builder is made, so the services it receives already contain the
  // restart action.
  services_.restart = [this] { RestartGame(); };
  services_.factoryBuilder = deps_.createFactoryBuilder(services_);

  // Registered last on purpose: had it been there earlier, tasks that finish at once could have
  // started the game before the request handler, restart action and factory builder existed.
  startup_barrier_->AddCompletion([this] { StartGame(); });
  // Both tasks may already be done when the services answered at once; the barrier then has nothing left to run it.
  if (startup_barrier_->CompletedTasks()) StartGame();
}

// A coroutine: TaskDone runs when the awaited load resumes it, so the barrier stays closed and the
// game waits until then.
engine::Routine AppDelegate::LoadStartupLanguage() {
  co_await deps_.services->LoadStartupLanguage();
  startup_barrier_->TaskDone(kStartupLocalizationTask);
}

void AppDelegate::InitializeAssetBundles() {
  services_.assetBundleLibrary = deps_.services->CreateAssetBundleLibrary(*services_.routineHost);
  services_.remoteBundleManifestLoader =
      deps_.services->CreateRemoteBundleManifestLoader(*services_.assetBundleLibrary);
  LoadEssentials();
}

// Serves the first load and each retry from the popup. The bundle task is marked done only on full
// success, so after a failure the barrier stays closed and StartGame cannot run.
void AppDelegate::LoadEssentials() {
  // Raised before the call, because the library may answer at once and the callback lowers it
  // again.
  essentials_loading_ = true;
  std::weak_ptr<bool> alive = alive_;
  services_.assetBundleLibrary->LoadEssentials([this, alive](bool success) {
    if (alive.expired()) return;
    essentials_loading_ = false;
    // The event counts failed bundle loads only; a table that does not read goes to the same popup unreported.
    if (!success) {
      deps_.services->SendEvent("FailedToLoadAssetBundleEssentials");
      return FailEssentials();
    }
    if (!LoadAssetTables()) return FailEssentials();
    // Downloads open up only once the essentials are loaded and their tables read; a failed
    // attempt leaves them as they were.
    services_.assetBundleLibrary->SetAllowDownloads(true);
    startup_barrier_->TaskDone(kAssetBundlesTask);
  });
}

bool AppDelegate::LoadAssetTables() {
  const auto views = services_.assetBundleLibrary->BundleViewTemplates();
  const auto shared = services_.assetBundleLibrary->BundleSharedAssets();
  const auto arena_shared = services_.assetBundleLibrary->BundleArenaSharedAssets();
  if (!views || !shared || !arena_shared) return false;
  const assets::EditorAssetReaders& readers = *deps_.readers;
  // Collected in a local and moved into services_ at the very end, so a failed attempt leaves no
  // half-filled set of tables behind.
  EssentialAssetTables tables;
  tables.cardRarity = readers.Read<assets::CardRarityAssetsCollection>(*views, "CardRarityAssetsCollection");
  tables.seasonTiers = readers.Read<assets::SeasonTierAssetsCollection>(*views, "SeasonTierAssetsCollection");
  tables.bags = readers.Read<assets::BagAssetsFactory>(*views, "BagAssetsFactory");
  tables.shopCoins = readers.Read<assets::ShopCoinsAssetsFactory>(*views, "ShopCoinsFactory");
  tables.shopGems = readers.Read<assets::ShopGemsAssetsFactory>(*views, "ShopGemsFactory");
  tables.shopBags = readers.Read<assets::ShopBagsAssetsFactory>(*views, "ShopBagsFactory");
  tables.gemsPromotion = readers.Read<assets::GemsPromotionFactory>(*views, assets::GemsPromotionFactory::kAssetName);
  // The one table read from the shared bundle; those above come from the view bundle.
  tables.shaderWarmer = readers.Read<assets::ShaderVariantsWarmer>(*shared, assets::ShaderVariantsWarmer::kAssetName);
  if (!tables.cardRarity || !tables.seasonTiers || !tables.bags || !tables.shopCoins || !tables.shopGems ||
      !tables.shopBags || !tables.gemsPromotion || !tables.shaderWarmer) {
    return false;
  }
  // These two are built and not read, and they come after the null checks because the season
  // factory takes the season tiers.
  tables.arenaShared = std::make_shared<assets::ArenaSharedAssetsFactory>(arena_shared);
  tables.seasons = std::make_shared<assets::SeasonAssetsFactory>(tables.seasonTiers);
  services_.tables = std::move(tables);
  return true;
}

void AppDelegate::FailEssentials() {
  IStartupServices& services = *deps_.services;
  std::weak_ptr<bool> alive = alive_;
  services::NativePopups::ShowMessage(GetWorld(), services.Localize("popup_iap_response_error_title"),
                                      services.Localize("build_popup_error_description"),
                                      services.Localize("build_popup_try_again_button"),
                                      [this, alive](services::NativeMessageResponse response) {
                                        // Back only closes it: the app stays on the loading screen.
                                        if (response != services::NativeMessageResponse::Ok) return;
                                        // The flag keeps a second answer from starting another
                                        // load while one is under way.
                                        if (!alive.expired() && !essentials_loading_) LoadEssentials();
                                      });
}

// Reached from the barrier's completion or straight from Awake, whichever comes first; the counter
// turns the other call into a no-op.
void AppDelegate::StartGame() {
  if (start_game_runs_ > 0) return;
  ++start_game_runs_;
  IStartupServices& services = *deps_.services;
  services.SendEvent("AppStartupFinished");
  services_.loadingState->UpdateGameState({.IsLoading = true});
  progress_ = std::make_shared<InitializationProgress>(deps_.taskBarrierFactory->CreateTaskBarrier());
  // Has to precede createGameInitializer, which receives services_ and with it the audio player
  // and view factories made here.
  services_.startGame = deps_.createStartGameServices(services_);
  services_.androidKeyInput = std::make_shared<framework::AndroidKeyInput>(services_.keyInputHandler);
  initializer_ = deps_.createGameInitializer(services_);
  // Paused before the initializer starts, so a player who switched sound effects off hears nothing
  // from the first screens.
  if (!services.SfxEnabled()) services.PauseAllAudio();
  initializer_->Initialize(progress_);
  // Removed after Initialize has returned, so the view stays up while the initializer does its
  // first work.
  if (initial_loading_view_ != nullptr) GetWorld().Destroy(initial_loading_view_);
  initial_loading_view_ = nullptr;
  initial_loading_screen_ = false;
}

// Replaces the initializer and its progress only. The services made in StartGame, among them the
// audio player and the view-controller factory, are used again, and the essentials are not loaded
// a second time.
void AppDelegate::RestartGame() {
  Breadcrumb("RestartGame");
  services_.loadingState->UpdateGameState({.IsLoading = true});
  auto progress = std::make_shared<InitializationProgress>(std::make_shared<core::TaskBarrier>());
  services_.androidKeyInput = std::make_shared<framework::AndroidKeyInput>(services_.keyInputHandler);
  engine::Scene* root = framework::Framework::RootScene(GetWorld());
  // Falls back to the scene's name when the framework knows no root. If that finds nothing either,
  // the active scene stays as it is.
  if (root == nullptr) root = GetWorld().GetSceneByName(kRootSceneName);
  if (root != nullptr) GetWorld().SetActiveScene(root);
  // The old initializer goes first: its connection and screens must be gone before the new ones exist.
  auto old = std::move(initializer_);
  // The move has left initializer_ empty, so a focus, pause or quit callback that arrives during
  // the teardown skips the old game. Its progress is disposed of before it is destroyed.
  if (progress_) progress_->Dispose();
  if (old) old->Destroy();
  old.reset();
  progress_ = std::move(progress);
  initializer_ = deps_.createGameInitializer(services_);
  initializer_->Initialize(progress_);
}

// Expects both ids in the query, as in "...?matchId=<id>&playerId=<id>", in either order and with
// other keys allowed. A link that fails a check is dropped without a message.
void AppDelegate::LaunchReplayFromUrl(const std::string& url) {
  const auto query = ParseQuery(url);
  if (!query) return;
  const auto match = query->find("matchId");
  const auto player = query->find("playerId");
  // The order of the tests matters: an iterator at the end must not be dereferenced, so presence
  // is checked before the values.
  if (match == query->end() || player == query->end() || !match->second || !player->second) return;
  const std::string match_id = encoding::PercentDecode(*match->second);
  const std::string player_id = encoding::PercentDecode(*player->second);
  // Checked after decoding, so what is validated is exactly the text that is passed on.
  if (!IsUuidText(match_id) || !IsUuidText(player_id)) return;
  // Null until late in Awake; a link that arrives earlier is dropped.
  if (!services_.externalRequestHandler) return;
  // The restart action goes along with the request, so the handler can restart the game for the
  // replay.
  services_.externalRequestHandler->ReceiveReplayRequest(match_id, player_id, services_.restart);
}

void AppDelegate::CreateInviteFromUrl(const std::string& url) {
  const size_t marker = url.find(kInviteMarker);
  if (marker == std::string::npos) return;
  const size_t start = marker + std::string_view(kInviteMarker).size();
  // Cannot wrap around: the marker was found whole, so start is at most the URL's length. With
  // exactly 36 characters left the id is taken, with 35 the link is dropped, and text after the
  // 36th is ignored.
  if (url.size() - start < kInviteIdLength) return;
  const std::string friend_id = encoding::PercentDecode(url.substr(start, kInviteIdLength));
  if (!IsUuidText(friend_id) || !services_.externalRequestHandler) return;
  services_.externalRequestHandler->ReceiveFriendInviteRequest(friend_id);
}

void AppDelegate::Update() { services_.keyInputHandler->Update(); }

void AppDelegate::Breadcrumb(const std::string& event) { deps_.services->Breadcrumb("AppDelegate " + event); }

// The initializer is empty until StartGame has run, so earlier focus changes leave a breadcrumb
// and nothing more. The pause and quit callbacks follow the same rule.
void AppDelegate::OnApplicationFocus(bool focus) {
  Breadcrumb(std::string("OnApplicationFocus: ") + (focus ? "True" : "False"));
  if (initializer_) initializer_->OnApplicationFocus(focus);
}

void AppDelegate::OnApplicationPause(bool pause) {
  Breadcrumb(std::string("OnApplicationPause: ") + (pause ? "True" : "False"));
  // Only the return to the foreground resumes the analytics; going into the background does not
  // touch them.
  if (!pause) services_.facebookAnalytics->Resume();
  if (initializer_) initializer_->OnApplicationPause(pause);
}

void AppDelegate::OnApplicationQuit() {
  Breadcrumb("OnApplicationQuit");
  if (initializer_) initializer_->OnApplicationQuit();
}

void AppDelegate::OnDestroy() {
  *alive_ = false;
  Breadcrumb("OnDestroy");
  services_.remoteAssetsClient.reset();
  // Gives up this object's share of the player; anyone else holding it keeps it alive.
  services_.startGame.metagameAudioPlayer.reset();
  if (initializer_) initializer_->OnDestroy();
}

void DeepLinkListener::Awake() {
  SetMessageHandler(native::DeepLinkPlugin::kReceiveMessage, [this](const std::any& url) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a message
    // that carries no std::string is ignored.
    if (const auto* text = std::any_cast<std::string>(&url)) onDeepLinkReceived(*text);
  });
}

void DeepLinkListener::onDeepLinkReceived(const std::string& url) {
  // Replay is looked for first, so a URL containing both words is treated as a replay. The match
  // is case-sensitive and covers the whole URL, and a link with neither word does nothing.
  if (url.find("replay") != std::string::npos) {
    app_delegate_.LaunchReplayFromUrl(url);
  } else if (url.find("invite") != std::string::npos) {
    app_delegate_.CreateInviteFromUrl(url);
  }
}

}  // namespace startup
