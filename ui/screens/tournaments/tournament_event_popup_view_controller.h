#pragma once

// The tournament event popup: the tournament's logo and name, the league the player would enter and the prizes of
// its first three ranks, with a close and a let's-go button. Each sends its analytics and plays the exit, then runs
// the opener's action (the back key closes); a tapped prize opens the rank's prize popup over this one. A tournament
// without a league for the player, or a league without rewards, is logged and shows no league or prizes.
// TournamentEventPopupView is its full-screen view, drawn in the tournament's art. Frame-loop only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/bag_assets_factory.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/tournament_assets.h"
#include "core/event.h"
#include "metagame/caches/league_cache.h"
#include "metagame/models/events_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tournament.h"
#include "metagame/models/tournament_league.h"
#include "metagame/models/tournament_reward.h"
#include "platform/engine/weak.h"
#include "platform/ui/layout.h"
#include "platform/ui/mask.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/shared/view_assets_factory.h"
#include "ui/screens/tournaments/tournament_logo_view.h"
#include "ui/screens/tournaments/tournament_prize_view_cell.h"

namespace tournaments {

class ITournamentViewControllerFactory;

// League type → its sprite.
using GetLeagueSprite = std::function<std::optional<engine::Sprite>(const std::string& leagueType)>;

class TournamentEventPopupView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;
  using RewardAction = std::function<void(const metagame::TournamentReward&)>;

  // ---- Template fields ----
  engine::Weak<TournamentLogoView> _tournamentLogo;
  engine::Weak<engine::GameObject> _cellsHolder;
  engine::Weak<ui::Text> _tournamentEventTitle;
  engine::Weak<ui::Text> _tournamentDescription;
  engine::Weak<framework::widgets::CustomRotatedGradient> _bgGradient;
  engine::Weak<ui::LayoutGroup> _popupLayout;
  engine::Weak<ui::Mask> _headerGradientMask;
  // The builders of the league cell and of a prize cell.
  std::string _leagueCellTemplate;
  std::string _prizeCellTemplate;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<ui::Button> _closeButton;
  engine::Weak<ui::Button> _letsGoButton;

  // The lookups and the texts. REQUIRES: the texts outlive the view.
  void Setup(GetBagSprite getBagSprite, GetItemSprite getItemSprite, GetLeagueSprite getLeagueSprite,
             metagame::IMetagameLocalization& texts);
  void SetupCallbacks(Action close, Action letsGo, RewardAction cellClick);
  void SetTitle(const std::string& title);
  void SetDescription(const std::string& value);
  void SetCustomDescription(const std::string& key);
  // The league cell and the prizes of the league's first three ranks. Throws std::logic_error for a league without
  // rewards (the cell is made first).
  void SetLeague(const metagame::TournamentLeague& league);
  void SetCustomization(std::shared_ptr<const assets::TournamentAssets> assets);

  void CloseClicked() { Run(_closeAction); }
  void LetsGoClicked() { Run(_letsGoAction); }
  void ClickedCell(const metagame::TournamentReward& reward);
  bool HasCloseAction() const { return static_cast<bool>(_closeAction); }
  void TransitionEnter(double delay, Action completion);
  void TransitionExit(double delay, Action completion);

  // ---- Test hooks ----
  const std::vector<engine::Weak<TournamentPrizeViewCell>>& RewardCells() const { return _rewardCells; }
  TournamentLargeLeagueCellView* LeagueCell() const { return _leagueCell.Get(); }

 protected:
  void Awake() override;

 private:
  // A copy: the action may destroy the view.
  static void Run(const Action& action) {
    if (const Action copy = action) copy();
  }

  metagame::IMetagameLocalization* _texts = nullptr;
  std::shared_ptr<const assets::TournamentAssets> _assets;
  RewardAction _cellClickAction;
  Action _closeAction;
  Action _letsGoAction;
  GetBagSprite _getBagSprite;
  GetItemSprite _getItemSprite;
  GetLeagueSprite _getLeagueSprite;
  engine::Weak<TournamentLargeLeagueCellView> _leagueCell;
  std::vector<engine::Weak<TournamentPrizeViewCell>> _rewardCells;
};

class TournamentEventPopupViewController final
    : public framework::ViewControllerImplementation<TournamentEventPopupView> {
 public:
  using Action = std::function<void()>;

  struct Services {
    telemetry::IAnalytics& analytics;
    const assets::BagAssetsFactory& bagAssetsFactory;
    const metagame::IEventsConfig& eventsConfig;
    assets::IBasicItemAssetFactory& itemAssetsFactory;
    const metagame::ILeagueCacheReadonly& leagueCache;
    const shared::ViewAssetsFactory& viewAssetsFactory;
    ITournamentViewControllerFactory& viewControllerFactory;
    metagame::IMetagameLocalization& texts;
  };

  // Builds the view (throws as the screen base does) for `tournament` (not null) in `assets` (null: no art) over
  // `wallet` (may be null). REQUIRES: the services, the wallet and the tournament outlive the popup.
  TournamentEventPopupViewController(engine::World& world, const std::string& viewTemplate, Services services,
                                     std::shared_ptr<const metagame::Tournament> tournament,
                                     std::shared_ptr<const assets::TournamentAssets> assets,
                                     shared::IWalletViewController* wallet);

  // The opener's actions, run once the exit has played; either may be empty.
  void Setup(Action closeAction, Action letsGoAction);
  void SetFinishedPresentingCallback(Action callback) { _finishedPresentingCallback = std::move(callback); }
  void Present() override;
  void Dismiss() override;
  void Back() override;
  void CellClicked(const metagame::TournamentReward& reward);

  const metagame::TournamentLeague* SuggestedLeague() const { return _tournamentLeague; }

 private:
  void ExitThen(const std::function<void(const metagame::TournamentLeague&)>& analytics, const Action& action);

  Services _services;
  const std::shared_ptr<const metagame::Tournament> _tournament;
  const std::shared_ptr<const assets::TournamentAssets> _tournamentAssets;
  shared::IWalletViewController* const _walletVc;
  const metagame::TournamentLeague* _tournamentLeague = nullptr;
  Action _finishedPresentingCallback;
};

}  // namespace tournaments
