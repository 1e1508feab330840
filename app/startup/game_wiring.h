#pragma once

// GameWiring is the second half of one login's composition root: once the
// start-up barrier has completed (the first load succeeded and the strings
// are settled), InitializeGame wires the rest of the client over the loaded
// caches and configs, in one fixed order where later objects take earlier
// ones: mailbox, the analytics over the real caches (replacing the
// provisional one), local notifications, skin bundles, the asset factories,
// the client factory, ads, the banner handler, the screen factory, remote
// actions, the rating prompt, the match factories of the factory builder,
// the tutorial flow, the replay player (finished tutorial only) and the
// rejoin process. It then asks for consent where needed and continues to the
// first screen, first match wins: the onboarding tutorial, a rejoin of the
// unfinished match, a pending replay link, a feature tutorial, the main hub.
//
// What sits above this library (the rejoin process and the replay player of
// the client's matches, the screen factory's reward presentation) comes in
// through GameWiringMakers. A part that a damaged config or a missing maker
// keeps from being built is logged and left out; the continuation still ends
// on a screen, never on the loading view. Everything built here belongs to
// the login and goes with Destroy. Frame-loop only.
//
// Lifecycle, in order: constructed by the initializer at its barrier's
// completion; InitializeGame once; RejoinMatch after a reload that reports
// rejoin info, any number of times; Destroy.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/app_delegate.h"
#include "app/startup/server_metadata.h"
#include "app/wrappers/notifications_wrapper.h"
#include "assets/audio/audio_collection_factory.h"
#include "assets/items/currency_assets_factory.h"
#include "assets/items/emoji_assets.h"
#include "assets/items/item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "assets/items/tour_assets_collection.h"
#include "core/clock.h"
#include "core/config/defines.h"
#include "core/connection/metagame_client_queue.h"
#include "core/event.h"
#include "match/descriptors/matchmaking_data_factory.h"
#include "match/front_end/factory_builder.h"
#include "metagame/caches/cache_collection.h"
#include "metagame/caches/config_collection.h"
#include "metagame/clients/client_factory.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player.h"
#include "metagame/models/rejoin_match_info.h"
#include "platform/net/http_client.h"
#include "services/app_preferences.h"
#include "services/i_ads.h"
#include "services/mailbox_wrapper.h"
#include "services/remote_actions_wrapper.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/main_hub_present_request_pool.h"
#include "ui/screens/onboarding/tutorial_flow.h"
#include "ui/screens/shared/i_connection_ui_handler.h"
#include "ui/screens/shared/view_assets_factory.h"
#include "ui/screens/social/notification_banner_handler.h"
#include "ui/screens/social/notification_banner_queue.h"
#include "ui/screens/social/replay_playback.h"

namespace startup {

// What the initializer hands its wiring: the login as its start left it.
struct GameWiringContext {
  // REQUIRES: set, outliving the wiring.
  metagame::Player* player = nullptr;
  ClientServices* services = nullptr;
  metagame::CacheCollection caches;
  metagame::ConfigCollection configs;
  std::shared_ptr<const core::IClock> serverClock;
  std::shared_ptr<const core::IDeviceClock> deviceClock;
  ServerMetadata serverMetadata;
  // The initializer's rejoin info: a rejoin's completion clears it. REQUIRES: outlives the wiring.
  std::optional<metagame::RejoinMatchInfo>* rejoinInfo = nullptr;
  std::shared_ptr<core::IMetagameClient> connection;
  std::shared_ptr<core::MetagameClientQueue> queue;
  std::shared_ptr<framework::ISceneWireframe> wireframe;
  std::shared_ptr<framework::IOverlayMessageDisplayer> overlayDisplayer;
  std::shared_ptr<shared::IConnectionUIHandler> connectionUIHandler;
  std::shared_ptr<metagame::IMetagameLocalization> localization;
  std::shared_ptr<services::IAppPreferences> preferences;
  // Beneath the picture and replay clients' web requests.
  std::shared_ptr<net::IHttpClient> http;
};

// Puts the player back into an unfinished match. The completion runs once
// the gameplay client starts connecting; the connection error gets the
// failure's code and message.
class IRejoinMatchProcess {
 public:
  using ConnectionError = std::function<void(const std::string& code, const std::string& message)>;
  virtual ~IRejoinMatchProcess() = default;
  virtual void RejoinProcess(const metagame::RejoinMatchInfo& info, std::function<void()> completion,
                             ConnectionError connectionError) = 0;
};

// Everything InitializeGame built, in the order it built it; the makers read
// what they need. A part left out is null.
struct WiredServices {
  std::shared_ptr<services::IMailbox> mailbox;
  std::shared_ptr<telemetry::IAnalytics> analytics;
  std::shared_ptr<services::INotifications> notifications;
  std::shared_ptr<assets::ItemAssetsFactory> itemAssetsFactory;
  std::shared_ptr<assets::EmojiAssetsFactory> emojiAssetsFactory;
  std::shared_ptr<assets::EmojiAssetsCollection> emojiAssets;
  std::shared_ptr<assets::TourAssetsFactory> tourAssetsFactory;
  std::shared_ptr<shared::ViewAssetsFactory> viewAssetsFactory;
  std::shared_ptr<assets::ItemAttributeFactory> itemAttributeFactory;
  std::shared_ptr<match_descriptors::MatchmakingDataFactory> matchmakingDataFactory;
  std::shared_ptr<metagame::ClientFactory> clientFactory;
  std::shared_ptr<services::IAds> ads;
  std::shared_ptr<assets::AudioCollectionFactory> audioFactory;
  std::shared_ptr<social::NotificationBannerQueue> bannerQueue;
  std::shared_ptr<social::NotificationBannerHandler> bannerHandler;
  std::shared_ptr<assets::CurrencyAssetsFactory> currencyAssetsFactory;
  std::shared_ptr<main_hub::MainHubPresentRequestPool> presentRequestPool;
  std::shared_ptr<screens::ViewControllerFactory> screenFactory;
  std::shared_ptr<services::IRemoteActions> remoteActions;
  // The debug menu's cheats and champion-badge clients, kept for the menu's pointers.
  std::shared_ptr<metagame::ICheatsClient> cheatsClient;
  std::shared_ptr<metagame::IChampionBadgeClient> debugChampionBadgeClient;
  std::shared_ptr<services::IRating> rating;
  std::shared_ptr<server::rooms::ISimulationFactory> simulationFactory;
  std::shared_ptr<front_end::ILocalClientServerFactory> localClientServerFactory;
  std::shared_ptr<matches::IBotFactory> botFactory;
  std::shared_ptr<front_end::IMatchFactory> matchFactory;
  std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory;
  std::shared_ptr<front_end::IPracticeFactory> practiceFactory;
  std::shared_ptr<onboarding::ITutorialStepFactory> tutorialStepFactory;
  std::shared_ptr<onboarding::ITutorialFlow> tutorialFlow;
  std::shared_ptr<services::IReplayPlayer> replayPlayer;
  std::shared_ptr<IRejoinMatchProcess> rejoinProcess;
};

// The makers of what sits above the start-up library. Each gets the login's
// context and what was wired before it; an empty maker, or one that answers
// null, leaves its part out.
struct GameWiringMakers {
  // The replay player (made only after a finished tutorial).
  std::function<std::shared_ptr<services::IReplayPlayer>(const GameWiringContext&, const WiredServices&)>
      createReplayPlayer;
  std::function<std::shared_ptr<IRejoinMatchProcess>(const GameWiringContext&, const WiredServices&)>
      createRejoinProcess;
  // The match history's replay playback over the history's own match, local
  // client-server and simulation factories; asked each time the screen
  // factory builds a match history, so it sees the wiring of that moment.
  std::function<std::shared_ptr<social::IReplayPlayback>(
      const GameWiringContext&, const WiredServices&, std::shared_ptr<front_end::IMatchFactory>,
      std::shared_ptr<front_end::ILocalClientServerFactory>, std::shared_ptr<server::rooms::ISimulationFactory>)>
      createReplayPlayback;
  // The remote-actions engine over the analytics, a new contextual-offers
  // client, the piggy-bank and shop caches, the player id and the remote
  // configuration's settings; empty: MakeRemoteActions (remote_action_adapters.h).
  std::function<std::shared_ptr<services::IRemoteActions>(const GameWiringContext&, const WiredServices&)>
      createRemoteActions;
  // The ads-mediation project the rewarded ads start their bridge with; empty (the build's constant): the bridge
  // stays off and every reward is asked for without a video.
  std::string adsModuleProject = std::string(core::Defines::adsModuleProject);
  // Whether the player must still be asked for consent, and the recording of
  // it; empty: the consent module of the world (GDPRHelper).
  std::function<bool()> shouldAskForConsent;
  std::function<void()> grantConsent;
};

// What the initializer drives of its wiring.
class IGameWiring {
 public:
  virtual ~IGameWiring() = default;
  virtual void InitializeGame() = 0;
  // Rejoins the match of the context's rejoin info; nothing without one.
  virtual void RejoinMatch() = 0;
  // The analytics over the loaded caches once InitializeGame made it; null before.
  virtual std::shared_ptr<telemetry::IAnalytics> Analytics() const = 0;
  // Disposes the remote actions and lets go of them; nothing when there are none (any more).
  virtual void DisposeRemoteActions() = 0;
  virtual void Destroy() = 0;
};

class GameWiring final : public IGameWiring {
 public:
  static constexpr const char* kStartingRequester = "starting";
  static constexpr const char* kMainMenuOrRejoinRequester = "main_menu_or_rejoin_match";
  static constexpr const char* kMainMenuRequester = "main_menu";
  static constexpr const char* kConnectionErrorKey = "match_connection_error";
  static constexpr const char* kConsentTitleKey = "gdpr_heading";
  static constexpr const char* kConsentTextKey = "gdpr_text_description_2";
  static constexpr const char* kConsentButtonKey = "gdpr_accept_button";

  // REQUIRES: world and the context's player, services and rejoin info outlive the wiring; the context's
  // wireframe is set.
  GameWiring(engine::World& world, GameWiringContext context, GameWiringMakers makers);
  ~GameWiring() override;
  GameWiring(const GameWiring&) = delete;
  GameWiring& operator=(const GameWiring&) = delete;

  void InitializeGame() override;
  void InitializeRemoteActions();
  // Runs `action` once consent is settled: at once, or when the consent popup's button is pressed.
  void HandleGDPRFlowIfNeeded(std::function<void()> action);
  void ContinueInitialization();
  void RejoinMatch() override;
  void GotoMenu();
  std::shared_ptr<telemetry::IAnalytics> Analytics() const override { return wired_.analytics; }
  void DisposeRemoteActions() override;
  void Destroy() override;

  // Test hooks.
  const WiredServices& Wired() const { return wired_; }

 private:
  void InitializeSkinBundles();
  void InitializeScreenFactory();
  void InitializeMatchFactories();
  void InitializeTutorialFlow();
  std::string Text(const std::string& key) const;
  // Runs `step`; what it throws is logged with `what` and the step is left out.
  template <typename Step>
  void Try(const char* what, Step&& step);

  // Fixed after construction.
  engine::World& world_;
  // The debug menu is handed the caches and configs themselves.
  GameWiringContext context_;
  const GameWiringMakers makers_;
  const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  // Frame-loop state.
  WiredServices wired_;
  std::vector<std::string> skin_bundles_;
  std::vector<core::Subscription> subscriptions_;
  std::shared_ptr<framework::ViewController> consent_popup_;
  bool initialized_ = false;
  bool destroyed_ = false;
};

}  // namespace startup
