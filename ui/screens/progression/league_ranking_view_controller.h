#pragma once

// LeagueRankingViewController is tab 0 of the league hub: the standings of
// the player's league group this week. Every Present asks for them again
// (GetTopnLeague) and the answer fills the list while the view exists, also
// when the tab has been left by then; a failure shows the short message
// "popup_ranking_error_description" and leaves the list (and the loading
// placeholder) as it was. The time left in the week is redrawn every frame
// (0 once past). A pressed bag opens the bag popup of the ranking reward, a
// pressed row the profile tooltip, the view-divisions control the ladder,
// each over the league hub. Dismiss cancels the picture requests and hides
// the tooltip. Frame-loop only.

#include <memory>
#include <string>

#include "assets/items/bag_assets_factory.h"
#include "core/connection/request_canceler.h"
#include "metagame/caches/league_cache.h"
#include "metagame/clients/leagues_client.h"
#include "metagame/clients/picture_client.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/leagues_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/event.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/progression/league_hub_view_controller.h"
#include "ui/screens/progression/league_ranking_view.h"
#include "ui/screens/progression/progression_view_controller_factory.h"
#include "ui/screens/shared/shop_bags_info.h"
#include "ui/screens/shared/view_assets_factory.h"

namespace progression {

// REQUIRES: every reference outlives the tab.
struct LeagueRankingServices {
  const assets::BagAssetsFactory& bagAssetsFactory;
  const metagame::IBagsConfig& bagsConfig;
  const metagame::ILeagueCacheReadonly& leagueCache;
  std::shared_ptr<metagame::ILeaguesClient> leaguesClient;
  const metagame::ILeaguesConfig& leaguesConfig;
  std::shared_ptr<metagame::IPictureClient> pictureClient;
  const metagame::IToursConfig& toursConfig;
  const shared::ViewAssetsFactory& viewAssetsFactory;
  IProgressionViewControllerFactory& viewControllerFactory;
  framework::ISceneWireframe& wireframe;
  metagame::IMetagameLocalization& texts;
};

class LeagueRankingViewController final : public main_hub::TabBarItemViewController<LeagueRankingView>,
                                          public ILeagueMenuTabBarItemViewController {
 public:
  // Builds the view from `view_template` (throws as the base does).
  LeagueRankingViewController(engine::World& world, const std::string& view_template, LeagueRankingServices services);

  // ---- ILeagueMenuTabBarItemViewController ----
  // "league_tab_my_league".
  std::string GetName() override;
  void SetupTabItemView(LeagueMenuTabBarItemView* tab_view) override { _tabView = tab_view; }

  void Present() override;
  void Dismiss() override;

  void UpdateRemainingTime();
  void DisplayDivisionsView();
  // The bag of a ranking reward as a ShopBagsInfo to its popup; nothing for
  // a bag type or tour the configs lack.
  void RankingBagClicked(const std::string& bag_type, const std::string& bag_tour_id);
  void CellClicked(const metagame::LeaguePlayerEntry& entry, engine::Transform& row);
  void ViewProfile(const std::string& player_id);
  void PictureCallback(const std::string& url, PictureAction on_picture);

  // ---- Test hooks ----
  LeagueMenuTabBarItemView* TabView() const { return _tabView.Get(); }
  // The bag popup's record, none when the configs lack the bag or its tour.
  std::optional<shared::ShopBagsInfo> RankingBagInfo(const std::string& bag_type, const std::string& bag_tour_id);

 private:
  std::weak_ptr<LeagueRankingViewController> WeakSelf();
  void OnRanking(const metagame::LeagueRanking& ranking);

  // Fixed after construction.
  const LeagueRankingServices _services;
  engine::Subscription _updated;
  // Frame-loop state.
  core::RequestCanceler _requestCanceler;
  engine::Weak<LeagueMenuTabBarItemView> _tabView;
};

}  // namespace progression
