#pragma once

// RejoinMatchProcess puts the player back into the online match the player
// load reported unfinished. An attempt reads the transport settings and the
// gameplay tolerances of the stored match, makes its gameplay client, reads
// the stored match JSON into the matchmaking data, shows the loading view
// "loading", silences replay links and loads the tour (a download screen,
// when the tour loader returns one, is presented over the current screen).
// Once the arenas are in (loaded at low priority, made active and mirrored
// when the local player is not the first of side A) it connects to the match
// server and runs the completion at once, before any answer. At the
// prepare-match message the client match is built exactly as a found match
// would be (tournament types without forfeit), its screen presented, the
// server told the client is ready, "loading" dismissed and the latency
// sampled into the analytics.
//
// Outcomes other than a running match: a tour that fails to load (or whose
// download is cancelled) reports code "520" with "Arena Bundle Load Error";
// a refused or failed connection reports the server's code as decimal text
// and its message; a stored match this client cannot play (settings or match
// JSON that do not read, a match type outside the rejoin table, a
// prepare-match message it cannot build from) reports kInvalidMatchCode with
// the reason, logged. Each disposes of the client, dismisses "loading",
// activates the root scene again, sends MatchmakingError and calls the
// connection-error action; nothing of the attempt remains and no exception
// leaves a network callback.
//
// Each RejoinProcess call is one attempt, independent of the others and of
// this object's life: its state lives in its own callbacks, each of which
// lets go of it once it has run (the download screen, the scene pool and the
// gameplay client may keep them), so an ended attempt holds nothing. While
// it waits on the match server its client keeps it. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/arenas/arena_scene_collection.h"
#include "assets/bundles/asset_bundle_library.h"
#include "assets/bundles/scene_pool.h"
#include "assets/debug/i_debug_menu.h"
#include "assets/items/tour_assets_collection.h"
#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "gameplay_data/match_data.h"
#include "match/descriptors/matchmaking_data_factory.h"
#include "match/front_end/match_factory.h"
#include "match/networking/gameplay_client.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_remote_config.h"
#include "metagame/caches/cache_collection.h"
#include "metagame/caches/config_collection.h"
#include "metagame/clients/gameplay_client_factory.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/rejoin_match_info.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/world.h"
#include "services/external_request_handler.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/main_hub_view_controller_factory.h"
#include "ui/screens/main_hub/tour_loader.h"

namespace matches {

// The tour loader's Load, as RejoinMatchProcess calls it.
using TourLoad = std::function<std::shared_ptr<main_hub::RemoteDownloadPopupViewController>(
    const std::string& tourNameKey, const std::vector<std::string>& bundleNames,
    assets::IAssetBundleLibrary& assetBundleLibrary, main_hub::IMainHubViewControllerFactory& viewControllerFactory,
    metagame::IMetagameLocalization& texts, main_hub::TourLoader::TourDownloadReason downloadReason,
    std::function<void(main_hub::TourLoader::TourLoadCompletionStatus)> complete, std::function<void()> cancel)>;

struct RejoinMatchProcessDependencies {
  engine::World& world;
  std::shared_ptr<front_end::IMatchFactory> matchFactory;
  // The client factory's gameplay clients (ClientFactory::GameplayClients).
  std::shared_ptr<metagame::IGameplayClientFactory> gameplayClientFactory;
  std::shared_ptr<const match_descriptors::MatchmakingDataFactory> matchmakingDataFactory;
  // The player, inventory and tournament caches are read.
  metagame::CacheCollection cacheCollection;
  // The items config is read.
  metagame::ConfigCollection configCollection;
  std::shared_ptr<const assets::TourAssetsCollection> tourAssets;
  std::shared_ptr<framework::ISceneWireframe> sceneWireframe;
  std::shared_ptr<assets::ScenePool<assets::ArenaSceneType>> scenePool;
  std::shared_ptr<telemetry::IAnalytics> analytics;
  std::shared_ptr<services::ExternalRequestHandler> externalRequestHandler;
  std::shared_ptr<debug::IDebugMenu> debugMenu;
  std::shared_ptr<const core::IRuntimeConfiguration> runtimeConfiguration;
  // Kept, not used.
  core::CoroutineWrapper routineHost;
  // What the tour download screen is made by.
  std::shared_ptr<main_hub::IMainHubViewControllerFactory> viewControllerFactory;
  std::shared_ptr<const metagame::IToursConfig> toursConfig;
  std::shared_ptr<assets::IAssetBundleLibrary> assetBundleLibrary;
  // Kept, not used.
  std::function<void()> restartAction;
  // The download screen's texts.
  std::shared_ptr<metagame::IMetagameLocalization> localization;
  // Empty: main_hub::TourLoader::Load.
  TourLoad tourLoad;
};

class RejoinMatchProcess {
 public:
  using Completion = std::function<void()>;
  // (code text, message text).
  using ConnectionError = std::function<void(const std::string& code, const std::string& message)>;
  using MatchDataPtr = std::shared_ptr<gameplay_data::MatchData>;

  static constexpr const char* kLoadingRequester = "loading";
  static constexpr const char* kArenaErrorCode = "520";
  static constexpr const char* kArenaErrorMessage = "Arena Bundle Load Error";
  // A stored match this client cannot play: made here, like the server's HTTP-like codes.
  static constexpr const char* kInvalidMatchCode = "400";
  static constexpr const char* kInvalidMatchTypeText = "Invalid match type to rejoin: ";
  static constexpr const char* kMatchInitLocation = "Match init";

  // REQUIRES: every pointer is set; the world outlives every attempt.
  explicit RejoinMatchProcess(RejoinMatchProcessDependencies dependencies)
      : deps_(std::make_shared<const RejoinMatchProcessDependencies>(std::move(dependencies))) {}

  // Activates the root scene, then RejoinProcessMatch. `completion` and
  // `connectionError` may be empty.
  void RejoinProcess(const metagame::RejoinMatchInfo& info, Completion completion, ConnectionError connectionError);
  // One attempt, as above, without activating the root scene first.
  void RejoinProcessMatch(const metagame::RejoinMatchInfo& info, Completion completion,
                          ConnectionError connectionError);

  // True for the six match types a rejoin can build.
  static bool IsRejoinableMatchType(const std::string& matchType);
  static bool IsTournamentMatchType(const std::string& matchType);
  // Tournament types without forfeit. Throws std::out_of_range when a
  // player's id has no game id in the message.
  static MatchDataPtr CreateMatchData(const gameplay_data::MatchmakingData& matchmakingData,
                                      const networking::PrepareMatchMessage& message);
  // The match factory's build for the type (no exit action; a tournament gets
  // the signed tournament). Throws std::invalid_argument "Invalid match type
  // to rejoin: <type>." for a type outside the table.
  front_end::Match CreateRejoinedMatch(const std::string& matchType, MatchDataPtr matchData,
                                       std::shared_ptr<networking::IGameplayClient> client,
                                       std::shared_ptr<const networking::IGameplayRemoteConfig> remoteConfig) const;
  // The first profile whose game id is not the local player's. Throws
  // std::out_of_range when the local player has no game id; null when no
  // other profile is there.
  static std::shared_ptr<gameplay_data::IPlayerGameplayProfile> GetOpponentGameplayProfile(
      const gameplay_data::MatchData& matchData, const std::string& localPlayerId);

 private:
  // Fixed after construction; every attempt shares it.
  const std::shared_ptr<const RejoinMatchProcessDependencies> deps_;
};

}  // namespace matches
