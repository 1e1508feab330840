/*
 * Fills the season popup with its number, remaining time, texts and look, and turns its two
 * buttons into a reported click followed by an exit. Art arrives through a promise whose
 * registration is held until the popup is dismissed or destroyed, because the callback points at
 * this controller. The time is refreshed on each view update. Closing goes through the exit effect
 * first and calls the close action last, since that action destroys the popup.
 */
#include "ui/screens/progression/battle_pass_season_popup_view_controller.h"

#include <utility>

#include "metagame/models/metagame_utils.h"
#include "ui/screens/progression/ranking_tab_support.h"

namespace progression {

// The Show functions take the season block by pointer and do nothing for null, so callers can pass
// a weak reference's result straight on.
void ShowSeasonNumber(BattlePassPopupView* block, const metagame::PlayerSeason& season,
                      metagame::IMetagameLocalization& texts) {
  if (block) block->SetSeasonNumber(texts.GetLocalizedString("season_title_label", {season.Season().Numeration()}));
}

void ShowRemainingTime(BattlePassPopupView* block, const metagame::PlayerSeason& season,
                       metagame::IMetagameLocalization& texts) {
  if (block)
    block->SetRemainingTime(metagame::MetagameUtils::PrettyStringFromSeconds(texts, season.Season().RemainingTime()));
}

void ShowSeasonLook(BattlePassPopupView* block, const std::shared_ptr<const assets::SeasonAssets>& look,
                    metagame::IMetagameLocalization& texts) {
  // A look that did not load leaves the template's own art in place.
  if (!block || !look) return;
  block->Customization(
      *look, metagame::LocalizationExtensions::ToUpperLocalized(texts, Localized(texts, look->Logo().fallbackTextKey)));
}

BattlePassSeasonPopupViewController::BattlePassSeasonPopupViewController(
    engine::World& world, const std::string& view_template, const metagame::PlayerSeason& season,
    shared::CustomizationPromisePtr<assets::SeasonAssets> season_assets, metagame::IMetagameLocalization& texts)
    : framework::ViewControllerImplementation<BattlePassSeasonPopupView>(world, view_template),
      _playerSeason(season),
      _texts(texts) {
  BattlePassSeasonPopupView* view = TView();
  // Without a view nothing is subscribed or registered, so the later methods must each cope with a
  // missing view themselves.
  if (!view) return;
  ShowSeasonNumber(view->_seasonView.Get(), _playerSeason, _texts);
  if (season_assets) {
    using Look = std::shared_ptr<const assets::SeasonAssets>;
    // The registration is dropped before the popup goes (Dismiss, or the destructor).
    _unregisterAssetPromise = assets::AssetPromiseExtensionMethods::ApplyToCallback<Look>(
        season_assets, [this](const Look& look) { Customize(look); });
  }
  _updated = view->Updated.Subscribe([this] { UpdateRemainingTime(); });
  _continued = view->ContinueClicked.Subscribe([this] { Clicked(kContinueClick); });
  _closed = view->Closed.Subscribe([this] { Clicked(kCloseClick); });
  // Fills in the time at once, so the template's text is not shown until the first update.
  UpdateRemainingTime();
}

BattlePassSeasonPopupViewController::~BattlePassSeasonPopupViewController() { Unregister(); }

// Returns the controller so that the choice of texts can be chained onto its creation.
BattlePassSeasonPopupViewController& BattlePassSeasonPopupViewController::WithSeasonStart() {
  WithTexts("season_start_popup_message", "start_season");
  return *this;
}

BattlePassSeasonPopupViewController& BattlePassSeasonPopupViewController::WithSeasonEnd() {
  WithTexts("season_end_popup_message", "keep_playing");
  return *this;
}

void BattlePassSeasonPopupViewController::WithTexts(const char* message_key, const char* button_key) {
  BattlePassSeasonPopupView* view = TView();
  if (!view) return;
  // Only the message takes the season number as an argument; the button label is a plain text put
  // into upper case by the language's rules.
  view->SetTexts(_texts.GetLocalizedString(message_key, {_playerSeason.Season().Numeration()}),
                 metagame::LocalizationExtensions::ToUpperLocalized(_texts, Localized(_texts, button_key)));
}

// The presented event is raised right after the effect is started, without waiting for it to end.
void BattlePassSeasonPopupViewController::Present() {
  if (BattlePassSeasonPopupView* view = TView()) view->TransitionEnter(nullptr);
  _presented.Raise();
}

void BattlePassSeasonPopupViewController::Dismiss() { Unregister(); }

void BattlePassSeasonPopupViewController::Unregister() {
  // The member is emptied before the call, so Dismiss followed by the destructor unregisters only
  // once.
  if (const assets::UnregisterAssetPromise unregister = std::exchange(_unregisterAssetPromise, nullptr)) unregister();
}

void BattlePassSeasonPopupViewController::UpdateRemainingTime() {
  BattlePassSeasonPopupView* view = TView();
  ShowRemainingTime(view ? view->_seasonView.Get() : nullptr, _playerSeason, _texts);
}

void BattlePassSeasonPopupViewController::Customize(const std::shared_ptr<const assets::SeasonAssets>& season) {
  BattlePassSeasonPopupView* view = TView();
  ShowSeasonLook(view ? view->_seasonView.Get() : nullptr, season, _texts);
}

// The click is reported before the exit, while the popup surely still exists; the click type is
// the only difference between the two buttons.
void BattlePassSeasonPopupViewController::Clicked(const char* click_type) {
  if (_actionClick) _actionClick(click_type);
  Exit();
}

// With a view, the close action waits for the end of the reversed enter effect; without one it
// runs at once.
void BattlePassSeasonPopupViewController::Exit() {
  // A copy: the close action destroys the popup.
  auto close = [action = _closeAction] {
    if (action) action();
  };
  BattlePassSeasonPopupView* view = TView();
  if (!view) {
    close();
    return;
  }
  // The effect may end after the controller is gone. The weak reference does not keep the
  // controller alive, and an expired one drops the close action. shared_from_this requires the
  // controller to be owned by a shared pointer.
  view->TransitionExit([alive = std::weak_ptr<framework::ViewController>(shared_from_this()), close] {
    if (!alive.expired()) close();
  });
}

}  // namespace progression
