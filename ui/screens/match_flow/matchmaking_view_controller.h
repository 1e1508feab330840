#pragma once

// MatchmakingViewController is the screen between Play and the first frame of an online match. It shows the player
// against a searching opponent, asks its handler for a match, lets the player cancel after a delay and, once the
// backend reports a match, drives the way in: it connects the gameplay client, shows the opponent and the stats
// comparison, counts the start delay down while the string may still change, sends the equip message, loads the
// arena on the equip broadcast and makes the match's screen the wireframe's root. Every failure on that road closes
// the screen, most with a short message. The tournament and friendly screens derive from it and override Present,
// Dismiss or MatchFound, calling this class's version.
//
// Lifecycle: Setup (and a cap set-up), Present (search), MatchFound (connect), prepare-match (accepted: one restart
// of the client on a lost connection or regained focus until the equip broadcast), the countdown, MatchStart (equip
// message), the equip broadcast (load), StartGameplay (the match screen replaces this screen; the handler is
// disposed). CloseMatchmakingView ends it early: the creator's cancel callback at once, the exit animation, then the
// screen dismisses and destroys itself. Continuations held by the gameplay client, the handler, the picture client,
// the scene pool and the routines do nothing once the screen closed or was destroyed; a close after the match was
// found disconnects the gameplay client. The access token goes to the gameplay client only, never to a log.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "assets/arenas/arena_scene_collection.h"
#include "assets/audio/metagame_audio_collection.h"
#include "assets/bundles/scene_pool.h"
#include "assets/debug/i_debug_menu.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "assets/items/tour_assets_collection.h"
#include "core/config/runtime_configuration.h"
#include "core/connection/request_canceler.h"
#include "core/coroutine_wrapper.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/clients/picture_client.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "services/external_request_handler.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/tour_selection_neighbours.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/match_flow/matchmaking_consumable_logic.h"
#include "ui/screens/match_flow/matchmaking_handler.h"
#include "ui/screens/match_flow/matchmaking_view.h"
#include "ui/screens/shared/view_assets_factory.h"

namespace match_flow {

class MatchmakingViewController : public framework::ViewControllerImplementation<MatchmakingView>,
                                  public main_hub::ITourMatchmakingViewController {
 public:
  using Action = std::function<void()>;
  using ArenaScenePool = assets::ScenePool<assets::ArenaSceneType>;

  static constexpr const char* kFindMatchErrorKey = "overlay_find_match";
  static constexpr const char* kConnectionErrorKey = "match_connection_error";
  static constexpr const char* kTimeoutErrorKey = "match_timeout_error";
  static constexpr const char* kTournamentCapKey = "tournament_cap_stats";
  static constexpr const char* kTourCapKey = "tour_cap_stats";
  static constexpr const char* kLoadingRequester = "loading";
  static constexpr const char* kArenaLoadingRequester = "load_real_gameplay_scene";
  static constexpr const char* kDeviceMemoryContext = "AfterCreateClientMatch";
  static constexpr const char* kConnectErrorLog =
      "Error on connecting to GameServer! Code: {errorCode} Msg: {errorMessage}";
  // The opponent's player id that marks a bot: the empty identifier's text.
  static constexpr const char* kBotPlayerId = "00000000-0000-0000-0000-000000000000";
  // Why 2 s: a slow opponent picture must not hold the match-found sequence; the placeholder stands in.
  static constexpr int32_t kOpponentPictureTimeoutSeconds = 2;

  // Everything the screen uses and does not own; every reference outlives the screen.
  struct Dependencies {
    std::shared_ptr<metagame::IPictureClient> pictureClient;
    const metagame::IPlayerCacheReadonly& playerCache;
    framework::ISceneWireframe& wireframe;
    telemetry::IAnalytics& analytics;
    const core::IRuntimeConfiguration& configuration;
    std::shared_ptr<const gameplay_data::IItemConfigCollection> itemConfigs;
    const metagame::IShopCacheReadonly& shopCache;
    metagame::InventoryCache& inventoryCache;
    assets::IBasicItemAssetFactory& itemAssets;
    const shared::ViewAssetsFactory& viewAssetsFactory;
    const assets::TourAssetsFactory& tourAssetsFactory;
    const assets::MetagameAudioCollection::Player& metagameAudioPlayer;
    ArenaScenePool& scenePool;
    services::ExternalRequestHandler& externalRequestHandler;
    debug::IDebugMenu& debugMenu;
    metagame::IPlayerClient& client;
    metagame::IShopClient& shopClient;
    const assets::ItemAttributeFactory& attributeFactory;
    const metagame::IToursConfig& toursConfig;
    metagame::IMetagameLocalization& texts;
    core::CoroutineWrapper& routines;
  };

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does). `restartAction` restarts
  // the whole client; `walletVc` may be null. REQUIRES: matchmakingHandler is not null.
  MatchmakingViewController(engine::World& world, const std::string& viewTemplate,
                            std::unique_ptr<IMatchmakingHandler> matchmakingHandler, Dependencies dependencies,
                            Action restartAction, shared::IWalletViewController* walletVc);
  ~MatchmakingViewController() override;

  // `replacedItem`: the string that ran out and was swapped before entering, or null. `cancelCallback` runs when
  // the screen closes without a match, at the start of its exit animation; `prepareMatchCallback` when the view's
  // prepare animations end. Either may be empty.
  void Setup(int32_t entryFee, const std::string& tourId, gameplay_data::PlayerItemInfoPtr replacedItem,
             Action cancelCallback, Action prepareMatchCallback) override;
  // The cap applied to both decks of the stats comparison; the cap text shows when it caps the active deck.
  void SetupTourCap(int32_t capLevel) override;
  // The same, and the tournament's cap text always shows.
  void SetupTournamentCap(int32_t capLevel);

  void Present() override;
  void Dismiss() override;
  // Closes the string list when open, else cancels when the cancel button shows, else nothing.
  void Back() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool pause) override;

  // True here; the friendly screen answers its configuration's flag.
  virtual bool ShowStringsAsConsumables() const { return true; }
  // The handler's match-found event: the way into the match.
  virtual void MatchFound(const gameplay_data::MatchmakingData& matchmakingData,
                          const IMatchmakingHandler::ClientPtr& client,
                          const IMatchmakingHandler::RemoteConfigPtr& gameplayRemoteConfig);
  // The app went to the background: the handler's forced cancel.
  void ForceCancel();

  // How the search ended when it failed, kept for a driver that outlives the screen (the headless play reads it
  // once the screen's message shows): the backend's code and message of a failed search, or the found match's server
  // ("<host>:<port>", empty for a transport that names none) and the code and message its join failed with ("520"
  // when the server never answered the connect), or its cancel.
  struct SearchOutcome {
    std::string searchCode;
    std::string searchMessage;
    std::string server;
    std::string joinCode;
    std::string joinMessage;
    // The match server cancelled the found match before it started.
    bool serverCancelled = false;
  };
  std::shared_ptr<const SearchOutcome> Outcome() const { return _outcome; }
  // The outcome of the screen presented last in `world`, kept past it; null before any was. A search can show its
  // screen, fail and close it within one frame (the answer and the failure read by that frame's poll), unseen by a
  // driver that looks at the screens between frames.
  static std::shared_ptr<const SearchOutcome> LastOutcome(engine::World& world);

  // ---- Test hooks ----
  bool CanRestart() const { return _canRestart; }
  int32_t CapLevel() const { return _capLevel; }
  MatchmakingConsumableLogic& ConsumablesLogic() { return *_consumablesLogic; }
  IMatchmakingHandler& Handler() { return *_matchmakingHandler; }

 protected:
  // Shows the message after closing.
  void ConnectionError(const std::string& message);
  void CloseMatchmakingView();
  // False once the screen closed, handed over to the match, or was destroyed.
  bool Live() const { return !_closed; }

 private:
  // What one found match carries along its continuations.
  struct MatchRun;
  using RunPtr = std::shared_ptr<MatchRun>;

  // Ends the found match's way in, disconnecting its client, and the restart guard.
  void DropRun();
  // The wallet bar lent to this screen; null when none was, or its owner is gone.
  shared::IWalletViewController* Wallet() const;
  void RegisterCallbacks();
  void UnregisterCallbacks();
  void Cancel();
  void MatchFailed(const std::string& code, const std::string& message);
  // Wraps a continuation so that it runs only while the screen is live.
  template <typename F>
  auto WhileLive(F f);

  void ConnectGameplayClient(const RunPtr& run);
  void OnConnectionFailed(const std::string& errorCode, const std::string& errorMessage);
  void OnMatchCancelledByServer();
  void OnDisconnectedAfterAccept(const RunPtr& run);
  void PlayerAccepted(const RunPtr& run);
  void StopRoulleteAndContinueMatchmakingAnimations(const RunPtr& run, Action completion);
  void MatchFoundAnimCompleted(const RunPtr& run);
  void MatchStart(const RunPtr& run);
  void OnEquipped(const RunPtr& run, const networking::OrderedMap<int32_t, std::string>& items);
  void LoadGameplayOperation(const RunPtr& run);
  void StartGameplay(const RunPtr& run);
  // Drops the accepted phase's subscriptions to the gameplay client's events.
  void ReleaseClientEvents(const RunPtr& run);
  // The rows of the deck capped at _capLevel, each with its icon; none when the deck cannot be compared.
  framework::widgets::PanelCompareStatsView::Attributes CappedAttributes(const gameplay_data::Deck& deck) const;
  void RequestPicture(const std::string& url, metagame::IPictureClient::Callback callback, int32_t timeoutSeconds);
  bool IsBot(const gameplay_data::PlayerMatchmakingProfile& profile) const {
    return profile.PlayerId() == kBotPlayerId;
  }

  // Fixed after construction.
  engine::World& _world;
  const std::unique_ptr<IMatchmakingHandler> _matchmakingHandler;
  Dependencies _d;
  const Action _restartAction;
  shared::IWalletViewController* const _walletVc;
  // The wallet's life when it is a screen of its own: the hub that lends it can go before this screen does (a
  // friendly match makes this screen the root), and then the wallet is left alone.
  const std::weak_ptr<framework::ViewController> _walletLife;
  const bool _walletTracked;
  std::unique_ptr<MatchmakingConsumableLogic> _consumablesLogic;

  // Frame-loop state.
  core::RequestCanceler _requestCanceler;
  Action _cancelCallback;
  bool _canRestart = false;
  int32_t _capLevel = -1;
  engine::Weak<engine::GameObject> _cinematicCamera;
  float _requestMatchStartTime = std::numeric_limits<float>::infinity();
  core::Subscription _matchFoundSubscription;
  core::Subscription _matchFailedSubscription;
  core::Subscription _matchCancelledSubscription;
  // The found match on its way in, until the match screen took it; disconnected when the screen closes first.
  RunPtr _run;
  bool _closed = false;
  const std::shared_ptr<SearchOutcome> _outcome = std::make_shared<SearchOutcome>();
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace match_flow
