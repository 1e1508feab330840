#pragma once

// LeagueLastWeekPopupViewController shows last week's final standings of
// the player's old league with the bags of its rewards; the rows' pictures
// are requested while it is presented and cancelled when it is dismissed.
// Its exit control and the back key run the opener's action. Frame-loop
// only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/bag_assets_factory.h"
#include "core/connection/request_canceler.h"
#include "metagame/clients/picture_client.h"
#include "metagame/models/leagues_config.h"
#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/progression/league_ranking_popup_view.h"
#include "ui/screens/progression/progression_view_controller_factory.h"

namespace progression {

class LeagueLastWeekPopupViewController final : public framework::ViewControllerImplementation<LeagueRankingPopupView>,
                                                public ILeagueLastWeekPopupViewController {
 public:
  // Builds the view from `view_template` (throws as the base does).
  // REQUIRES: the references outlive the screen.
  LeagueLastWeekPopupViewController(engine::World& world, const std::string& view_template,
                                    const assets::BagAssetsFactory& bag_assets_factory,
                                    const metagame::ILeaguesConfig& leagues_config,
                                    std::shared_ptr<metagame::IPictureClient> picture_client);

  // Nothing once the view is gone; rows without bags for a league the
  // configuration lacks.
  void Setup(const std::string& league_name, std::optional<engine::Sprite> league_sprite,
             std::optional<engine::Sprite> strips_sprite, engine::Color league_color,
             const std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>>& entries, int32_t promotion,
             int32_t demotion, const std::string& old_league_type) override;
  void SetupCallback(std::function<void()> exit_action) override;
  void PictureCallback(const std::string& url, PictureAction on_picture);
  void Present() override {}
  void Dismiss() override;
  void Back() override;

 private:
  // Fixed after construction.
  const assets::BagAssetsFactory& _bagAssetsFactory;
  const metagame::ILeaguesConfig& _leaguesConfig;
  const std::shared_ptr<metagame::IPictureClient> _pictureClient;
  // Frame-loop state.
  core::RequestCanceler _requestCanceler;
  std::function<void()> _exitAction;
};

}  // namespace progression
