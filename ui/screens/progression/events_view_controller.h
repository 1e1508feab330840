#pragma once

// EventsViewController is the hub's events tab, the player's way into
// tournaments. It has no content of its own: it hosts one screen, chosen
// afresh (a new one) on every presentation and, while presented, on every
// tournament-cache notification; first rule wins:
//   1. the remote switch EnableTournaments off: the coming-soon teaser;
//   2. the player below the minimum tournament tour: the locked teaser
//      naming that tour's number (coming soon when the events config names
//      no known tour, which is logged);
//   3. neither a signed nor a next tournament: the coming-soon teaser;
//   4. a signed tournament: its screen, else the next one's sign-up; each
//      replaced by the loading screen while its customization bundle is
//      defined but not downloaded. The loading screen's completion notifies
//      the cache (so the real screen follows); leaving it shows the hub's
//      main-menu tab, found by identity among the hub's tabs.
// The tab button (left untouched while tournaments are locked) shows the
// red "!" badge for an unseen teaser, the "tab_bar_event_available" text
// for an unseen registration, else the highlight when the cache asks for
// it. Every tournament-cache change, for the tab's whole life, reports
// RefreshedTournament for a signed tournament. The hosted screen is
// detached with the tab's dismissal (the framework's base does) and
// replaced on the next presentation. Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/config/runtime_configuration.h"
#include "core/event.h"
#include "core/metagame_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/tournament_cache.h"
#include "metagame/models/events_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "telemetry/game_monitor.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/main_hub/main_hub_camera.h"
#include "ui/screens/main_hub/main_hub_present_request_pool.h"
#include "ui/screens/main_hub/main_hub_presenter.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view_controller.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/progression/events_view.h"
#include "ui/screens/progression/progression_view_controller_factory.h"
#include "ui/screens/shared/asset_loader.h"
#include "ui/screens/tournaments/event_view_controller.h"

namespace progression {

// REQUIRES: every reference outlives the tab.
struct EventsServices {
  IProgressionViewControllerFactory& viewControllerFactory;
  framework::ISceneWireframe& wireframe;
  telemetry::IAnalytics& analytics;
  const metagame::IPlayerCacheReadonly& playerCache;
  metagame::TournamentCache& tournamentCache;
  const metagame::IEventsConfig& eventsConfig;
  const metagame::IToursConfig& toursConfig;
  main_hub::MainHubPresentRequestPool& mainHubPresentRequestPool;
  telemetry::IGameMonitor& fpsMonitor;
  shared::AssetLoader& assetLoader;
  const core::IRuntimeConfiguration& configuration;
  metagame::IMetagameLocalization& texts;
};

// The hub the tab sits in. REQUIRES: `presenter` outlives the tab.
struct EventsHub {
  // Presents the pending round-end sequence.
  main_hub::IMainHubPresenter& presenter;
  // The main-menu tab, shown when the player leaves the loading screen.
  std::weak_ptr<main_hub::ITabBarItemViewController> mainMenuTab;
  // Switched off while the tab is shown.
  engine::Weak<main_hub::MainHubCamera> camera;
};

class EventsViewController final : public main_hub::TabBarItemViewController<EventsView>,
                                   public main_hub::IMainHubTabBarItemViewController {
 public:
  static constexpr const char* kMonitorSource = "Events";
  static constexpr const char* kMainMenuLoading = "main_menu";
  static constexpr const char* kMainMenuOrRejoinLoading = "main_menu_or_rejoin_match";

  // Builds the view from `view_template` (throws as the base does) and
  // reports the tournament at once.
  EventsViewController(engine::World& world, const std::string& view_template, EventsServices services, EventsHub hub);
  ~EventsViewController() override;

  // ---- IMainHubTabBarItemViewController ----
  // The localized "tab_events_label".
  std::string GetName() override;
  std::optional<engine::Sprite> GetIcon() override;
  void SetupTabItemView(main_hub::MainHubTabBarItemView* tab_item_view) override;

  void Present() override;
  void Dismiss() override;
  void Destroy() override;

  // The tour of the events config's minimum tournament tour; none when no
  // tour has that id.
  std::optional<metagame::TourConfig> MinTournamentTour() const;
  // The player's highest unlocked tour is at or above it.
  bool UnlockedTournaments() const;
  bool UnlockedEvents() const { return UnlockedTournaments(); }
  void UpdateTabBarItem();
  // Chooses the hosted screen again and hosts it.
  void UpdateState();
  void SetCurrencyAnimator(std::shared_ptr<main_hub::ICurrencyAnimator> animator) { _animator = std::move(animator); }

  // ---- Test hooks ----
  const std::shared_ptr<tournaments::IEventViewController>& HostedViewController() const { return _viewController; }
  main_hub::MainHubTabBarItemView* TabItemView() const { return _tabItemView.Get(); }

 private:
  void EventsChanged();
  void SendRefreshedTournamentEvent();
  std::shared_ptr<tournaments::IEventViewController> CreateViewController();
  std::shared_ptr<tournaments::IEventViewController> CreateTeaser(std::optional<int32_t> locked_tour_number);
  std::shared_ptr<tournaments::IEventViewController> CreateLoadingViewControllerIfNecessary(
      const metagame::Asset& asset);
  void UpdateViewController(std::shared_ptr<tournaments::IEventViewController> view_controller);
  void ShowMainMenu();
  void RemovePresentationCallbacks();
  void SetCameraActive(bool active);

  // Fixed after construction.
  const EventsServices _services;
  const EventsHub _hub;
  const core::CacheObserver<metagame::ITournamentCacheReadonly> _refreshedObserver;
  const core::CacheObserver<metagame::ITournamentCacheReadonly> _eventsChangedObserver;
  // Frame-loop state.
  std::shared_ptr<main_hub::ICurrencyAnimator> _animator;
  engine::Weak<main_hub::MainHubTabBarItemView> _tabItemView;
  std::shared_ptr<tournaments::IEventViewController> _viewController;
  core::Subscription _seenTransition;
};

}  // namespace progression
