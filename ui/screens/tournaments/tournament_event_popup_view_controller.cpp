/*
 * Shows the tournament popup and reports what the player does in it. The controller's constructor
 * picks the player's league and gives the view its lookups; Setup then connects the buttons, and
 * Present fills the view and plays its entrance. A button press runs from the view to the
 * controller, which sends the analytics at once and holds the opener's action back until the exit
 * has played. Art may reach the view before or after its cells are made, so both SetCustomization
 * and SetLeague apply it.
 */
#include "ui/screens/tournaments/tournament_event_popup_view_controller.h"

#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "platform/engine/world.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/button_binding.h"
#include "ui/screens/shared/league_utils.h"
#include "ui/screens/tournaments/tournament_ranking_bag_content_view_controller.h"
#include "ui/screens/tournaments/tournament_view_controller_factory.h"

namespace tournaments {

namespace {

constexpr size_t kShownRewards = 3;
// Tells the reward analytics which screen the tapped prize was on.
constexpr const char* kRewardLocation = "TournamentEventPopup";

}  // namespace

void TournamentEventPopupView::Awake() {
  MainCanvasView::Awake();
  if (TournamentLogoView* logo = _tournamentLogo.Get()) logo->HasHorizontalOffset = false;
  // The presses go to methods that look up the current action, so the buttons can be bound before
  // SetupCallbacks; a press until then does nothing.
  shared::BindPress(_closeButton.Get(), this, &TournamentEventPopupView::CloseClicked);
  shared::BindPress(_letsGoButton.Get(), this, &TournamentEventPopupView::LetsGoClicked);
}

// Must come before the descriptions and the league are set: without the texts those setters return
// and show nothing.
void TournamentEventPopupView::Setup(GetBagSprite getBagSprite, GetItemSprite getItemSprite,
                                     GetLeagueSprite getLeagueSprite, metagame::IMetagameLocalization& texts) {
  _getBagSprite = std::move(getBagSprite);
  _getItemSprite = std::move(getItemSprite);
  _getLeagueSprite = std::move(getLeagueSprite);
  _texts = &texts;
}

void TournamentEventPopupView::SetupCallbacks(Action close, Action letsGo, RewardAction cellClick) {
  _closeAction = std::move(close);
  _letsGoAction = std::move(letsGo);
  _cellClickAction = std::move(cellClick);
}

void TournamentEventPopupView::SetTitle(const std::string& title) {
  if (TournamentLogoView* logo = _tournamentLogo.Get()) logo->SetTitle(title);
}

void TournamentEventPopupView::SetDescription(const std::string& value) {
  if (_texts)
    economy::SetText(_tournamentDescription, _texts->GetLocalizedString("tournament_popup_description", {value}));
}

// Writes the same label as SetDescription, so the later of the two calls wins.
void TournamentEventPopupView::SetCustomDescription(const std::string& key) {
  if (_texts) economy::SetText(_tournamentDescription, _texts->GetLocalizedString(key, {}));
}

void TournamentEventPopupView::SetLeague(const metagame::TournamentLeague& league) {
  engine::GameObject* holder = _cellsHolder.Get();
  if (!holder || !_texts) return;
  engine::World& world = GetWorld();
  // Made before the prizes, so it comes ahead of them in the holder.
  engine::GameObject* leagueObject = world.Instantiate(_leagueCellTemplate, holder);
  _leagueCell = leagueObject ? leagueObject->GetComponent<TournamentLargeLeagueCellView>() : nullptr;
  if (TournamentLargeLeagueCellView* cell = _leagueCell.Get()) {
    // Without a sprite lookup, or a sprite for this league type, the cell still shows the league's
    // name.
    cell->Setup(_getLeagueSprite ? _getLeagueSprite(league.Type()) : std::nullopt, league.Name(*_texts));
  }
  // Emptied before the rewards are read, since that read may throw; the list then holds no cells
  // from an earlier league.
  _rewardCells.clear();
  size_t shown = 0;
  for (const metagame::TournamentReward& reward : league.GetRewards()) {
    // Compares before it counts: 0, 1 and 2 pass and the fourth reward ends the loop. A prize
    // whose cell could not be made still uses up one of the three places.
    if (shown++ == kShownRewards) break;
    engine::GameObject* object = world.Instantiate(_prizeCellTemplate, holder);
    auto* cell = object ? object->GetComponent<TournamentPrizeViewCell>() : nullptr;
    if (!cell) continue;
    cell->SetTexts(_texts);
    FillPrizeCell(*cell, reward, _getBagSprite, _getItemSprite);
    // The handler outlives this call, so it holds its own copy of the reward and a weak view,
    // which makes a click after the view is gone do nothing.
    cell->OnClicked
        .Subscribe([weak = engine::Weak<TournamentEventPopupView>(this), reward] {
          if (TournamentEventPopupView* view = weak.Get()) view->ClickedCell(reward);
        })
        .Release();
    _rewardCells.emplace_back(cell);
  }
  // Present sets the art before the league, when there were no cells to draw in it, so the new
  // ones receive it here.
  if (_assets) {
    if (TournamentLargeLeagueCellView* cell = _leagueCell.Get()) cell->SetCustomization(*_assets);
    for (const auto& weak : _rewardCells) {
      if (TournamentPrizeViewCell* cell = weak.Get()) cell->SetCustomization(*_assets);
    }
  }
}

void TournamentEventPopupView::SetCustomization(std::shared_ptr<const assets::TournamentAssets> assets) {
  // Kept even though it is applied below, because SetLeague needs it for cells made later. Null
  // leaves the look of the template.
  _assets = std::move(assets);
  if (!_assets) return;
  const assets::TournamentAssets& art = *_assets;
  if (ui::Mask* mask = _headerGradientMask.Get()) mask->SetEnabled(!art.DisableGradientMask());
  if (ui::LayoutGroup* layout = _popupLayout.Get()) {
    // Starts from the layout's current padding, so the other three sides stay as the template has
    // them.
    ui::RectOffset padding = layout->Padding();
    padding.top = static_cast<float>(art.EventPopupTopMargin());
    layout->SetPadding(padding);
  }
  if (TournamentLogoView* logo = _tournamentLogo.Get()) logo->SetCustomization(art);
  // Art without a background colour keeps the template's gradient.
  if (auto* gradient = _bgGradient.Get(); gradient && art.EventPopupBgColor()) {
    gradient->SetGradient(*art.EventPopupBgColor());
  }
  for (const auto& weak : _rewardCells) {
    if (TournamentPrizeViewCell* cell = weak.Get()) cell->SetCustomization(art);
  }
  if (TournamentLargeLeagueCellView* cell = _leagueCell.Get()) cell->SetCustomization(art);
  // Replaces the text with the tournament's name, which is why the description has to be set
  // before the art.
  if (!art.CustomEventDescriptionKey().empty()) SetCustomDescription(art.CustomEventDescriptionKey());
  economy::SetVisible(_tournamentEventTitle, !art.HideEventTitleKey());
}

void TournamentEventPopupView::ClickedCell(const metagame::TournamentReward& reward) {
  // Run from a copy, as the buttons' actions are.
  if (const RewardAction action = _cellClickAction) action(reward);
}

void TournamentEventPopupView::TransitionEnter(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transitionEnter, false, delay, std::move(completion));
}

void TournamentEventPopupView::TransitionExit(double delay, Action completion) {
  // Uses the entrance's player with the flag turned round, so a change to that one effect alters
  // both directions.
  framework::effects::PlayOrComplete(_transitionEnter, true, delay, std::move(completion));
}

TournamentEventPopupViewController::TournamentEventPopupViewController(
    engine::World& world, const std::string& viewTemplate, Services services,
    std::shared_ptr<const metagame::Tournament> tournament, std::shared_ptr<const assets::TournamentAssets> assets,
    shared::IWalletViewController* wallet)
    : ViewControllerImplementation(world, viewTemplate),
      _services(services),
      _tournament(std::move(tournament)),
      _tournamentAssets(std::move(assets)),
      _walletVc(wallet) {
  // The league cache's subleague is first turned into its league type, which the tournament uses
  // to suggest a league. A subleague the events configuration does not know throws; it is caught
  // so that the popup can open without a league.
  try {
    const std::string& leagueType =
        _services.eventsConfig.GetLeagueInfoBySubleague(_services.leagueCache.Type()).LeagueType();
    _tournamentLeague = _tournament ? _tournament->GetSuggestedLeague(leagueType) : nullptr;
  } catch (const std::out_of_range&) {
    _tournamentLeague = nullptr;
  }
  // An unknown subleague, a null tournament and a tournament with no league to suggest all end up
  // here.
  if (!_tournamentLeague) {
    core::Logger::LogError("Tournament event popup without a league for {League}", _services.leagueCache.Type());
  }
  TournamentEventPopupView* view = TView();
  if (!view) return;
  // The lookups hold references to the factories and not to this controller, so they rely on the
  // services outliving the view.
  view->Setup(
      _services.bagAssetsFactory.GetTournamentSmallBagSpriteCallback(_tournamentAssets),
      [&items = _services.itemAssetsFactory](const std::string& id) { return items.GetItemSprite(id); },
      [&views = _services.viewAssetsFactory](const std::string& type) {
        return views.GetLeagueSprite(shared::LeagueUtils::GetLeagueSpriteName(type));
      },
      _services.texts);
}

// The analytics callback is used before this returns and may refer to the caller's locals. The
// action is copied because it runs later, when the exit ends.
void TournamentEventPopupViewController::ExitThen(
    const std::function<void(const metagame::TournamentLeague&)>& analytics, const Action& action) {
  // Without a league nothing is reported, but the popup still closes.
  if (_tournamentLeague) analytics(*_tournamentLeague);
  auto run = [weak = weak_from_this(), action] {
    // If the popup went away while the exit played, the opener's action is dropped.
    if (weak.lock() && action) action();
  };
  if (TournamentEventPopupView* view = TView()) {
    view->TransitionExit(0.0, std::move(run));
  } else {
    // With no view there is no exit to wait for, so the action runs at once.
    run();
  }
}

void TournamentEventPopupViewController::Setup(Action closeAction, Action letsGoAction) {
  TournamentEventPopupView* view = TView();
  if (!view) return;
  telemetry::IAnalytics& analytics = _services.analytics;
  // Taken by reference for the callbacks below; the controller's own shared pointer keeps the
  // tournament alive for as long as the controller lives.
  const metagame::Tournament& tournament = *_tournament;
  view->SetupCallbacks(
      [this, closeAction = std::move(closeAction), &analytics, &tournament] {
        ExitThen(
            [&](const metagame::TournamentLeague& league) { analytics.TournamentEventPopupClosed(tournament, league); },
            closeAction);
      },
      [this, letsGoAction = std::move(letsGoAction), &analytics, &tournament] {
        ExitThen(
            [&](const metagame::TournamentLeague& league) { analytics.TournamentEventPopupLetsGo(tournament, league); },
            letsGoAction);
      },
      [this](const metagame::TournamentReward& reward) { CellClicked(reward); });
}

void TournamentEventPopupViewController::Present() {
  TournamentEventPopupView* view = TView();
  if (!view) return;
  // The order matters: the art may replace this description, and the league cells made last pick
  // up the art.
  view->SetDescription(_tournament->Name(_services.texts));
  view->SetCustomization(_tournamentAssets);
  if (_tournamentLeague) {
    try {
      view->SetLeague(*_tournamentLeague);
    } catch (const std::logic_error& error) {
      core::Logger::LogError("Tournament event popup of a league without rewards: {error}", std::string(error.what()));
    }
  }
  // Reported when the entrance has finished, so a popup destroyed before that does not count as
  // seen, nor does one without a league.
  view->TransitionEnter(0.0, [weak = weak_from_this(), this] {
    if (weak.lock() && _tournamentLeague)
      _services.analytics.TournamentEventPopupSeen(*_tournament, *_tournamentLeague);
  });
}

void TournamentEventPopupViewController::Dismiss() {
  // Despite the callback's name, it runs at the dismissal and not at the end of the entrance. It
  // is called from a copy, so it may replace the stored one.
  if (const Action callback = _finishedPresentingCallback) callback();
}

void TournamentEventPopupViewController::Back() {
  // Takes the close button's path, with the same analytics and exit. Before Setup, or with no
  // view, the key does nothing here.
  if (TournamentEventPopupView* view = TView(); view && view->HasCloseAction()) view->CloseClicked();
}

void TournamentEventPopupViewController::CellClicked(const metagame::TournamentReward& reward) {
  // The tap is reported even when no prize popup follows.
  _services.analytics.ClickedTournamentReward(*_tournament, reward, kRewardLocation);
  if (!_tournamentLeague) return;
  std::shared_ptr<TournamentRankingBagContentViewController> popup =
      _services.viewControllerFactory.CreateTournamentRankingBagPopupController(_walletVc, _tournamentAssets);
  if (!popup) return;
  // The closure is handed to the popup itself; a strong pointer in it would make the popup keep
  // itself alive.
  const std::weak_ptr<TournamentRankingBagContentViewController> weak = popup;
  popup->Setup(*_tournamentLeague, reward, [weak] {
    if (const auto live = weak.lock()) framework::ViewController::DismissViewControllerInternal(live);
  });
  PresentViewController(popup);
}

}  // namespace tournaments
