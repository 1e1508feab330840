#pragma once

// SoccerMatchFactory is the client's match factory. For a tour, tournament or friendly match it builds, over the
// gameplay client the matchmaking screens connected, the match screen ("LegacyGameplayView"), the end-of-match
// screen hidden under it, the online match handler and its reward handler; for the onboarding and coach matches it
// builds a whole match server in process, on a loop-back, with the tutorial bot as the opponent; a replay is the
// replay match builder's match. The practice time trial has no build: its Match is empty.
//
// While a tour or tournament match runs the metagame connection's handler is a do-nothing one; background downloads
// are off from the build of a tour, tournament, friendly, onboarding or coach match until the player leaves it. A
// match is left by one of three roads: its exit (the handler saved at construction is put back, then the kind's exit
// or, with the metagame connection down, the restart action), its cancel (the restart action), or its clean-up (the
// match's scene objects destroyed, the gameplay client disconnected and disposed). Downloads are allowed again on
// each road out that leaves the match screen: the kind's exit, the restart and the cancel.
//
// Every operation builds new objects and caches nothing; a match keeps alive what it was built over, the factory
// included. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/matches/bot_factory.h"
#include "app/matches/match_handler.h"
#include "assets/audio/metagame_audio_collection.h"
#include "assets/bundles/asset_bundle_library.h"
#include "core/config/runtime_configuration.h"
#include "core/connection/i_metagame_client.h"
#include "core/coroutine_wrapper.h"
#include "gameplay_data/match_data.h"
#include "match/front_end/dirori_roderu_gameplay_view_controller.h"
#include "match/front_end/generic_popup_factory.h"
#include "match/front_end/match_factory.h"
#include "match/front_end/match_view_controller_factory.h"
#include "metagame/caches/cache_collection.h"
#include "metagame/caches/config_collection.h"
#include "metagame/clients/client_factory.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_tournament.h"
#include "telemetry/game_monitor.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/main_hub_present_requester.h"
#include "ui/screens/match_flow/end_match_view_controller.h"
#include "ui/screens/shared/i_connection_ui_handler.h"
#include "ui/screens/social/end_replay_match_view_controller.h"

namespace matches {

// What the match factory builds through the screen factory. Each Create builds a new controller, not presented.
class IMatchFactoryScreens {
 public:
  using EndScreen = match_flow::EndMatchViewControllerBase<match_flow::EndMatchView>;
  using ProfilePtr = std::shared_ptr<const gameplay_data::IPlayerGameplayProfile>;

  virtual ~IMatchFactoryScreens() = default;
  // The overlay and popups of the match screen.
  virtual front_end::IMatchViewControllerFactory& MatchScreens() = 0;
  virtual std::shared_ptr<EndScreen> CreateMatchEndViewController(
      std::shared_ptr<networking::IGameplayClient> gameplayClient) = 0;
  virtual std::shared_ptr<EndScreen> CreateTournamentMatchEndViewController(
      std::shared_ptr<const metagame::PlayerTournament> tournament,
      std::shared_ptr<networking::IGameplayClient> gameplayClient) = 0;
  virtual std::shared_ptr<EndScreen> CreateFriendsMatchEndViewController(
      std::shared_ptr<networking::IGameplayClient> gameplayClient,
      const gameplay_data::FriendMatchConfiguration& configuration) = 0;
  virtual std::shared_ptr<social::EndReplayMatchViewController> CreateReplayMatchEndViewController(
      ProfilePtr playerProfile, ProfilePtr opponentProfile,
      std::shared_ptr<networking::IGameplayClient> gameplayClient) = 0;
  // The game's main hub, first showing the events tab when `eventsTab` (the home tab when it has none).
  virtual std::shared_ptr<framework::ViewController> CreateMainHubViewController(bool eventsTab) = 0;
  // The metagame audio player's, which the hub plays through.
  virtual void SetMusicState(assets::MetagameAudioCollection::MusicState state) = 0;
  virtual void SetMusicVolume(float volume) = 0;
};

// The factory's services, in the order of the design's constructor, then what C++ needs besides: the world, the
// texts of the login and the clock of the seeds. Every pointer is set and outlives the matches built.
struct SoccerMatchFactoryDependencies {
  engine::World& world;
  // May be empty: then a road that restarts does nothing more.
  std::function<void()> restart;
  std::shared_ptr<assets::IAssetBundleLibrary> assetBundleLibrary;
  std::shared_ptr<framework::ISceneWireframe> sceneWireframe;
  std::shared_ptr<core::IRuntimeConfiguration> configuration;
  metagame::ConfigCollection configs;
  metagame::CacheCollection caches;
  std::shared_ptr<metagame::ClientFactory> clientFactory;
  std::shared_ptr<shared::IConnectionUIHandler> connectionUIHandler;
  std::shared_ptr<telemetry::IAnalytics> analytics;
  std::shared_ptr<services::IRating> rating;
  std::shared_ptr<main_hub::IMainHubPresentRequester> mainHubPresentRequester;
  std::shared_ptr<core::CoroutineWrapper> routineHost;
  std::shared_ptr<IMatchFactoryScreens> screens;
  std::shared_ptr<IBotFactory> botFactory;
  std::shared_ptr<metagame::IMetagameLocalization> localization;
  // The local time in 100-nanosecond ticks since the year 1; empty: the wall clock's.
  std::function<int64_t()> localTicks;
  // The maker of the onboarding and coach matches' in-process pieces; empty: a new LocalClientServerFactory over the
  // routine host and the configs.
  std::function<std::shared_ptr<front_end::ILocalClientServerFactory>()> localClientServerFactory;
};

class SoccerMatchFactory final : public front_end::IMatchFactory,
                                 public std::enable_shared_from_this<SoccerMatchFactory> {
 public:
  static constexpr const char* kGameplayViewTemplate = "LegacyGameplayView";
  static constexpr const char* kMainMenuLoading = "main_menu";
  // The nil GUID: the onboarding match's id and its bot's player id.
  static constexpr const char* kNilGuid = "00000000-0000-0000-0000-000000000000";
  static constexpr const char* kBotMatchType = "botMatch";
  // The client plays to 1 point, the room to 2: each side ends on its own count.
  static constexpr int32_t kOnboardingClientPoints = 1;
  static constexpr int32_t kOnboardingServerPoints = 2;
  static constexpr int16_t kPlayerGameId = 1;
  static constexpr int16_t kBotGameId = 2;

  // Saves the metagame connection's handler of this moment and makes the game monitor. Build it shared-owned
  // (Create). REQUIRES: every dependency is set.
  static std::shared_ptr<SoccerMatchFactory> Create(SoccerMatchFactoryDependencies dependencies);

  // The remote config and the player id are not used; `exit` may be empty. Throw what the screens' builders throw.
  front_end::Match CreateTourClientMatch(RemoteConfig remoteConfig, const std::string& playerId, MatchDataPtr matchData,
                                         ClientPtr client, front_end::Action exit) override;
  // The tour match's build, without local rewards (the refreshes bring the server's) and with the friendly end
  // screen.
  front_end::Match CreateFriendsClientMatch(RemoteConfig remoteConfig, const std::string& playerId,
                                            MatchDataPtr matchData, ClientPtr client,
                                            const gameplay_data::FriendMatchConfiguration& configuration,
                                            front_end::Action exit) override;
  front_end::Match CreateTournamentClientMatch(RemoteConfig remoteConfig, const std::string& playerId,
                                               std::shared_ptr<const metagame::PlayerTournament> tournament,
                                               MatchDataPtr matchData, ClientPtr client,
                                               front_end::Action exit) override;
  // The local match factory is not used; `remoteConfig` is set. Throws std::out_of_range (logged) when the tours
  // config holds no tour, before anything is built or downloads are forbidden; otherwise what the aggregation of
  // the player's equipped items throws.
  front_end::Match CreateOnboardingMatch(RemoteConfig remoteConfig, ProfilePtr player, ProfilePtr opponent,
                                         std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory,
                                         int32_t tutorialStep, metagame::Tutorials tutorial,
                                         front_end::TutorialCompleteCallback complete) override;
  // The replay match builder's match over `client`, watched from `playerId`'s side. Throws std::invalid_argument
  // when `playerId` is neither player.
  front_end::Match CreateReplayClientMatch(RemoteConfig remoteConfig, const std::string& playerId,
                                           MatchDataPtr matchData, ClientPtr client, front_end::Action exit) override;
  // An empty Match.
  front_end::Match CreatePracticeTimeTrial(RemoteConfig remoteConfig, ProfilePtr player,
                                           front_end::Action exit) override;
  // As CreateOnboardingMatch, started as the coach match.
  front_end::Match CreateCoachMatch(RemoteConfig remoteConfig, ProfilePtr player, ProfilePtr opponent,
                                    std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory,
                                    int32_t tutorialStep, metagame::Tutorials tutorial,
                                    front_end::TutorialCompleteCallback complete) override;

  // ---- Test hooks.
  const std::shared_ptr<core::IMetagameClientHandler>& SavedHandler() const { return saved_handler_; }

  // What a match shares with its callbacks.
  struct MatchState;
  // What a match's screen keeps alive: its end screen, handlers, clients and local server.
  struct MatchParts;

 private:
  using EndScreenBuilder = std::function<std::shared_ptr<IMatchFactoryScreens::EndScreen>()>;
  using StartCallback = std::function<void(front_end::DiroriRoderuGameplayViewController&, MatchParts&)>;
  using HandlerBuilder = std::function<std::unique_ptr<IClientMatchHandler>(
      MatchParts& parts, front_end::IGameLoop& loop, front_end::DiroriRoderuGameplayViewController& screen,
      match_flow::IEndMatchController& endScreen, front_end::IGameplayHandler& cleanup, front_end::Action exit,
      front_end::Action cancel)>;

  explicit SoccerMatchFactory(SoccerMatchFactoryDependencies dependencies);

  // The common construction: the match screen, its end screen, the handler from `buildHandler` and its rewards.
  // `parts` already holds what the kind built before (reward handlers, local server).
  front_end::Match CreateMatch(std::shared_ptr<const gameplay_data::MatchData> matchData, ClientPtr client,
                               std::shared_ptr<MatchParts> parts, const HandlerBuilder& buildHandler,
                               const StartCallback& start, front_end::Action kindExit,
                               const EndScreenBuilder& buildEndScreen, std::shared_ptr<IMatchRewardHandler> reward);
  // The online kinds: tour, friendly and tournament.
  front_end::Match CreateOnlineMatch(MatchDataPtr matchData, ClientPtr client, std::shared_ptr<MatchParts> parts,
                                     bool silence, front_end::Action kindExit, const EndScreenBuilder& buildEndScreen,
                                     std::shared_ptr<IMatchRewardHandler> reward);
  // The online kinds' exit: downloads allowed, the hub (on the events tab when `eventsTab`), then `exit`.
  front_end::Action OnlineExit(bool eventsTab, front_end::Action exit);
  front_end::Match InternalCreateOnboardingMatch(RemoteConfig remoteConfig, ProfilePtr player, ProfilePtr opponent,
                                                 int32_t tutorialStep, metagame::Tutorials tutorial, bool coach,
                                                 front_end::TutorialCompleteCallback complete);
  // The match screen's services without the match's own (client, descriptor, loop).
  front_end::DiroriRoderuGameplayViewController::Services ScreenServices();
  // The builder of "LegacyGameplayView"; throws std::logic_error without the view templates' bundle, and as
  // shared::ViewBuilderOf for a bundle that lacks it.
  std::string GameplayViewTemplate() const;
  // The base rewards every rewarded kind runs.
  std::unique_ptr<IMatchRewardHandler> CreateBaseRewardHandler() const;
  void SilenceMetagameClientHandler();
  // Puts the saved handler back; then the restart action when the connection is down, else `exit`.
  void RestoreMetagameClientHandler(const front_end::Action& exit);
  void Restart();
  void GoToMainMenu();
  void GoToEvents();
  void GoToHub(bool eventsTab, assets::MetagameAudioCollection::MusicState music);
  int32_t Seed() const;

  // The match's three callbacks.
  // Each takes its own hold on the state: the road may destroy the screen whose action called it.
  static void Cleanup(std::shared_ptr<MatchState> state);
  static void Exit(std::shared_ptr<MatchState> state);
  static void Cancel(std::shared_ptr<MatchState> state);

  // Fixed after construction.
  SoccerMatchFactoryDependencies deps_;
  const std::shared_ptr<core::IMetagameClient> metagame_client_;
  const std::shared_ptr<core::IMetagameClientHandler> saved_handler_;
  std::unique_ptr<telemetry::IGameMonitor> game_monitor_;
  front_end::DefaultGenericPopupFactory popup_factory_;
};

// Destroys each object of `pool` that is still there, in order, then clears the list. When destroying one throws,
// the error propagates and the list is left as it was.
void DestroyGameplayObjects(engine::World& world, std::vector<engine::Weak<engine::GameObject>>& pool);

}  // namespace matches
