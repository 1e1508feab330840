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
// registration. The season subscriber popup derives from it and reports
// which button the player left by. Frame-loop only.

#include <functional>
#include <memory>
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

// What every season block shows of its season (each skips a null block): the
// localized "season_title_label" with the season's number, the season's
// remaining time, and the season's look with its logo's fallback name.
void ShowSeasonNumber(BattlePassPopupView* block, const metagame::PlayerSeason& season,
                      metagame::IMetagameLocalization& texts);
void ShowRemainingTime(BattlePassPopupView* block, const metagame::PlayerSeason& season,
                       metagame::IMetagameLocalization& texts);
void ShowSeasonLook(BattlePassPopupView* block, const std::shared_ptr<const assets::SeasonAssets>& look,
                    metagame::IMetagameLocalization& texts);

class BattlePassSeasonPopupViewController : public framework::ViewControllerImplementation<BattlePassSeasonPopupView>,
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

 protected:
  // The click types of the main and the close button.
  static constexpr const char* kContinueClick = "Continue";
  static constexpr const char* kCloseClick = "Close";
  // Runs with the button's click type before the popup leaves by a button (not by the back key).
  void SetActionClick(std::function<void(const std::string&)> action) { _actionClick = std::move(action); }

 private:
  void Clicked(const char* click_type);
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
  std::function<void(const std::string&)> _actionClick;
  assets::UnregisterAssetPromise _unregisterAssetPromise;
};

}  // namespace progression
