#include "ui/screens/progression/battle_pass_season_popup_view_controller.h"

#include <utility>

#include "metagame/models/metagame_utils.h"
#include "ui/screens/progression/ranking_tab_support.h"

namespace progression {

BattlePassSeasonPopupViewController::BattlePassSeasonPopupViewController(
    engine::World& world, const std::string& view_template, const metagame::PlayerSeason& season,
    shared::CustomizationPromisePtr<assets::SeasonAssets> season_assets, metagame::IMetagameLocalization& texts)
    : framework::ViewControllerImplementation<BattlePassSeasonPopupView>(world, view_template),
      _playerSeason(season),
      _texts(texts) {
  BattlePassSeasonPopupView* view = TView();
  if (!view) return;
  if (BattlePassPopupView* block = view->_seasonView.Get()) {
    block->SetSeasonNumber(_texts.GetLocalizedString("season_title_label", {_playerSeason.Season().Numeration()}));
  }
  if (season_assets) {
    using Look = std::shared_ptr<const assets::SeasonAssets>;
    // The registration is dropped before the popup goes (Dismiss, or the destructor).
    _unregisterAssetPromise = assets::AssetPromiseExtensionMethods::ApplyToCallback<Look>(
        season_assets, [this](const Look& look) { Customize(look); });
  }
  _updated = view->Updated.Subscribe([this] { UpdateRemainingTime(); });
  _continued = view->ContinueClicked.Subscribe([this] { Exit(); });
  _closed = view->Closed.Subscribe([this] { Exit(); });
  UpdateRemainingTime();
}

BattlePassSeasonPopupViewController::~BattlePassSeasonPopupViewController() { Unregister(); }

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
  view->SetTexts(_texts.GetLocalizedString(message_key, {_playerSeason.Season().Numeration()}),
                 metagame::LocalizationExtensions::ToUpperLocalized(_texts, Localized(_texts, button_key)));
}

void BattlePassSeasonPopupViewController::Present() {
  if (BattlePassSeasonPopupView* view = TView()) view->TransitionEnter(nullptr);
  _presented.Raise();
}

void BattlePassSeasonPopupViewController::Dismiss() { Unregister(); }

void BattlePassSeasonPopupViewController::Unregister() {
  if (const assets::UnregisterAssetPromise unregister = std::exchange(_unregisterAssetPromise, nullptr)) unregister();
}

void BattlePassSeasonPopupViewController::UpdateRemainingTime() {
  BattlePassSeasonPopupView* view = TView();
  BattlePassPopupView* block = view ? view->_seasonView.Get() : nullptr;
  if (!block) return;
  block->SetRemainingTime(
      metagame::MetagameUtils::PrettyStringFromSeconds(_texts, _playerSeason.Season().RemainingTime()));
}

void BattlePassSeasonPopupViewController::Customize(const std::shared_ptr<const assets::SeasonAssets>& season) {
  BattlePassSeasonPopupView* view = TView();
  BattlePassPopupView* block = view ? view->_seasonView.Get() : nullptr;
  if (!block || !season) return;
  block->Customization(*season, metagame::LocalizationExtensions::ToUpperLocalized(
                                    _texts, Localized(_texts, season->Logo().fallbackTextKey)));
}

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
  view->TransitionExit([alive = std::weak_ptr<framework::ViewController>(shared_from_this()), close] {
    if (!alive.expired()) close();
  });
}

}  // namespace progression
