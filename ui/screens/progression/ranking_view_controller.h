#pragma once

// RankingViewController is tab 1 of the league hub: the global ranking by
// trophies. Every Present asks for the top of the ranking, then for the part
// around the player, and shows both: each part in ranking order, the part
// around the player only from after the top part, a skip row between them
// when places were left out. When the part around the player fails, a top
// that holds the player shows alone; otherwise, and when the top fails, the
// short message "popup_ranking_error_description" shows and nothing
// changes. Answers that arrive while the tab is not on show are dropped,
// and leaving the tab cancels its requests (rankings and pictures). A
// pressed row opens the profile tooltip, its button the profile over the
// league hub. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/connection/request_canceler.h"
#include "metagame/clients/picture_client.h"
#include "metagame/clients/ranking_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/ranking_entry.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/progression/league_hub_view_controller.h"
#include "ui/screens/progression/progression_view_controller_factory.h"
#include "ui/screens/progression/ranking_view.h"

namespace progression {

// REQUIRES: every reference outlives the tab.
struct RankingServices {
  framework::ISceneWireframe& wireframe;
  IProgressionViewControllerFactory& viewControllerFactory;
  std::shared_ptr<metagame::IRankingClient> rankingClient;
  std::shared_ptr<metagame::IPictureClient> pictureClient;
  metagame::IMetagameLocalization& texts;
};

class RankingViewController final : public main_hub::TabBarItemViewController<RankingView>,
                                    public ILeagueMenuTabBarItemViewController {
 public:
  // Builds the view from `view_template` (throws as the base does).
  RankingViewController(engine::World& world, const std::string& view_template, RankingServices services);

  // ---- ILeagueMenuTabBarItemViewController ----
  // "league_tab_global".
  std::string GetName() override;
  void SetupTabItemView(LeagueMenuTabBarItemView* tab_view) override { _tabView = tab_view; }

  void Present() override;
  void Dismiss() override;

  // The view's close action (none inside the league hub).
  void Setup(std::function<void()> dismiss_action) { _onDismiss = std::move(dismiss_action); }
  void DismissRanking();
  // Sets the list only while the tab is on show; otherwise drops the data.
  void CommitDatabase(std::vector<metagame::RankingEntryPtr> entries, int32_t gap, int32_t last_top_index);
  void BackgroundClickedCallback();
  void CellClickedCallback(const metagame::RankingEntry& entry, engine::Transform& row);
  void PictureCallback(const std::string& url, PictureAction on_picture);

  // ---- Test hooks ----
  LeagueMenuTabBarItemView* TabView() const { return _tabView.Get(); }

 private:
  std::weak_ptr<RankingViewController> WeakSelf();
  void OnTop(const std::vector<metagame::RankingEntryPtr>& top);
  void OnAround(const std::vector<metagame::RankingEntryPtr>& around);
  void OnAroundFailure();
  void ShowError();
  void Record(int32_t request);

  // Fixed after construction.
  const RankingServices _services;
  // Frame-loop state.
  core::RequestCanceler _requestCanceler;
  std::function<void()> _onDismiss;
  engine::Weak<LeagueMenuTabBarItemView> _tabView;
  std::vector<metagame::RankingEntryPtr> _top;
};

}  // namespace progression
