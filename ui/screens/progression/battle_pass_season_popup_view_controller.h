#pragma once

// BattlePassSeasonPopupViewController is the season popup: the season
// block with the season's number ("season_title_label"), name or logo, art
// and remaining time (refreshed every frame), and the start texts
// (WithSeasonStart: "season_start_popup_message", "START_SEASON") or the
// end texts (WithSeasonEnd: "season_end_popup_message", "KEEP_PLAYING").
// Present plays the enter effect and raises Presented at once. The main
// button, the close button and the back key all leave the same way: the
// enter effect in reverse, then the close action (at once when the view is
// gone). The season's look: the default now unless the promise has
// completed, the downloaded one when it does; Dismiss drops the
// registration. Frame-loop only.

#include <functional>
#include <string>

#include "assets/items/season_assets.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_season.h"
#include "platform/engine/event.h"
#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/battle_pass_popup_view_controller.h"
#include "ui/screens/progression/battle_pass_season_popup_view.h"
#include "ui/screens/shared/asset_loader.h"

namespace progression {

class BattlePassSeasonPopupViewController final
    : public framework::ViewControllerImplementation<BattlePassSeasonPopupView>,
      public main_hub::IBattlePassPopupViewController {
 public:
  // Builds the view from `view_template` (throws as the base does) for a
  // copy of `season`, with its look from `season_assets` (null keeps the
  // template's). REQUIRES: `texts` outlives the popup.
  BattlePassSeasonPopupViewController(engine::World& world, const std::string& view_template,
                                      const metagame::PlayerSeason& season,
                                      shared::CustomizationPromisePtr<assets::SeasonAssets> season_assets,
                                      metagame::IMetagameLocalization& texts);
  ~BattlePassSeasonPopupViewController() override;

  BattlePassSeasonPopupViewController& WithSeasonStart();
  BattlePassSeasonPopupViewController& WithSeasonEnd();

  // ---- IBattlePassPopupViewController ----
  engine::Event<>& Presented() override { return _presented; }
  void SetupCallback(std::function<void()> close_action) override { _closeAction = std::move(close_action); }

  void Present() override;
  void Dismiss() override;
  void Back() override { Exit(); }

 private:
  void WithTexts(const char* message_key, const char* button_key);
  void UpdateRemainingTime();
  void Customize(const std::shared_ptr<const assets::SeasonAssets>& season);
  void Exit();
  void Unregister();

  // Fixed after construction.
  const metagame::PlayerSeason _playerSeason;
  metagame::IMetagameLocalization& _texts;
  engine::Subscription _updated;
  engine::Subscription _continued;
  engine::Subscription _closed;
  // Frame-loop state.
  engine::Event<> _presented;
  std::function<void()> _closeAction;
  assets::UnregisterAssetPromise _unregisterAssetPromise;
};

}  // namespace progression
