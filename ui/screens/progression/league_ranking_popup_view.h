#pragma once

// LeagueRankingPopupView is the popup of a league's final standings: the
// league's header, the standings list (rows and bags show as in the league
// tab, but pressing a row or a bag does nothing), a loading placeholder
// until the standings are set, and an exit control. Frame-loop only.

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
#include "ui/framework/widgets/loading_content_view.h"
#include "ui/screens/progression/league_ranking_scroll_view.h"

namespace progression {

class LeagueRankingPopupView : public framework::RegularView {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _leagueName;
  engine::Weak<ui::Image> _leagueImage;
  engine::Weak<ui::Image> _leagueStripsImage;
  engine::Weak<ui::Image> _background;
  engine::Weak<LeagueRankingScrollView> _ranking;
  engine::Weak<framework::widgets::LoadingContentView> _loadingView;
  engine::Weak<ui::Button> exitButton;

  // `league_name` as shown. REQUIRES: `factory` outlives the view.
  void SetRankingInfo(const std::string& league_name, std::optional<engine::Sprite> league_sprite,
                      std::optional<engine::Sprite> strips_sprite, engine::Color league_color,
                      const std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>>& entries, int32_t promotion,
                      int32_t demotion, std::optional<metagame::LeagueRewardsInfo> rewards_info,
                      const assets::BagAssetsFactory* factory);
  void SetupCallback(std::function<void()> exit) { _exitAction = std::move(exit); }
  void SetupPictureCallback(PictureCallback callback);
  void ExitClicked();

 protected:
  void Awake() override;

 private:
  std::function<void()> _exitAction;
};

}  // namespace progression
