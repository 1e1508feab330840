#pragma once

// BattlePassSubscriberPopupViewController is the season popup as the hub's
// queue of automatic popups asks for it (IBattlePassSubscriberPopupViewController):
// the season popup's content and ways out, over a BattlePassSubscriberPopupView,
// and its popup action click, which reports the button the player left by
// ("Continue" for the main button, "Close" for the close button; the back key
// reports none) before the popup leaves. Frame-loop only.

#include <functional>
#include <string>

#include "ui/screens/main_hub/main_hub_popup_screens.h"
#include "ui/screens/progression/battle_pass_season_popup_view.h"
#include "ui/screens/progression/battle_pass_season_popup_view_controller.h"

namespace progression {

// The season popup's view under the subscriber popup's name.
class BattlePassSubscriberPopupView final : public BattlePassSeasonPopupView {};

class BattlePassSubscriberPopupViewController final : public BattlePassSeasonPopupViewController,
                                                      public main_hub::IBattlePassSubscriberPopupViewController {
 public:
  // As the season popup's. REQUIRES: `texts` outlives the popup.
  using BattlePassSeasonPopupViewController::BattlePassSeasonPopupViewController;

  // ---- IBattlePassSubscriberPopupViewController ----
  void WithSeasonStart() override { BattlePassSeasonPopupViewController::WithSeasonStart(); }
  void WithSeasonEnd() override { BattlePassSeasonPopupViewController::WithSeasonEnd(); }
  void SetupPopupActionClick(std::function<void(const std::string& clickType)> action) override {
    SetActionClick(std::move(action));
  }
  engine::Event<>& Presented() override { return BattlePassSeasonPopupViewController::Presented(); }
  void SetupCallback(std::function<void()> close_action) override {
    BattlePassSeasonPopupViewController::SetupCallback(std::move(close_action));
  }
};

}  // namespace progression
