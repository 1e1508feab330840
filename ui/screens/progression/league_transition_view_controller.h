#pragma once

// LeagueTransitionViewController is the week's end: presented, it silences
// banner taps, turns the hub's camera off, shows the loading placeholder,
// remembers the old league and asks the server for the next week's
// league. On the answer it shows, one at a time, last week's standings
// (when they have a row), the opening of the first pending bag ("LeagueBag";
// a failed opening is skipped) and the divisions popup with the outcome,
// reporting the standings shown with or without a prize; after the last
// one it takes itself away. A refused move takes it away at once without a
// word: the expired league brings it back. Dismissed, it turns the camera
// on, runs the finished action and gives the banner taps back.
// Frame-loop only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "metagame/caches/league_cache.h"
#include "metagame/clients/bags_client.h"
#include "metagame/clients/leagues_client.h"
#include "metagame/models/leagues_config.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/color.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/screens/main_hub/main_hub_camera.h"
#include "ui/screens/main_hub/main_hub_modal_view_controller.h"
#include "ui/screens/main_hub/main_hub_popup_screens.h"
#include "ui/screens/main_hub/notification_banner_handler.h"
#include "ui/screens/progression/league_ranking_view.h"
#include "ui/screens/progression/league_transition_view.h"
#include "ui/screens/progression/progression_view_controller_factory.h"
#include "ui/screens/shared/view_assets_factory.h"

namespace progression {

// REQUIRES: every reference outlives the screen.
struct LeagueTransitionServices {
  const metagame::ILeagueCacheReadonly& leagueCache;
  std::shared_ptr<metagame::ILeaguesClient> leagueClient;
  std::shared_ptr<metagame::IBagsClient> bagsClient;
  const metagame::ILeaguesConfig& leaguesConfig;
  const shared::ViewAssetsFactory& viewAssetsFactory;
  IProgressionViewControllerFactory& viewControllerFactory;
  telemetry::IAnalytics& analytics;
  metagame::IMetagameLocalization& texts;
};

class LeagueTransitionViewController final : public main_hub::MainHubModalViewController<LeagueTransitionView>,
                                             public main_hub::IFinishingViewController {
 public:
  static constexpr const char* kBagAnalyticsPrefix = "LeagueBag";

  // Builds the view from `view_template` (throws as the base does) and
  // hides the placeholder. `camera` may be empty.
  LeagueTransitionViewController(engine::World& world, const std::string& view_template,
                                 LeagueTransitionServices services, main_hub::INotificationBannerHandler& banners,
                                 engine::Weak<main_hub::MainHubCamera> camera);

  void SetFinishedPresentingCallback(std::function<void()> callback) override {
    _finishedPresentingCallback = std::move(callback);
  }
  void Present() override;
  void Dismiss() override;

 private:
  // The league left behind, as the league tab's header shows it.
  struct OldLeague {
    std::string type;
    std::string id;
    LeagueHeader header;
  };

  std::weak_ptr<LeagueTransitionViewController> WeakSelf();
  std::function<void()> Next();
  void OnLeagueChanged(const std::vector<metagame::MatchBag>& bags, const metagame::LeagueRanking& ranking,
                       const metagame::PlayerLeagueInfo& league);
  void EnqueueLastWeek(const metagame::LeagueRanking& ranking);
  void EnqueueBagOpening(const metagame::MatchBag& first_bag);
  void EnqueueDivisions(const std::string& new_type);
  void SetCameraActive(bool active);

  // Fixed after construction.
  const LeagueTransitionServices _services;
  const engine::Weak<main_hub::MainHubCamera> _camera;
  // Frame-loop state.
  std::function<void()> _finishedPresentingCallback;
  OldLeague _old;
};

}  // namespace progression
