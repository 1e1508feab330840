/*
 * Fills the popup's view during construction from a copy of the season and the premium config,
 * then stays connected to two sources: the season look, which may arrive later, and the view's
 * Closed event. The close button and the back key meet in Close, which only runs the owner's
 * callback. The look's registration is dropped by Dismiss or by the destructor, whichever comes
 * first.
 */
#include "ui/screens/progression/battle_pass_info_popup_view_controller.h"

#include <cstdint>
#include <string>
#include <utility>

#include "ui/screens/progression/battle_pass_season_popup_view_controller.h"
#include "ui/screens/shared/button_binding.h"

namespace progression {

namespace {

void SetShown(const engine::Weak<engine::GameObject>& row, bool shown) {
  if (engine::GameObject* live = row.Get()) live->SetActive(shown);
}

void SetNumber(const engine::Weak<ui::Text>& label, int64_t number) {
  if (ui::Text* live = label.Get()) live->SetText(std::to_string(number));
}

// The milestones of `track` that give anything.
int64_t RewardCount(const metagame::RewardTrack& track) {
  int64_t count = 0;
  for (const metagame::RewardTrackMilestone& milestone : track.Milestones()) {
    const metagame::PackReward& reward = milestone.Rewards();
    // A milestone counts once however many kinds of reward it holds: currency plus a chest adds 1,
    // and an empty reward adds 0.
    if (reward.HasCurrency() || reward.HasItems() || reward.HasChests() || reward.HasSkins()) ++count;
  }
  return count;
}

}  // namespace

void BattlePassInfoPopupView::Awake() {
  shared::BindPress(_closeButton.Get(), this, &BattlePassInfoPopupView::OnClose);
}

BattlePassInfoPopupViewController::BattlePassInfoPopupViewController(
    engine::World& world, const std::string& view_template, const metagame::PlayerSeason& season,
    shared::CustomizationPromisePtr<assets::SeasonAssets> season_assets, const metagame::IPremiumConfig& premium,
    metagame::IMetagameLocalization& texts)
    : framework::ViewControllerImplementation<BattlePassInfoPopupView>(world, view_template),
      _playerSeason(season),
      _texts(texts) {
  BattlePassInfoPopupView* view = TView();
  // ShowPerks and ShowRewards dereference the view without a check of their own, so they must stay
  // behind this return.
  if (!view) return;
  ShowSeasonNumber(view->_seasonView.Get(), _playerSeason, _texts);
  ShowRemainingTime(view->_seasonView.Get(), _playerSeason, _texts);
  if (season_assets) {
    using Look = std::shared_ptr<const assets::SeasonAssets>;
    // The registration is dropped before the popup goes (Dismiss, or the destructor).
    _unregisterAssetPromise =
        assets::AssetPromiseExtensionMethods::ApplyToCallback<Look>(season_assets, [this](const Look& look) {
          BattlePassInfoPopupView* live = TView();
          ShowSeasonLook(live ? live->_seasonView.Get() : nullptr, look, _texts);
        });
  }
  ShowPerks(premium);
  ShowRewards();
  _closed = view->Closed.Subscribe([this] { Close(); });
}

BattlePassInfoPopupViewController::~BattlePassInfoPopupViewController() { Unregister(); }

void BattlePassInfoPopupViewController::Present() {
  BattlePassInfoPopupView* view = TView();
  // The remaining time is the part of the popup that goes stale between construction and showing,
  // so it alone is drawn again here.
  ShowRemainingTime(view ? view->_seasonView.Get() : nullptr, _playerSeason, _texts);
}

void BattlePassInfoPopupViewController::Dismiss() { Unregister(); }

void BattlePassInfoPopupViewController::ShowPerks(const metagame::IPremiumConfig& premium) {
  BattlePassInfoPopupView& view = *TView();
  const metagame::PremiumPerks perks = premium.Perks();
  SetShown(view._freeEntryPerk, perks.FreeEntryEnabled);
  // The counts are written whether or not their perk is on; with the perk off, the number goes to
  // the label all the same and only the row's visibility differs.
  SetNumber(view._freeEntryTicketsLabel, premium.FreeEntryTicketsPerDay());
  SetShown(view._bagRerollPerk, perks.BagRerollEnabled);
  SetShown(view._questRerollPerk, perks.QuestRerollEnabled);
  SetShown(view._premiumQuestPerk, perks.QuestPremiumEnabled);
  SetShown(view._extraDeckPerk, perks.ExtraDeckEnabled);
  SetNumber(view._extraDecksLabel, premium.ExtraDecksQty());
}

void BattlePassInfoPopupViewController::ShowRewards() {
  BattlePassInfoPopupView& view = *TView();
  const metagame::RewardsTrack& track = _playerSeason.RewardsTrack();
  SetNumber(view._freeRewardsLabel, RewardCount(track.FreeTrack()));
  SetNumber(view._premiumRewardsLabel, RewardCount(track.PremiumTrack()));
}

void BattlePassInfoPopupViewController::Close() {
  // A copy: the close callback destroys the popup.
  if (const std::function<void()> close = _close) close();
}

void BattlePassInfoPopupViewController::Unregister() {
  // The member is emptied before the call, so Dismiss followed by the destructor unregisters once,
  // and the second pass finds nothing to run.
  if (const assets::UnregisterAssetPromise unregister = std::exchange(_unregisterAssetPromise, nullptr)) unregister();
}

}  // namespace progression
