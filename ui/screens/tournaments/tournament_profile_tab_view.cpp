/*
 * Shows a player's tournament profile and runs two timed overlays, the copy tooltip and the paste
 * confirmation. The Setup methods push data straight into the bound widgets, while presses come
 * back through the callbacks stored by SetupCallbacks. The tooltip is driven by one flag and one
 * tween, which showing and hiding both replace, so the latest request wins. The confirmation is a
 * routine with a single handle, restarted by each new message. Listeners, tween callbacks and card
 * taps hold weak references, so one that fires after its target is gone does nothing.
 */
#include "ui/screens/tournaments/tournament_profile_tab_view.h"

#include <algorithm>
#include <utility>

#include "platform/engine/world.h"
#include "platform/ui/tween_shortcuts.h"
#include "ui/screens/shared/button_binding.h"

namespace tournaments {

namespace {

void SetText(const engine::Weak<ui::Text>& text, const std::string& value) {
  if (ui::Text* live = text.Get()) live->SetText(value);
}

void SetLabel(const engine::Weak<ui::Text>& text, metagame::IMetagameLocalization& texts, const char* key) {
  SetText(text, texts.GetLocalizedString(key, {}));
}

}  // namespace

void TournamentProfileTabView::Awake() {
  shared::BindPress(_copyDeckButton.Get(), this, &TournamentProfileTabView::ShowCopyToolTip);
  shared::BindPress(_inputBlock.Get(), this, &TournamentProfileTabView::HideCopyTooltip);
  for (size_t i = 0; i < _copyTeamButtons.size(); ++i) {
    ui::Button* button = _copyTeamButtons[i].Get();
    if (!button) continue;
    // The index is captured by value, as the loop variable is gone by the time of a press. Null
    // entries are skipped without shifting the rest: if button 1 is missing, button 2 still
    // reports 2.
    button->AddListener([self = engine::Weak<TournamentProfileTabView>(this), index = static_cast<int32_t>(i)] {
      if (TournamentProfileTabView* view = self.Get()) view->SelectedTooltipTeam(index);
    });
  }
  if (engine::GameObject* tooltip = _copyDeckTooltipContainer.Get()) tooltip->SetActive(false);
  if (engine::GameObject* overlay = _pasteConfirmationOverlay.Get()) overlay->SetActive(false);
}

void TournamentProfileTabView::OnDestroy() {
  // Stopped before the tooltip is destroyed, because the tween scales that tooltip's transform.
  _tooltipTween.Kill();
  // The tooltip may live outside the view's own objects.
  if (engine::GameObject* tooltip = _copyDeckTooltipContainer.Get()) GetWorld().Destroy(tooltip);
}

void TournamentProfileTabView::SetupLabels(metagame::IMetagameLocalization& texts) {
  SetLabel(_leagueLabel, texts, "league_label");
  SetLabel(_totalCoinsEarnedLabel, texts, "total_coins_earned_label");
  SetLabel(_currentCoinsLabel, texts, "current_coins_label");
  SetLabel(_playerTeamLabel, texts, "player_team_label");
  SetLabel(_copyDeckLabel, texts, "copy_team_label");
  SetLabel(_pasteDeckLabel, texts, "paste_to_my_team_label");
  SetLabel(_statsLabel, texts, "career_overview");
  for (size_t i = 0; i < _copyTeamButtonLabels.size(); ++i) {
    // Labels count from 1 while callbacks count from 0: the button labelled 1 reports index 0.
    SetText(_copyTeamButtonLabels[i], texts.GetLocalizedString("tab_team_index_label", {static_cast<int64_t>(i + 1)}));
  }
}

void TournamentProfileTabView::Setup(bool isLocalPlayer) {
  if (ui::Button* button = _copyDeckButton.Get()) button->GetGameObject().SetActive(!isLocalPlayer);
}

void TournamentProfileTabView::SetupCallbacks(CopyDeckCallback copyDeckCallback,
                                              ItemClickedCallback itemClickCallback) {
  // Either callback may be empty, as both are tested before each call. Card taps read the stored
  // member when they happen, so callbacks set after SetupDeckCells still apply to cards already
  // set up.
  _copyDeckCallback = std::move(copyDeckCallback);
  _itemClickedCallback = std::move(itemClickCallback);
}

void TournamentProfileTabView::SetupProfile(const std::string& league, const std::string& coins,
                                            const std::string& totalEarned,
                                            const std::optional<engine::Sprite>& leagueSprite) {
  SetText(_league, league);
  SetText(_currentCoins, coins);
  SetText(_totalCoinsEarned, totalEarned);
  if (ui::Image* icon = _leagueIcon.Get()) icon->SetSprite(leagueSprite);
}

void TournamentProfileTabView::SetupStat(metagame::PlayerStatType type, const services::LocalizationArgument& value) {
  for (const auto& row : stats) {
    shared::ProfileStatsItemView* live = row.Get();
    // A dead row is passed over and the search goes on; the return below ends it at the first
    // match, so a second row of the same type is never updated.
    if (!live || live->type() != type) continue;
    live->SetValue(value);
    return;
  }
}

void TournamentProfileTabView::SetupDeckCells(const gameplay_data::Deck& deck,
                                              const gameplay_data::IItemConfigCollection& itemCatalogue,
                                              assets::IItemAssetsFactory& itemAssetsFactory,
                                              const assets::ItemAttributeFactory& attributeFactory,
                                              bool consumableEnabled) {
  team::DeckView* deckView = _deckView.Get();
  if (!deckView) return;
  const engine::Weak<TournamentProfileTabView> self(this);
  // The deck view keeps this action beyond the call, hence the weak reference in place of a plain
  // this.
  const team::DeckView::TapAction onTap = [self](ItemType type) {
    TournamentProfileTabView* view = self.Get();
    if (view && view->_itemClickedCallback) view->_itemClickedCallback(type);
  };
  // Walks the enum by number, which relies on the item types running from 0 to kItemTypeCount - 1
  // without gaps.
  for (int32_t t = 0; t < gameplay_data::kItemTypeCount; ++t) {
    const auto type = static_cast<ItemType>(t);
    const gameplay_data::PlayerItemInfoPtr item = deck.TryGetItemInfo(type);
    // A slot without an item, an item id or a known config makes no call to the deck view; the
    // remaining slots are still set up.
    if (!item || !item->ItemId()) continue;
    const std::string& id = *item->ItemId();
    const gameplay_data::ItemConfigPtr config = itemCatalogue.GetItemConfig(id);
    if (!config) continue;
    // This card is given a name, the copies owned and a background, where the others get
    // attributes, rarity and level.
    if (type == ItemType::String) {
      deckView->SetupConsumableProfileCard(consumableEnabled, itemAssetsFactory.GetItemName(id), item->CopiesOwned(),
                                           config->IsConsumable(), itemAssetsFactory.GetItemSprite(id),
                                           itemAssetsFactory.GetItemBackground(id), onTap);
      continue;
    }
    deckView->SetupProfileCard(true, type, itemAssetsFactory.GetItemSprite(id),
                               attributeFactory.GetItemRelevantAttributes(*config, item->Level()),
                               config->MetagameInfo().Rarity(), config->GetDisplayLevel(item->Level()),
                               config->IsMaxLevel(item->Level()), onTap);
  }
}

void TournamentProfileTabView::ShowCopyToolTip() {
  // The flag flips as soon as a show or hide begins, not when its tween ends, so a press during
  // the pop-up already counts as a request to hide.
  if (_tooltipShown) {
    HideCopyTooltip();
    return;
  }
  ui::RectTransform* tooltip = _copyDeckTooltipRect.Get();
  engine::GameObject* container = _copyDeckTooltipContainer.Get();
  if (!tooltip || !container) return;
  // Set only once both parts are known to exist; otherwise the next press would be taken as a hide
  // of something never shown.
  _tooltipShown = true;
  if (ui::Button* button = _copyDeckButton.Get()) {
    // The pivots face each other, the button's at its left middle and the tooltip's at its right
    // middle, so the offset is a gap between the two edges. A button at x 400 puts the tooltip at
    // x 345. Without a live button the tooltip keeps its last position.
    if (ui::RectTransform* rect = ui::RectTransform::Of(button->GetGameObject())) rect->SetPivot({0.0f, 0.5f});
    tooltip->SetPivot({1.0f, 0.5f});
    engine::Vector3 position = button->GetGameObject().GetTransform().Position();
    position.x -= kTooltipOffsetLeft;
    tooltip->GetTransform().SetPosition(position);
  }
  // A hide still in progress would otherwise reach its completion step and deactivate the
  // container just after it was shown again.
  _tooltipTween.Kill();
  engine::Transform& transform = tooltip->GetTransform();
  // Scaled to zero before the container is activated in OnStart, so the tooltip does not appear at
  // full size for a moment before growing.
  transform.SetLocalScale(engine::Vector3::Zero());
  const engine::Weak<engine::GameObject> weakContainer(container);
  _tooltipTween = ui::TweenScale(transform, 1.0f, kTooltipSeconds)
                      .SetEase(ui::Ease::kOutBack)
                      .SetLink(GetGameObject())
                      .OnStart([weakContainer] {
                        if (engine::GameObject* live = weakContainer.Get()) live->SetActive(true);
                      });
}

void TournamentProfileTabView::HideCopyTooltip() {
  // Cleared before the null check, so the state reads hidden even when there is no tooltip to
  // animate.
  _tooltipShown = false;
  ui::RectTransform* tooltip = _copyDeckTooltipRect.Get();
  if (!tooltip) return;
  _tooltipTween.Kill();
  const engine::Weak<engine::GameObject> weakContainer(_copyDeckTooltipContainer.Get());
  _tooltipTween = ui::TweenScale(tooltip->GetTransform(), 0.0f, kTooltipSeconds)
                      .SetEase(ui::Ease::kInBack)
                      .SetLink(GetGameObject())
                      .OnComplete([weakContainer] {
                        if (engine::GameObject* live = weakContainer.Get()) live->SetActive(false);
                      });
}

void TournamentProfileTabView::SelectedTooltipTeam(int32_t index) {
  // The callback comes last, so the tooltip is already closing and the card animation already
  // requested when outside code runs.
  HideCopyTooltip();
  if (team::DeckView* deckView = _deckView.Get()) deckView->CopyCardsAnimation();
  if (_copyDeckCallback) _copyDeckCallback(index);
}

void TournamentProfileTabView::ShowPasteTooltip(const std::string& message) {
  SetText(_pasteConfirmationLabel, message);
  // Without this, two routines would write the same alpha and the older one would hide the overlay
  // in the middle of the newer message. A restart begins again at the delay, so a full run takes
  // about 0.3 + 0.4 + 3 + 0.4 = 4.1 seconds from the last call.
  if (_pasteRoutine) StopRoutine(_pasteRoutine);
  _pasteRoutine = StartRoutine(PasteRoutine());
}

engine::Routine TournamentProfileTabView::PasteRoutine() {
  co_await engine::WaitSeconds{kPasteDelaySeconds};
  ui::CanvasGroup* group = _pasteConfirmationGroup.Get();
  engine::GameObject* overlay = _pasteConfirmationOverlay.Get();
  // Made transparent before activation, so the overlay does not flash at the alpha it had before.
  if (group) group->SetAlpha(0.0f);
  if (overlay) overlay->SetActive(true);
  for (float elapsed = 0.0f; elapsed < kPasteFadeSeconds; elapsed += GetWorld().GetTime().DeltaTime()) {
    // The reference is read again after every wait, because the group may be destroyed while the
    // routine is suspended. At 0.2 of the 0.4 seconds the alpha is 0.5.
    if (ui::CanvasGroup* live = _pasteConfirmationGroup.Get()) live->SetAlpha(elapsed / kPasteFadeSeconds);
    co_await engine::NextFrame{};
  }
  // The loop ends once elapsed reaches the fade time and so never writes a full 1; this line
  // settles the exact end value, as the 0 after the second fade does.
  if (ui::CanvasGroup* live = _pasteConfirmationGroup.Get()) live->SetAlpha(1.0f);
  co_await engine::WaitSeconds{kPasteDisplaySeconds};
  for (float elapsed = 0.0f; elapsed < kPasteFadeSeconds; elapsed += GetWorld().GetTime().DeltaTime()) {
    if (ui::CanvasGroup* live = _pasteConfirmationGroup.Get()) live->SetAlpha(1.0f - elapsed / kPasteFadeSeconds);
    co_await engine::NextFrame{};
  }
  if (ui::CanvasGroup* live = _pasteConfirmationGroup.Get()) live->SetAlpha(0.0f);
  if (engine::GameObject* live = _pasteConfirmationOverlay.Get()) live->SetActive(false);
  // An empty handle tells ShowPasteTooltip that no routine is left to stop.
  _pasteRoutine = {};
}

void TournamentProfileTabView::ShowLoading(bool loading) {
  // Both objects are switched on each call, so repeated calls with the same value leave the same
  // one visible.
  if (engine::GameObject* view = _loadingView.Get()) view->SetActive(loading);
  if (engine::GameObject* content = _profileContainer.Get()) content->SetActive(!loading);
}

void TournamentProfileTabView::TransitionEnter(std::function<void()> onComplete) {
  framework::effects::PlayOrComplete(_transitionEnter, false, 0.0, std::move(onComplete));
}

}  // namespace tournaments
