#pragma once

// TournamentTransitionViewController is the round-end sequence of the
// signed tournament, one of the main hub's queued popups: over its backdrop
// it shows, one at a time, the steps of exactly one branch, chosen when it
// is presented, first match first:
// - disqualified (unseen): the last bracket's round-end screen, marked seen
//   and reported when it is shown;
// - rewards (the tournament in the state Claim): the last bracket's final
//   ranking, the reward screen, then the bag opening, which sends the claim
//   when it is shown and shows the prize when the claim is answered; a failed
//   claim shows "generic_error" with its code and ends the sequence (the
//   tournament stays in Claim, so the hub brings the sequence back);
// - qualified (unseen): the promoted bracket's round-end screen, marked seen
//   and reported when it is shown; after it the hub shows its events tab.
// With none of these to show it ends on the next frame. Taps on
// notification banners do nothing while it is up. Dismissed, it
// plays its exit and then runs the finished action (once).
// Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "assets/items/asset_promise.h"
#include "assets/items/bag_assets_factory.h"
#include "assets/items/tournament_assets.h"
#include "metagame/caches/tournament_cache.h"
#include "metagame/clients/events_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_tournament.h"
#include "platform/engine/world.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/main_hub_modal_view_controller.h"
#include "ui/screens/main_hub/main_hub_popup_screens.h"
#include "ui/screens/main_hub/notification_banner_handler.h"
#include "ui/screens/shared/asset_loader.h"
#include "ui/screens/tournaments/tournament_transition_view.h"
#include "ui/screens/tournaments/tournament_view_controller_factory.h"

namespace tournaments {

// REQUIRES: the references outlive the sequence; the client is not null.
struct TournamentTransitionServices {
  metagame::TournamentCache& eventsCache;
  std::shared_ptr<metagame::IEventsClient> eventsClient;
  ITournamentViewControllerFactory& viewControllerFactory;
  const assets::BagAssetsFactory& bagAssetsFactory;
  telemetry::IAnalytics& analytics;
  framework::ISceneWireframe& sceneWireframe;
  metagame::IMetagameLocalization& texts;
  // The main hub, over which the step screens are built.
  framework::ViewController& mainHub;
  // Shows the main hub's events tab; may be empty.
  std::function<void()> showEventsTab;
};

class TournamentTransitionViewController final : public main_hub::MainHubModalViewController<TournamentTransitionView>,
                                                 public main_hub::IFinishingViewController {
 public:
  static constexpr const char* kBagAnalyticsPrefix = "TournamentBag";
  static constexpr const char* kGenericErrorKey = "generic_error";

  // Builds the view from `viewTemplate` (throws as the base does) and
  // attaches it to `customization`. REQUIRES: `tournament` and
  // `customization` are not null; `banners` outlives the sequence.
  TournamentTransitionViewController(engine::World& world, const std::string& viewTemplate,
                                     TournamentTransitionServices services,
                                     main_hub::INotificationBannerHandler& banners,
                                     std::shared_ptr<const metagame::PlayerTournament> tournament,
                                     shared::CustomizationPromisePtr<assets::TournamentAssets> customization);
  ~TournamentTransitionViewController() override;

  void SetFinishedPresentingCallback(std::function<void()> callback) override {
    _finishedPresentingCallback = std::move(callback);
  }
  void Present() override;
  void Dismiss() override;
  // Queues the branch's steps and shows the first.
  void ShowTransition();
  // The toast "generic_error" with `code`.
  void ShowUnexpectedError(const std::string& code);

 protected:
  void FinishedDisplaying() override;

 private:
  std::weak_ptr<TournamentTransitionViewController> WeakSelf();
  std::function<void()> Next();
  // Null when the factory builds none.
  std::shared_ptr<framework::ViewController> RoundEnd(const metagame::TournamentBracket& bracket, RoundEndState state);
  void EnqueueDisqualified();
  void EnqueueRewards();
  void EnqueueQualified();
  void EnqueueBagOpening();
  void RunFinished();
  void Unregister();

  // Fixed after construction.
  const TournamentTransitionServices _services;
  const std::shared_ptr<const metagame::PlayerTournament> _tournament;
  const shared::CustomizationPromisePtr<assets::TournamentAssets> _tournamentAssetsPromise;
  // Frame-loop state.
  assets::UnregisterAssetPromise _unregisterAssetPromise;
  std::function<void()> _finishedPresentingCallback;
  bool _redirectToEvents = false;
};

}  // namespace tournaments
