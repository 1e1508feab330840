/*
 * Assembles a playable match for the client: a screen, an end screen, a match handler and the
 * callbacks that lead out again. The online kinds receive a client from the caller, while the
 * onboarding and coach matches first build a room in this process and join it through a loop-back.
 * Both roads meet in CreateMatch, which wires the pieces together; the replay goes to a builder of
 * its own. Two settings outside the match are changed for its duration and must be put back on the
 * way out: the asset library's permission to download and, for online matches, the metagame
 * client's handler. The exit callbacks do this, or Restart when the connection is lost or the
 * match is cancelled.
 */
#include "app/matches/soccer_match_factory.h"

#include <array>
#include <cassert>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/matches/local_client_server_factory.h"
#include "app/matches/local_match_handlers.h"
#include "app/matches/onboard_match_end_handlers.h"
#include "app/matches/onboard_match_reward_handler.h"
#include "app/matches/replay_client_match_builder.h"
#include "app/matches/tournament_match_reward_handler.h"
#include "core/logging/logger.h"
#include "gameplay_data/physics_aggregator.h"
#include "match/descriptors/match_data_factory.h"
#include "match/loop/null_game_loop.h"
#include "match/networking/gameplay_remote_config.h"
#include "match/networking/loopback.h"
#include "metagame/clients/matchmaking_client.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/local_gameplay_match_router.h"
#include "server/rooms/simulation_factory.h"
#include "telemetry/monitor_factory.h"
#include "ui/framework/framework.h"
#include "ui/screens/shared/view_templates.h"

namespace matches {

using core::Logger;
using Music = assets::MetagameAudioCollection::MusicState;

namespace {

// The bot skill of the onboarding's bot: BotSkillLevel::Tutorial's name in lower case.
constexpr const char* kTutorialBotSkill = "tutorial";
constexpr const char* kDefaultAbGroup = "default";
// Ticks of 100 ns between the year 1 and the Unix epoch.
constexpr int64_t kUnixEpochTicks = 621355968000000000;
// One second holds 10,000,000 ticks of 100 ns. The constant also serves as the ratio of the
// duration cast below, so the clock reading and the zone offset come out in the same unit.
constexpr int64_t kTicksPerSecond = 10000000;

// Gives local wall-clock time as ticks since the year 1: the epoch constant, plus the time since
// 1970, plus the zone's offset. At the Unix epoch in a zone one hour ahead of UTC, the offset of
// 3600 s adds 36,000,000,000 ticks, which gives 621356004000000000.
int64_t WallClockLocalTicks() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  // The broken-down time is needed only for tm_gmtoff, the zone's offset in seconds, with daylight
  // saving included. localtime_r fills the caller's struct, where localtime would write to a
  // buffer shared between threads.
  localtime_r(&seconds, &local);
  // Taken from the clock reading itself and not from the whole seconds above, so the fraction of a
  // second survives. Seed depends on it: its low bits would otherwise move only in steps of a
  // second.
  const int64_t sinceEpoch =
      std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>>(now.time_since_epoch())
          .count();
  return kUnixEpochTicks + sinceEpoch + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

// The deck's items without its empty slots: an empty slot names no item, and the catalogue (here and in the room)
// refuses an empty id.
std::vector<gameplay_data::ServerItem> FilledSlots(std::vector<gameplay_data::ServerItem> slots) {
  // The list is taken by value, so erasing here leaves the caller's deck as it was. The order of
  // the remaining items is kept.
  std::erase_if(slots, [](const gameplay_data::ServerItem& item) { return item.Id.empty(); });
  return slots;
}

}  // namespace

// What the roads out of a match share. The cleanup, exit and cancel callbacks each hold it by
// shared pointer, and it holds the factory in turn, so a callback can still reach the factory's
// dependencies after the caller has let go of both.
struct SoccerMatchFactory::MatchState {
  ClientPtr client;
  std::shared_ptr<SoccerMatchFactory> factory;
  // The kind's exit.
  front_end::Action exit;
  front_end::MatchObjects objects;
  // Set once the loop's game object has been handed to the world for destruction. The loop pointer
  // in objects stays set afterwards, so this flag and not the pointer tells a later Cleanup to
  // leave it alone.
  bool loopDestroyed = false;
};

// Owns what the match handler sees only through references and raw pointers. Members are destroyed
// in reverse order of declaration, so anything the handler uses must be declared above it. The
// screen keeps the whole struct alive through the handler pointer it receives at the end of
// CreateMatch.
struct SoccerMatchFactory::MatchParts {
  std::shared_ptr<const gameplay_data::MatchData> matchData;
  std::shared_ptr<const metagame::PlayerTournament> tournament;
  ClientPtr client;
  // The online handler's clients.
  std::shared_ptr<metagame::IShopClient> shop;
  std::shared_ptr<metagame::ILeaguesClient> leagues;
  std::shared_ptr<metagame::IEventsClient> events;
  std::shared_ptr<metagame::ISeasonClient> season;
  std::shared_ptr<metagame::ITicketsClient> tickets;
  // The tutorial client the onboarding and coach matches start with.
  std::shared_ptr<metagame::ITutorialClient> tutorialClient;
  // The onboarding and coach matches' room and its router; the room keeps the router and the loop-back alive.
  std::shared_ptr<server::rooms::ILocalGameplayMatchRouter> router;
  std::shared_ptr<server::rooms::GameplayMatchServer> room;
  // What the rewarded kinds wrap; it outlives the handler, which owns the wrapper.
  std::unique_ptr<IMatchRewardHandler> baseReward;
  std::shared_ptr<IMatchFactoryScreens::EndScreen> endScreen;
  std::unique_ptr<GameplayCleanupHandler> cleanup;
  // Last: it goes first.
  std::unique_ptr<IClientMatchHandler> handler;
};

// The factory has to be owned by a shared pointer from the start, because its methods call
// shared_from_this() to keep it alive inside callbacks.
std::shared_ptr<SoccerMatchFactory> SoccerMatchFactory::Create(SoccerMatchFactoryDependencies dependencies) {
  return std::shared_ptr<SoccerMatchFactory>(new SoccerMatchFactory(std::move(dependencies)));
}

// The initialisers build on one another: the client comes from the moved-in dependencies, and the
// saved handler from that client. The handler installed at this moment is the one that every later
// match puts back, so the factory must be created after the metagame client has its regular
// handler.
SoccerMatchFactory::SoccerMatchFactory(SoccerMatchFactoryDependencies dependencies)
    : deps_(std::move(dependencies)),
      metagame_client_(deps_.clientFactory->GetMetagameClient()),
      saved_handler_(metagame_client_->Handler()) {
  assert(deps_.assetBundleLibrary && deps_.sceneWireframe && deps_.configuration && deps_.clientFactory &&
         deps_.connectionUIHandler && deps_.analytics && deps_.rating && deps_.mainHubPresentRequester &&
         deps_.routineHost && deps_.screens && deps_.botFactory && deps_.localization);
  // A caller may supply its own clock, which makes the seeds repeatable; without one the wall
  // clock is used.
  if (!deps_.localTicks) deps_.localTicks = WallClockLocalTicks;
  game_monitor_ = telemetry::MonitorFactory::CreatePerformanceMonitor(*deps_.routineHost, deps_.world, deps_.analytics);
}

// ---- The online kinds ----

front_end::Match SoccerMatchFactory::CreateTourClientMatch(RemoteConfig, const std::string&, MatchDataPtr matchData,
                                                           ClientPtr client, front_end::Action exit) {
  // Stays forbidden until the action from OnlineExit, or Restart, allows downloads again.
  deps_.assetBundleLibrary->SetAllowDownloads(false);
  auto parts = std::make_shared<MatchParts>();
  parts->matchData = matchData;
  // The tour handler below takes the base handler by reference, so the parts must own it before
  // the wrapper is made.
  parts->baseReward = CreateBaseRewardHandler();
  const metagame::CacheCollection& caches = deps_.caches;
  auto reward = std::make_shared<TourMatchRewardHandler>(
      *matchData, *caches.PlayerCache, *caches.SeasonCache, *caches.BagCache, *caches.ChampionBadgeCache,
      *parts->baseReward, *deps_.analytics, deps_.world.GetPreferences());
  std::shared_ptr<SoccerMatchFactory> self = shared_from_this();
  return CreateOnlineMatch(
      matchData, client, parts, true, OnlineExit(false, std::move(exit)),
      [self, client] { return self->deps_.screens->CreateMatchEndViewController(client); }, std::move(reward));
}

// Differs from a tour match in its end screen and its rewards. The base handler is passed on
// directly and not wrapped, so baseReward in the parts stays null. The configuration is copied
// into the end screen's builder.
front_end::Match SoccerMatchFactory::CreateFriendsClientMatch(
    RemoteConfig, const std::string&, MatchDataPtr matchData, ClientPtr client,
    const gameplay_data::FriendMatchConfiguration& configuration, front_end::Action exit) {
  deps_.assetBundleLibrary->SetAllowDownloads(false);
  auto parts = std::make_shared<MatchParts>();
  parts->matchData = matchData;
  std::shared_ptr<SoccerMatchFactory> self = shared_from_this();
  // The backend's totals reach the wallet as a tour or tournament match's do; a friendly match has no rewards of its
  // own to add.
  return CreateOnlineMatch(
      matchData, client, parts, true, OnlineExit(false, std::move(exit)),
      [self, client, configuration] {
        return self->deps_.screens->CreateFriendsMatchEndViewController(client, configuration);
      },
      std::shared_ptr<IMatchRewardHandler>(CreateBaseRewardHandler()));
}

front_end::Match SoccerMatchFactory::CreateTournamentClientMatch(
    RemoteConfig, const std::string&, std::shared_ptr<const metagame::PlayerTournament> tournament,
    MatchDataPtr matchData, ClientPtr client, front_end::Action exit) {
  deps_.assetBundleLibrary->SetAllowDownloads(false);
  auto parts = std::make_shared<MatchParts>();
  parts->matchData = matchData;
  // Keeps the tournament alive alongside the match handler, since the reward handler is given a
  // plain reference to it.
  parts->tournament = tournament;
  const metagame::CacheCollection& caches = deps_.caches;
  // Works on the caches and the victory bag's configuration directly, without a base handler
  // underneath, so nothing is stored in baseReward here.
  auto reward = std::make_shared<TournamentMatchRewardHandler>(
      *matchData, *tournament, *caches.PlayerCache, *caches.BagCache, *caches.InventoryCache, *caches.SeasonCache,
      *caches.ChampionBadgeCache, *deps_.configs.ToursConfig(), deps_.configs.BagsConfig()->GetVictoryBagConfig(),
      *deps_.analytics, deps_.world.GetPreferences());
  std::shared_ptr<SoccerMatchFactory> self = shared_from_this();
  return CreateOnlineMatch(
      matchData, client, parts, true, OnlineExit(true, std::move(exit)),
      [self, tournament, client] {
        return self->deps_.screens->CreateTournamentMatchEndViewController(tournament, client);
      },
      std::move(reward));
}

// Builds the action that ends an online match. Exit runs it only if the metagame client is still
// connected; otherwise Restart takes its place and allows the downloads itself.
front_end::Action SoccerMatchFactory::OnlineExit(bool eventsTab, front_end::Action exit) {
  std::shared_ptr<SoccerMatchFactory> self = shared_from_this();
  return [self, eventsTab, exit = std::move(exit)] {
    // Comes before the hub is created, so that the hub's screens may already fetch bundles.
    self->deps_.assetBundleLibrary->SetAllowDownloads(true);
    if (eventsTab) {
      self->GoToEvents();
    } else {
      self->GoToMainMenu();
    }
    // The caller's action is optional and runs last, after the hub has been requested.
    if (exit) exit();
  };
}

// Supplies what the online kinds have in common, a start callback and a handler builder, and
// leaves the rest to CreateMatch. Neither runs here: CreateMatch calls start as soon as the screen
// exists and the builder once the end screen is ready.
front_end::Match SoccerMatchFactory::CreateOnlineMatch(MatchDataPtr matchData, ClientPtr client,
                                                       std::shared_ptr<MatchParts> parts, bool silence,
                                                       front_end::Action kindExit,
                                                       const EndScreenBuilder& buildEndScreen,
                                                       std::shared_ptr<IMatchRewardHandler> reward) {
  std::shared_ptr<SoccerMatchFactory> self = shared_from_this();
  const StartCallback start = [self, silence](front_end::DiroriRoderuGameplayViewController& screen, MatchParts&) {
    // The regular handler is taken off before the match starts, so that it does not react to
    // metagame messages during play. Exit brings it back.
    if (silence) self->SilenceMetagameClientHandler();
    screen.StartMatch();
  };
  const HandlerBuilder buildHandler =
      [self](MatchParts& built, front_end::IGameLoop& loop, front_end::DiroriRoderuGameplayViewController& screen,
             match_flow::IEndMatchController& endScreen, front_end::IGameplayHandler& cleanup, front_end::Action exit,
             front_end::Action cancel) -> std::unique_ptr<IClientMatchHandler> {
    SoccerMatchFactoryDependencies& deps = self->deps_;
    metagame::ClientFactory& clients = *deps.clientFactory;
    // The handler receives these clients as raw pointers, so they are stored in the parts, which
    // outlive it. Passing a fresh client straight into the call would leave a dangling pointer.
    built.shop = clients.CreateShopClient();
    built.leagues = clients.CreateLeaguesClient();
    built.events = clients.CreateEventsClient();
    built.season = clients.CreateSeasonClient();
    built.tickets = clients.CreateTicketsClient();
    return std::make_unique<MatchHandler>(MatchHandlerDependencies{loop,
                                                                   *deps.caches.PlayerCache,
                                                                   *built.client,
                                                                   built.shop.get(),
                                                                   built.leagues.get(),
                                                                   built.events.get(),
                                                                   built.season.get(),
                                                                   built.tickets.get(),
                                                                   *deps.sceneWireframe,
                                                                   *deps.connectionUIHandler,
                                                                   screen,
                                                                   endScreen,
                                                                   *deps.mainHubPresentRequester,
                                                                   *deps.analytics,
                                                                   *deps.rating,
                                                                   *deps.routineHost,
                                                                   cleanup,
                                                                   std::move(exit),
                                                                   std::move(cancel),
                                                                   *self->game_monitor_,
                                                                   *deps.configuration,
                                                                   *deps.localization});
  };
  return CreateMatch(std::move(matchData), std::move(client), std::move(parts), buildHandler, start,
                     std::move(kindExit), buildEndScreen, std::move(reward));
}

// ---- The onboarding and coach matches ----

front_end::Match SoccerMatchFactory::CreateOnboardingMatch(RemoteConfig remoteConfig, ProfilePtr player,
                                                           ProfilePtr opponent,
                                                           std::shared_ptr<front_end::ILocalMatchFactory>,
                                                           int32_t tutorialStep, metagame::Tutorials tutorial,
                                                           front_end::TutorialCompleteCallback complete) {
  return InternalCreateOnboardingMatch(std::move(remoteConfig), std::move(player), std::move(opponent), tutorialStep,
                                       tutorial, false, std::move(complete));
}

// Shares all its construction with the onboarding match. The true passed on only selects
// StartCoachMatch over StartOnboarding when the screen starts.
front_end::Match SoccerMatchFactory::CreateCoachMatch(RemoteConfig remoteConfig, ProfilePtr player, ProfilePtr opponent,
                                                      std::shared_ptr<front_end::ILocalMatchFactory>,
                                                      int32_t tutorialStep, metagame::Tutorials tutorial,
                                                      front_end::TutorialCompleteCallback complete) {
  return InternalCreateOnboardingMatch(std::move(remoteConfig), std::move(player), std::move(opponent), tutorialStep,
                                       tutorial, true, std::move(complete));
}

// Plays a match against a bot without a remote server. It describes the match twice, once for the
// client and once for the room, creates room, router and client around one loop-back, connects the
// client, and then builds the screen as for the other kinds. The simulation starts only when the
// prepare message arrives.
front_end::Match SoccerMatchFactory::InternalCreateOnboardingMatch(RemoteConfig remoteConfig, ProfilePtr player,
                                                                   ProfilePtr opponent, int32_t tutorialStep,
                                                                   metagame::Tutorials tutorial, bool coach,
                                                                   front_end::TutorialCompleteCallback complete) {
  assert(remoteConfig && player && opponent);
  // Found before anything is forbidden or built.
  const std::vector<metagame::TourConfig>& tours = deps_.configs.ToursConfig()->GetTours();
  // Checked because front() on an empty vector is undefined. Throwing at this point leaves the
  // download permission untouched.
  if (tours.empty()) {
    Logger::LogError("The onboarding match needs a tour: the tours config holds none");
    throw std::out_of_range("the tours config holds no tour");
  }
  deps_.assetBundleLibrary->SetAllowDownloads(false);

  const std::string matchId = kNilGuid;
  // This one id ties the bot together: its server profile, the profile from the bot factory and
  // its entry in the game ids must all carry the same value.
  const std::string botId = kNilGuid;
  // The first tour of the config is used, whatever the player's trophies are.
  const std::string tourId = tours.front().TourId();
  const metagame::CacheCollection& caches = deps_.caches;
  const metagame::PlayerCache& playerCache = *caches.PlayerCache;
  // The same items go into both server profiles, so the two sides start from equal equipment.
  const std::vector<gameplay_data::ServerItem> equipped = FilledSlots(caches.InventoryCache->GetEquippedItemIds());
  const std::shared_ptr<gameplay_data::AttributesWrapper> playerAttributes =
      gameplay_data::AggregateProfileAttributes(*deps_.configs.ItemsConfig(), equipped);
  // The bot plays on the player's own items: a second wrapper over the same three parts.
  auto botAttributes = std::make_shared<gameplay_data::AttributesWrapper>(*playerAttributes);
  const std::string payment = metagame::MatchPaymentMethodName(metagame::MatchPaymentMethod::SoftCurrency);
  // The room's view of the player, filled from the caches and not from the profile passed in,
  // which goes to the client's match data. The casts drop any fraction of the rating values: 25.9
  // would become 25.
  auto playerServer = std::make_shared<gameplay_data::PlayerServerMatchmakingProfile>(
      playerCache.PlayerId(), playerCache.PlayerId(), tourId, playerCache.TutorialName(), "", playerCache.Trophies(),
      std::vector<std::string>{kDefaultAbGroup}, gameplay_data::Team::A, playerAttributes, equipped,
      caches.InventoryCache->ActiveDeck().Skin(), 0, "", playerCache.TotalMatches(), playerCache.MaxTrophies(),
      static_cast<int32_t>(playerCache.EloMu()), static_cast<int32_t>(playerCache.EloSigma()), payment);
  // The bot takes only its name from the opponent's profile. Its trophies, match count and rating
  // values are zero, and it plays for team B against the player's team A.
  auto botServer = std::make_shared<gameplay_data::PlayerServerMatchmakingProfile>(
      botId, botId, tourId, opponent->Name(), "", 0, std::vector<std::string>{kDefaultAbGroup}, gameplay_data::Team::B,
      botAttributes, equipped, "", 0, kTutorialBotSkill, 0, 0, 0, 0, payment);
  const std::array<gameplay_data::PhysicsAttributes, 2> physics{*player->AttributesWrapper()->Physics,
                                                                *opponent->AttributesWrapper()->Physics};
  // Computed once from the physics of both client profiles and given to the client's match data as
  // well as to the room's matchmaking data. The two sides must agree on it, or they would run the
  // match at different speeds.
  const float timeScale = gameplay_data::PhysicsAttributes::TimeScaleFactor(physics);
  auto matchData = std::make_shared<gameplay_data::MatchData>(matchId, "", tourId, Seed(), 0, timeScale, player,
                                                              opponent, kOnboardingClientPoints, false, kBotMatchType);

  auto parts = std::make_shared<MatchParts>();
  parts->matchData = matchData;
  parts->baseReward = CreateBaseRewardHandler();
  // Wraps the base handler by reference, so parts->baseReward has to be set first.
  auto reward = std::make_shared<OnboardFullMatchRewardHandler>(*matchData, *caches.PlayerCache, *caches.BagCache,
                                                                *parts->baseReward, *deps_.analytics);
  const gameplay_data::BotProfile bot = deps_.botFactory->CreateBot(botId, BotSkillLevel::Tutorial);
  const gameplay_data::ServerMatchmakingData matchmaking(matchId, tourId, timeScale, kOnboardingServerPoints,
                                                         playerServer, botServer,
                                                         std::vector<gameplay_data::BotProfile>{bot}, 0, kBotMatchType);
  match_descriptors::MatchDataFactory::GameIds gameIds;
  // Both ids must be entered before the server's match data is created, since the map is handed
  // over in that call.
  gameIds.Set(playerCache.PlayerId(), kPlayerGameId);
  gameIds.Set(botId, kBotGameId);
  const std::shared_ptr<gameplay_data::ServerMatchData> serverMatchData =
      match_descriptors::MatchDataFactory::CreateServerMatchData(matchmaking, "", gameIds, Seed(), 0);

  // A supplied factory function takes precedence, which lets a caller replace the whole local
  // server. Otherwise a new default factory is made for this match.
  const std::shared_ptr<front_end::ILocalClientServerFactory> local =
      deps_.localClientServerFactory ? deps_.localClientServerFactory()
                                     : std::make_shared<LocalClientServerFactory>(*deps_.routineHost, deps_.configs);
  // Router and client must be given the same loop-back; it is the only channel between the room
  // and the client.
  const std::shared_ptr<networking::Loopback> loopback = local->CreateLoopback();
  parts->router = local->CreateLocalGameplayMatchRouter(loopback);
  parts->room = local->CreateLocalMatchServer(serverMatchData, matchmaking, parts->router, *remoteConfig);
  const ClientPtr client = local->CreateLocalGameplayClient(loopback);

  std::shared_ptr<SoccerMatchFactory> self = shared_from_this();
  const std::string playerId = playerCache.PlayerId();
  // The prepare callback gets a weak pointer because CreateMatch stores the client in the parts. A
  // strong one would close a circle of client, callback and parts for as long as the client keeps
  // its callbacks, and none of them would be freed.
  std::weak_ptr<MatchParts> weakParts = parts;
  // Called once room and router exist, because the prepare callback works on both. The first
  // callback only reports to analytics; the second equips the room and starts the simulation.
  client->Connect(
      playerId,
      [self, tutorialStep, matchData, tourId] {
        telemetry::IAnalytics& analytics = *self->deps_.analytics;
        analytics.SetOnboardMemory(tutorialStep);
        analytics.StartMatchEvent(self->deps_.configs.ToursConfig()->GetTourById(tourId).TourNumber(),
                                  matchData->MatchId, *matchData->P1(), *matchData->P2());
      },
      [self, weakParts, matchData, playerId, tutorialStep, tutorial,
       remoteConfig](const networking::PrepareMatchMessage&) {
        // If the match has been torn down before the message arrives, there is no room left to
        // equip, and the message is ignored.
        const std::shared_ptr<MatchParts> built = weakParts.lock();
        if (!built) return;
        // The result parser and the router's end handler are installed before the simulation
        // starts, so that a match cannot end without them.
        built->room->SetMatchResultParser(
            std::make_shared<OnboardServerMatchEndHandler>(matchData, self->deps_.caches.PlayerCache));
        built->router->SetMatchEndHandler(std::make_shared<OnboardLocalRouterMatchEndHandler>(
            self->deps_.clientFactory->CreateTutorialClient(), playerId, tutorialStep, tutorial, false));
        std::shared_ptr<server::rooms::Simulation> simulation =
            server::rooms::SoccerSimulationFactory(self->deps_.world)
                .CreateSimulation(*remoteConfig, *matchData, *built->room);
        // The room receives the simulation before Start, so it already has it when the first step
        // runs.
        built->room->SetSimulation(simulation);
        simulation->Start();
      },
      [](const networking::GameplayErrorMessage&) {}, false);

  const StartCallback start = [self, coach](front_end::DiroriRoderuGameplayViewController& screen, MatchParts& built) {
    // The screen takes the tutorial client by reference, so the parts keep it. Unlike the online
    // start, this one leaves the metagame client's handler in place.
    built.tutorialClient = self->deps_.clientFactory->CreateTutorialClient();
    if (coach) {
      screen.StartCoachMatch(*built.tutorialClient);
    } else {
      screen.StartOnboarding(*built.tutorialClient);
    }
  };
  // The exit and cancel actions are not passed on, as this handler takes neither. The player
  // leaves through the end screen, whose own exit action CreateMatch sets up.
  const HandlerBuilder buildHandler =
      [self](MatchParts& built, front_end::IGameLoop& loop, front_end::DiroriRoderuGameplayViewController& screen,
             match_flow::IEndMatchController& endScreen, front_end::IGameplayHandler& cleanup, front_end::Action,
             front_end::Action) -> std::unique_ptr<IClientMatchHandler> {
    return std::make_unique<OnboardMatchHandler>(
        OnboardMatchHandlerDependencies{loop, *built.client, *self->deps_.sceneWireframe, screen, endScreen,
                                        *self->deps_.routineHost, cleanup, *self->game_monitor_});
  };
  // Copied out before the parts are moved away below. The exit action thus owns the room itself
  // and can clean it up whatever has become of the parts.
  std::shared_ptr<server::rooms::GameplayMatchServer> room = parts->room;
  // Does not go to the hub as the online exit does: what follows is up to the completion callback,
  // which runs last, when the room is cleaned up and downloads are allowed.
  front_end::Action onExit = [self, room, complete] {
    room->Cleanup();
    self->deps_.assetBundleLibrary->SetAllowDownloads(true);
    if (complete) complete(nullptr);
  };
  return CreateMatch(
      matchData, client, std::move(parts), buildHandler, start, std::move(onExit),
      [self, client] { return self->deps_.screens->CreateMatchEndViewController(client); }, std::move(reward));
}

// ---- The replay and the practice time trial ----

front_end::Match SoccerMatchFactory::CreateReplayClientMatch(RemoteConfig, const std::string& playerId,
                                                             MatchDataPtr matchData, ClientPtr client,
                                                             front_end::Action exit) {
  // The replay does not pass through CreateMatch: it forbids no downloads, replaces no metagame
  // handler and sets up no rewards. Its end screen is made by the builder through the callback
  // below.
  std::shared_ptr<IMatchFactoryScreens> screens = deps_.screens;
  const ReplayClientMatchBuilder builder({deps_.world, *deps_.sceneWireframe, *deps_.routineHost,
                                          GameplayViewTemplate(), ScreenServices(),
                                          [screens](auto player, auto opponent, auto gameplayClient) {
                                            return screens->CreateReplayMatchEndViewController(
                                                std::move(player), std::move(opponent), std::move(gameplayClient));
                                          },
                                          nullptr});
  return builder.Build(playerId, std::move(matchData), std::move(client), std::move(exit));
}

front_end::Match SoccerMatchFactory::CreatePracticeTimeTrial(RemoteConfig, ProfilePtr, front_end::Action) { return {}; }

// ---- The common construction ----

front_end::Match SoccerMatchFactory::CreateMatch(std::shared_ptr<const gameplay_data::MatchData> matchData,
                                                 ClientPtr client, std::shared_ptr<MatchParts> parts,
                                                 const HandlerBuilder& buildHandler, const StartCallback& start,
                                                 front_end::Action kindExit, const EndScreenBuilder& buildEndScreen,
                                                 std::shared_ptr<IMatchRewardHandler> reward) {
  // The common path of the online, onboarding and coach matches. The order matters: the screen
  // comes first, then its start, then the end screen, and the handler last, because it is built
  // from references to all the others.
  auto state = std::make_shared<MatchState>();
  state->client = client;
  state->factory = shared_from_this();
  state->exit = std::move(kindExit);
  parts->client = client;

  auto loop = std::make_shared<match_loop::NullGameLoop>(deps_.world);
  front_end::DiroriRoderuGameplayViewController::Services services = ScreenServices();
  services.gameplayClient = client;
  // The screen plays from a descriptor of its own.
  services.matchData = std::make_shared<gameplay_data::MatchData>(*matchData);
  services.gameLoop = loop;
  auto screen = std::make_shared<front_end::DiroriRoderuGameplayViewController>(deps_.world, GameplayViewTemplate(),
                                                                                std::move(services));
  // Runs before the end screen and the handler exist, so a start callback may use only the screen
  // and those parts that are already filled.
  if (start) start(*screen, *parts);
  // Cleanup reads the loop and the destruction pool from the state, so they have to be recorded
  // there. The pool starts empty.
  state->objects = front_end::MatchObjects{loop, {}, nullptr};

  const metagame::TourConfig tour = deps_.configs.ToursConfig()->GetTourById(matchData->TourId);
  // The local player may sit on either side. If P2 carries the cached player id, player becomes P2
  // and opponent P1. The same happens when neither id matches, since only P1 is compared.
  const bool playerIsFirst = matchData->P1()->PlayerId() == deps_.caches.PlayerCache->PlayerId();
  const IMatchFactoryScreens::ProfilePtr player = playerIsFirst ? matchData->P1() : matchData->P2();
  const IMatchFactoryScreens::ProfilePtr opponent = playerIsFirst ? matchData->P2() : matchData->P1();

  parts->endScreen = buildEndScreen();
  IMatchFactoryScreens::EndScreen& endScreen = *parts->endScreen;
  // The actions capture the state and not the parts. The parts own the end screen, so capturing
  // them would make it keep itself alive.
  endScreen.SetupActions([state] { Cleanup(state); }, [state] { Exit(state); });
  // Either view may be missing. Without a screen view the end view keeps its parent, but it is
  // hidden all the same.
  if (framework::View* endView = endScreen.View()) {
    if (framework::View* screenView = screen->View()) {
      endView->GetGameObject().GetTransform().SetParent(&screenView->GetGameObject().GetTransform(), false);
    }
    endView->GetGameObject().SetActive(false);
  }
  endScreen.Setup(tour, player, opponent, false, engine::Vector3(0.0f, 0.0f, 1.0f));

  // Must exist before the handler, which is given a reference to it. It lets the handler trigger
  // the same Cleanup as the end screen's first action.
  parts->cleanup = std::make_unique<GameplayCleanupHandler>([state] { Cleanup(state); });
  parts->handler = buildHandler(
      *parts, *loop, *screen, endScreen, *parts->cleanup, [state] { Exit(state); }, [state] { Cancel(state); });
  parts->handler->SetRewardHandler(std::move(reward));
  IClientMatchHandler* handler = parts->handler.get();
  // This shared pointer points at the handler but shares ownership of the parts. As long as the
  // screen holds it, the end screen, clients, room and rewards stay alive; when the last copy
  // goes, they are all released together.
  screen->SetMatchHandler(std::shared_ptr<front_end::IMatchHandler>(parts, handler));
  return front_end::Match{screen, state->objects};
}

// Fills in what a match screen and a replay have in common; CreateMatch adds client, match data
// and loop. Most entries are plain pointers into the dependencies or the factory itself, so those
// must outlive the screen.
front_end::DiroriRoderuGameplayViewController::Services SoccerMatchFactory::ScreenServices() {
  front_end::DiroriRoderuGameplayViewController::Services services;
  services.assetBundleLibrary = deps_.assetBundleLibrary.get();
  services.wireframe = deps_.sceneWireframe.get();
  services.analytics = deps_.analytics.get();
  services.vcFactory = &deps_.screens->MatchScreens();
  services.popupFactory = &popup_factory_;
  services.cacheCollection = deps_.caches;
  services.runtimeConfiguration = deps_.configuration.get();
  services.localization = deps_.localization.get();
  return services;
}

// Needs the bundle of view templates to be loaded before a match or replay is created. Without it
// there is no layout to build the screen from, so it throws instead of returning an empty
// template.
std::string SoccerMatchFactory::GameplayViewTemplate() const {
  const assets::AssetBundleWrapperPtr views = deps_.assetBundleLibrary->BundleViewTemplates();
  if (!views) throw std::logic_error("The match screen needs the view templates: their bundle is not loaded");
  return shared::ViewBuilderOf(*views, kGameplayViewTemplate);
}

// Makes a new handler on each call and leaves its ownership to the caller: tour and onboarding
// matches keep it in the parts for their wrapper, a friends match uses it as the reward handler
// itself.
std::unique_ptr<IMatchRewardHandler> SoccerMatchFactory::CreateBaseRewardHandler() const {
  const metagame::CacheCollection& caches = deps_.caches;
  return std::make_unique<MatchRewardHandler>(*caches.PlayerCache, *caches.OneTimeOfferCache, *caches.BagCache,
                                              *caches.InventoryCache, *deps_.configs.ToursConfig(),
                                              deps_.configs.BagsConfig()->GetVictoryBagConfig(), *deps_.analytics);
}

// ---- The roads out ----

void SoccerMatchFactory::Cleanup(std::shared_ptr<MatchState> state) {
  // The state is taken by value, so it survives this call even if tearing down the match releases
  // the callback that made it. On a repeated call the loop is skipped and the pool is empty, while
  // Disconnect and Dispose run again.
  engine::World& world = state->factory->deps_.world;
  if (state->objects.GameLoop && !state->loopDestroyed) {
    state->loopDestroyed = true;
    world.Destroy(&state->objects.GameLoop->GetGameObject());
  }
  DestroyGameplayObjects(world, state->objects.DestructionPool);
  state->client->Disconnect();
  state->client->Dispose();
}

void SoccerMatchFactory::Exit(std::shared_ptr<MatchState> state) {
  state->factory->RestoreMetagameClientHandler(state->exit);
}

// Abandons the match without running the kind's exit: no hub is presented and the caller's exit
// action is not called.
void SoccerMatchFactory::Cancel(std::shared_ptr<MatchState> state) { state->factory->Restart(); }

void SoccerMatchFactory::SilenceMetagameClientHandler() {
  // Only the client's handler is replaced. The regular one remains in saved_handler_, so silencing
  // twice loses nothing.
  metagame_client_->SetHandler(std::make_shared<core::NullMetagameClientHandler>());
}

void SoccerMatchFactory::RestoreMetagameClientHandler(const front_end::Action& exit) {
  metagame_client_->SetHandler(saved_handler_);
  // A disconnect during the match would have reached the null handler and gone unnoticed, so the
  // state is asked for explicitly. If the connection is gone, the restart replaces the exit action
  // entirely.
  if (metagame_client_->IsDisconnected()) {
    Restart();
  } else if (exit) {
    exit();
  }
}

void SoccerMatchFactory::Restart() {
  // The library outlives the login that the restart ends.
  deps_.assetBundleLibrary->SetAllowDownloads(true);
  if (deps_.restart) deps_.restart();
}

void SoccerMatchFactory::GoToMainMenu() { GoToHub(false, Music::kMainMenu); }

void SoccerMatchFactory::GoToEvents() { GoToHub(true, Music::kEvents); }

// Creates the hub first and then puts up the loading view, so that the view covers the change of
// scene until the hub is presented.
void SoccerMatchFactory::GoToHub(bool eventsTab, Music music) {
  std::shared_ptr<framework::ViewController> hub = deps_.screens->CreateMainHubViewController(eventsTab);
  deps_.screens->SetMusicState(music);
  framework::ISceneWireframe& wireframe = *deps_.sceneWireframe;
  wireframe.PresentLoadingView(kMainMenuLoading);
  wireframe.SetActiveScene(framework::Framework::RootScene(deps_.world));
  // Without a hub there is nothing to present. The error is logged and the method returns
  // normally, so the caller's exit action in OnlineExit still runs.
  if (!hub) {
    Logger::LogError("The screen factory gave no main hub after the match");
    return;
  }
  std::shared_ptr<IMatchFactoryScreens> screens = deps_.screens;
  // The callback holds the screens by shared pointer, because the presentation may finish after
  // this method has returned.
  wireframe.PresentViewController(std::move(hub), [screens] { screens->SetMusicVolume(1.0f); });
}

// Keeps the low 32 bits of the clock and reads them as a signed number, so a seed can be negative:
// ticks of 0x180000001 leave 0x80000001, which is -2147483647. The value wraps after 2^32 ticks,
// about 429 seconds. The clock is read anew on each call.
int32_t SoccerMatchFactory::Seed() const {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(deps_.localTicks()) & 0xFFFFFFFFu));
}

// The pool holds weak handles, so an object that has already been destroyed elsewhere yields null
// and is skipped. Clearing the pool afterwards makes a second call do nothing.
void DestroyGameplayObjects(engine::World& world, std::vector<engine::Weak<engine::GameObject>>& pool) {
  for (const engine::Weak<engine::GameObject>& object : pool) {
    if (engine::GameObject* alive = object.Get()) world.Destroy(alive);
  }
  pool.clear();
}

}  // namespace matches
