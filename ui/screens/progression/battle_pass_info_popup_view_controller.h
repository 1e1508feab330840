#pragma once

// BattlePassInfoPopupViewController is the season pass's perks and rewards
// summary: the season block (number, name or logo, remaining time, the
// season's look as the season popup draws it), one row per premium perk,
// shown only while the premium config turns that perk on (the free-entry row
// with the tickets per day, the extra-deck row with the number of extra
// decks), and the number of milestones that give a reward on the free and on
// the premium track.
// The close button and the back key run the close callback; the caller
// dismisses and destroys the popup there. Frame-loop only.

#include <functional>
#include <string>

#include "assets/items/season_assets.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_season.h"
#include "metagame/models/premium_config.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/progression/battle_pass_season_popup_view.h"
#include "ui/screens/shared/asset_loader.h"

namespace progression {

class BattlePassInfoPopupView final : public framework::CanvasView {
 public:
  // ---- Template fields ----
  engine::Weak<BattlePassPopupView> _seasonView;
  engine::Weak<engine::GameObject> _freeEntryPerk;
  engine::Weak<ui::Text> _freeEntryTicketsLabel;
  engine::Weak<engine::GameObject> _bagRerollPerk;
  engine::Weak<engine::GameObject> _questRerollPerk;
  engine::Weak<engine::GameObject> _premiumQuestPerk;
  engine::Weak<engine::GameObject> _extraDeckPerk;
  engine::Weak<ui::Text> _extraDecksLabel;
  engine::Weak<ui::Text> _freeRewardsLabel;
  engine::Weak<ui::Text> _premiumRewardsLabel;
  engine::Weak<ui::Button> _closeButton;

  engine::Event<> Closed;

  // Bound to the close button.
  void OnClose() { Closed.Raise(); }

 protected:
  void Awake() override;
};

class BattlePassInfoPopupViewController final
    : public framework::ViewControllerImplementation<BattlePassInfoPopupView> {
 public:
  // Builds the view from `view_template` (throws as the base does) for a
  // copy of `season`, with its look from `season_assets` (null keeps the
  // template's) and its perks from `premium`. REQUIRES: `premium` and
  // `texts` outlive the popup.
  BattlePassInfoPopupViewController(engine::World& world, const std::string& view_template,
                                    const metagame::PlayerSeason& season,
                                    shared::CustomizationPromisePtr<assets::SeasonAssets> season_assets,
                                    const metagame::IPremiumConfig& premium, metagame::IMetagameLocalization& texts);
  ~BattlePassInfoPopupViewController() override;

  void SetCloseCallback(std::function<void()> close) { _close = std::move(close); }

  // The remaining time as of now.
  void Present() override;
  // Drops the look's registration.
  void Dismiss() override;
  void Back() override { Close(); }

 private:
  void ShowPerks(const metagame::IPremiumConfig& premium);
  void ShowRewards();
  void Close();
  void Unregister();

  // Fixed after construction.
  const metagame::PlayerSeason _playerSeason;
  metagame::IMetagameLocalization& _texts;
  engine::Subscription _closed;
  // Frame-loop state.
  std::function<void()> _close;
  assets::UnregisterAssetPromise _unregisterAssetPromise;
};

}  // namespace progression
