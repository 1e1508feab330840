#pragma once

// DiroriRoderuGameplayViewController is the screen that hosts one match. Its
// construction builds and presents the in-match overlay with the forfeit
// button wired to a confirmation popup; one of the three start operations
// then creates the match object, installs the overlay as the match's HUD
// (before the objects scene can finish loading) and, once the scene has
// loaded, starts play with the local player id and the tutorial cache read
// at that moment. A replay start plays the match as a spectator from the
// given viewpoint's side instead, without the forfeit button. Present starts the game loop, closes the "loading" view
// and starts the match handler whether the scene has loaded or not; a
// disconnection freezes the match and shows one error popup on the window
// whose button leaves the match; Dismiss cleans the match host, destroys
// the handler and the overlay.
//
// Lifecycle, in order: constructed (overlay presented) -> Start* (match
// object made) -> SetMatchHandler -> Present -> scene loaded (play) ->
// Finished (background shown) or Disconnected (popup) -> Dismiss. After
// Dismiss the handler's events reach nothing and a late scene load starts
// no match (it only cleans the host again). Frame-loop only.

#include <memory>
#include <optional>
#include <string>

#include "assets/bundles/asset_bundle_library.h"
#include "core/config/runtime_configuration.h"
#include "core/event.h"
#include "gameplay_data/match_data.h"
#include "match/front_end/dirori_roderu_gameplay_view.h"
#include "match/front_end/generic_popup_factory.h"
#include "match/front_end/match_handler.h"
#include "match/front_end/match_view_controller_factory.h"
#include "match/front_end/score_view_wrapper.h"
#include "match/networking/gameplay_client.h"
#include "match/simulation/kestrum_adapter.h"
#include "metagame/caches/cache_collection.h"
#include "platform/engine/weak.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller_implementation.h"

namespace metagame {
class IMetagameLocalization;
class ITutorialClient;
}  // namespace metagame

namespace front_end {

class DiroriRoderuGameplayViewController final
    : public framework::ViewControllerImplementation<DiroriRoderuGameplayView> {
 public:
  static constexpr const char* kLoadingRequesterId = "loading";

  // What the screen is built with, in the order the match factories hand it
  // over. Every reference and pointer outlives the screen.
  struct Services {
    std::shared_ptr<networking::IGameplayClient> gameplayClient;
    std::shared_ptr<gameplay_data::MatchData> matchData;
    std::shared_ptr<IGameLoop> gameLoop;
    assets::IAssetBundleLibrary* assetBundleLibrary = nullptr;
    framework::ISceneWireframe* wireframe = nullptr;
    telemetry::IAnalytics* analytics = nullptr;  // may be null
    IMatchViewControllerFactory* vcFactory = nullptr;
    IGenericPopupFactory* popupFactory = nullptr;
    metagame::CacheCollection cacheCollection;
    const core::IRuntimeConfiguration* runtimeConfiguration = nullptr;
    // Null: the popups show their keys.
    metagame::IMetagameLocalization* localization = nullptr;
  };

  // Builds the view from `viewTemplate`, then the overlay, wires its forfeit
  // button and presents it. Throws std::invalid_argument for an unknown view
  // template, std::logic_error for an overlay template missing from the view
  // bundle. REQUIRES: every service but the analytics and the localization
  // is set.
  DiroriRoderuGameplayViewController(engine::World& world, const std::string& viewTemplate, Services services);
  ~DiroriRoderuGameplayViewController() override;

  // Exactly one of the four, before the screen is presented; the screen
  // must be shared-owned. StartCoachMatch and StartOnboarding keep
  // `tutorialClient`, which must outlive the match.
  void StartMatch();
  // `viewpointPlayerId` is one of the match data's players.
  void StartReplay(const std::string& viewpointPlayerId);
  void StartCoachMatch(metagame::ITutorialClient& tutorialClient);
  void StartOnboarding(metagame::ITutorialClient& tutorialClient);
  // Subscribes to the handler's OnDisconnected and OnEnded until Dismiss.
  void SetMatchHandler(std::shared_ptr<IMatchHandler> matchHandler);

  void Present() override;
  void Dismiss() override;
  void OnApplicationPause(bool pause) override;

  // The match handler's events.
  void Finished();
  void Disconnected();

  // ---- Test hooks.
  simulation::KestrumAdapter* Adapter() const { return _adapter.Get(); }
  const std::shared_ptr<networking::IGameplayClient>& GameplayClient() const { return services_.gameplayClient; }
  ScoreViewWrapper& GetScoreViewWrapper() const { return *_scoreViewWrapper; }

 private:
  using Creator = simulation::KestrumAdapter* (*)(engine::World&, const core::IRuntimeConfiguration&,
                                                  assets::IAssetBundleLibrary&, std::function<void()>);
  void StartWith(Creator create, metagame::ITutorialClient* tutorialClient);
  void OnMatchLoaded(metagame::ITutorialClient* tutorialClient);
  void ShowForfeitPopup();
  std::string Localized(const std::string& key) const;
  // Dismisses and destroys a popup.
  static void ClosePopup(const std::weak_ptr<framework::IGenericPopupViewController>& popup);

  // Fixed after construction.
  engine::World& world_;
  Services services_;
  std::unique_ptr<ScoreViewWrapper> _scoreViewWrapper;

  // Frame-loop state.
  engine::Weak<simulation::KestrumAdapter> _adapter;
  std::shared_ptr<IMatchHandler> _matchHandler;
  core::Subscription disconnectedSubscription_;
  core::Subscription endedSubscription_;
  std::shared_ptr<framework::IGenericPopupViewController> disconnectionPopup_;
  bool disconnectionShown_ = false;
  bool dismissed_ = false;
  // Set by the replay start: the watched side.
  std::optional<std::string> replayViewpoint_;
};

}  // namespace front_end
