#pragma once

// ReplayPlayer plays a recorded match back on the client, from two entries. A replay link (PlayReplay) downloads
// the recording through the replay client, shows a replay without inputs as the invalid-replay popup, and plays the
// rest from the owner's side; the match history (PlayFetchedReplay) hands over a replay it fetched and plays it
// from the local player's side. Both then load the tour (TourLoader, reason Replay), show the loading view with the
// music muted, load the arena mirrored when the viewpoint is not the first recorded profile, and one dispatch later
// build the replay match in process: a loop-back, the local router, the replay room with the replay simulation
// installed, and a local client that joins without a token. At the prepare-match message the match factory gives
// the viewer's match, whose screen becomes the root screen, and the room starts at once. The exit action, handed to
// that match, cleans the room up and presents a new main hub with the main-menu music.
//
// Each call is one playback, independent of the others and of this object's life: its state lives in its own
// callbacks and is let go when it exits. A link whose replay address is already playing (downloading, loading or
// shown) is ignored, so one replay never builds two matches; the address is free again once that playback fails,
// exits or is let go. A playback whose recorded descriptor does not build, whose client cannot
// join, or whose match has no screen logs why and exits to the hub. Frame-loop only.

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "assets/arenas/arena_scene_collection.h"
#include "assets/audio/metagame_audio_collection.h"
#include "assets/bundles/asset_bundle_library.h"
#include "assets/bundles/scene_pool.h"
#include "assets/items/tour_assets_collection.h"
#include "core/coroutine_wrapper.h"
#include "match/front_end/match_factory.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/replay_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "server/rooms/simulation_factory.h"
#include "services/external_request_handler.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/social/replay_playback.h"

namespace matches {

struct ReplayPlayerDependencies {
  engine::World& world;
  std::shared_ptr<framework::ISceneWireframe> sceneWireframe;
  std::shared_ptr<assets::ScenePool<assets::ArenaSceneType>> arenaScenePool;
  core::CoroutineWrapper mainLoopHost;
  std::shared_ptr<front_end::ILocalClientServerFactory> localClientServerFactory;
  std::shared_ptr<front_end::IMatchFactory> matchFactory;
  std::shared_ptr<server::rooms::ISimulationFactory> simulationFactory;
  std::shared_ptr<social::IReplayScreenFactory> screenFactory;
  std::shared_ptr<const assets::TourAssetsCollection> tourAssets;
  std::shared_ptr<const metagame::IToursConfig> toursConfig;
  // The history's viewpoint: the local player.
  std::shared_ptr<const metagame::IPlayerCacheReadonly> playerCache;
  std::shared_ptr<metagame::IReplayClient> replayClient;
  std::shared_ptr<assets::MetagameAudioCollection::Player> audioPlayer;
  std::shared_ptr<assets::IAssetBundleLibrary> assetBundleLibrary;
  std::shared_ptr<metagame::IMetagameLocalization> localization;
  // Replay files recorded under another configuration hash are refused.
  std::string localHash;
};

class ReplayPlayer final : public services::IReplayPlayer, public social::IReplayPlayback {
 public:
  static constexpr const char* kFetchErrorKey = "match_history_replay_fetch_error";
  static constexpr const char* kErrorTitleKey = "popup_title_error";
  static constexpr const char* kInvalidReplayKey = "invalid_replay";
  static constexpr const char* kErrorButtonKey = "popup_iap_response_error_title";
  static constexpr const char* kGameSceneName = "GameScene";
  static constexpr const char* kLoadingRequester = "loading";
  static constexpr const char* kMainMenuRequester = "main_menu";
  static constexpr const char* kJoinFailedLog = "Replay client didn't connect to server.";

  // REQUIRES: every pointer is set; the world outlives every playback.
  explicit ReplayPlayer(ReplayPlayerDependencies dependencies)
      : deps_(std::make_shared<const ReplayPlayerDependencies>(std::move(dependencies))) {}

  // `fail` (may be empty) runs after a fetch failure and when the tour fails to load.
  void PlayReplay(const std::string& replay_id, const std::string& replay_owner_id,
                  std::function<void()> fail) override;
  void PlayFetchedReplay(std::shared_ptr<const networking::Replay> replay,
                         framework::ViewControllerPtr downloadPopupPresenter) override;

 private:
  // Fixed after construction; every playback shares it.
  const std::shared_ptr<const ReplayPlayerDependencies> deps_;
  // The addresses of the links' playbacks under way; shared with them, as they may outlive this object.
  const std::shared_ptr<std::set<std::string>> playing_ = std::make_shared<std::set<std::string>>();
};

}  // namespace matches
