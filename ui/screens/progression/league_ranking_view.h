#pragma once

// LeagueRankingView is the weekly league tab's view: a header (the league's
// name, icon, strips, colour and the time left in the week), the standings
// list, a loading placeholder shown until the first standings arrive, the
// profile tooltip and the view-divisions control. Updated is raised every
// frame while the view is active. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/bag_assets_factory.h"
#include "metagame/models/league_info_holder.h"
#include "metagame/models/league_ranking.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/color.h"
#include "platform/engine/event.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"
#include "ui/framework/widgets/animated_clock.h"
#include "ui/framework/widgets/loading_content_view.h"
#include "ui/screens/progression/league_ranking_scroll_view.h"
#include "ui/screens/shared/profile_tooltip_view.h"
#include "ui/screens/shared/view_assets_factory.h"

namespace progression {

// A league's header as the league screens show it: the localized name
// upper-cased, the icon, the strips and the league's colour.
struct LeagueHeader {
  std::string name;
  std::optional<engine::Sprite> sprite;
  std::optional<engine::Sprite> strips;
  engine::Color color;
};
LeagueHeader LeagueHeaderOf(metagame::IMetagameLocalization& texts, const shared::ViewAssetsFactory& assets,
                            const std::string& type, const std::string& name_key);
// Shows it on the parts that exist.
void ShowLeagueHeader(ui::Text* name, ui::Image* icon, ui::Image* strips, ui::Image* background,
                      const std::string& league_name, std::optional<engine::Sprite> league_sprite,
                      std::optional<engine::Sprite> strips_sprite, engine::Color color);

class LeagueRankingView : public framework::RegularView {
 public:
  // ---- Template fields ----
  engine::Weak<LeagueRankingScrollView> _ranking;
  engine::Weak<ui::Image> _leagueImage;
  engine::Weak<ui::Image> _leagueStripsImage;
  engine::Weak<ui::Image> _leagueBackground;
  engine::Weak<ui::Text> _leagueLabel;
  engine::Weak<ui::Text> _timeLabel;
  engine::Weak<ui::Text> _leagueFinishesLabel;
  engine::Weak<framework::widgets::AnimatedClock> _clock;
  engine::Weak<framework::widgets::LoadingContentView> _loadingView;
  engine::Weak<shared::ProfileTooltipView> _profileTooltip;
  engine::Weak<ui::Button> viewDivisionsButton;
  engine::Weak<ui::Button> backgroundButton;

  engine::Event<> Updated;

  // `league_name` as shown (the controller cases it).
  void Setup(const std::string& league_name, std::optional<engine::Sprite> league_sprite,
             std::optional<engine::Sprite> strips_sprite, engine::Color background_color);
  // Hides the placeholder, gives the list the bag action, the rewards and
  // the factory, then the standings. REQUIRES: `factory` outlives the view.
  void SetRankingInfo(const metagame::LeagueRanking& ranking, std::optional<metagame::LeagueRewardsInfo> rewards_info,
                      const assets::BagAssetsFactory* factory);
  void SetRemainingTime(const std::string& text);
  void SetupViewDivisionsCallback(std::function<void()> callback) { _viewDivisionsCallback = std::move(callback); }
  void SetupRankingBagClickedCallback(LeagueRankingScrollView::BagClicked callback) {
    _rankingBagClicked = std::move(callback);
  }
  void SetupCellClickedCallback(LeagueRankingScrollView::CellClicked callback);
  void SetupBackgroundClickedCallback(std::function<void()> callback) { _backgroundClicked = std::move(callback); }
  void SetPictureCallback(PictureCallback callback);
  shared::ProfileTooltipView* ProfileTooltip() const { return _profileTooltip.Get(); }
  // The controls' presses: each runs its action when there is one.
  void OnViewDivisionsClick();
  void BackgroundClicked();

 protected:
  void Awake() override;
  void Update() override { Updated.Raise(); }

 private:
  // Frame-loop state.
  std::function<void()> _backgroundClicked;
  std::function<void()> _viewDivisionsCallback;
  LeagueRankingScrollView::BagClicked _rankingBagClicked;
};

}  // namespace progression
