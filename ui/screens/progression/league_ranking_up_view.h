#pragma once

// LeagueRankingUpView is the rank-up popup: the league's header over the
// list whose player row climbs to its new place, and an exit control.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/bag_assets_factory.h"
#include "metagame/models/league_info_holder.h"
#include "metagame/models/league_ranking.h"
#include "platform/engine/color.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"
#include "ui/screens/progression/league_ranking_up_scroll_view.h"

namespace progression {

class LeagueRankingUpView : public framework::RegularView {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _leagueName;
  engine::Weak<ui::Image> _leagueImage;
  engine::Weak<ui::Image> _leagueStripsImage;
  engine::Weak<ui::Image> _background;
  engine::Weak<LeagueRankingUpScrollView> _ranking;
  engine::Weak<ui::Button> exitButton;

  // `league_name` as shown. REQUIRES: `factory` outlives the view.
  void SetRankingInfo(const std::string& league_name, std::optional<engine::Sprite> league_sprite,
                      std::optional<engine::Sprite> strips_sprite, engine::Color background_color,
                      const std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>>& entries, int32_t promotion,
                      int32_t demotion, int32_t previous_place, int32_t new_place,
                      std::optional<metagame::LeagueRewardsInfo> rewards_info, const assets::BagAssetsFactory* factory);
  // The list's swap as a routine of this view.
  void StartSwapAnimation();
  void SetupCallback(std::function<void()> exit) { _exitAction = std::move(exit); }
  void ExitClicked();

 protected:
  void Awake() override;

 private:
  std::function<void()> _exitAction;
};

}  // namespace progression
