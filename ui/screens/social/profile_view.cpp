/*
 * Draws one player's profile and turns presses into calls on callbacks supplied from outside.
 * Awake wires the buttons; the callbacks arrive separately through SetupCallbacks, so the handlers
 * test theirs first and a press without one goes no further. The Setup methods push finished text
 * and sprites into weakly held parts. The copy menu is driven by one flag and one tween that
 * showing and hiding share, while the confirmation message runs as a frame-by-frame routine.
 */
#include "ui/screens/social/profile_view.h"

#include <utility>

#include "platform/engine/world.h"
#include "platform/ui/tween_shortcuts.h"
#include "ui/screens/shared/button_binding.h"

namespace social {

namespace {

void SetText(const engine::Weak<ui::Text>& text, const std::string& value) {
  if (ui::Text* live = text.Get()) live->SetText(value);
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

template <typename T>
void SetActive(const engine::Weak<T>& part, bool active) {
  if (T* live = part.Get()) live->GetGameObject().SetActive(active);
}

}  // namespace

void ProfileView::Awake() {
  shared::BindPress(_editNameButton.Get(), this, &ProfileView::ChangeName);
  shared::BindPress(_playerIdCopyButton.Get(), this, &ProfileView::PlayerIDCopyClick);
  shared::BindPress(_teamStatsButton.Get(), this, &ProfileView::ViewTeamStatsClick);
  shared::BindPress(_copyDeckButton.Get(), this, &ProfileView::ShowCopyToolTip);
  for (size_t i = 0; i < _copyButtons.size(); ++i) {
    ui::Button* button = _copyButtons[i].Get();
    // A missing button does not shift the others: with button 1 absent, button 2 still reports
    // index 2.
    if (!button) continue;
    // The index is captured by value and becomes the deck index handed to _copyDeck. The view is
    // held weakly, so a press that comes after it is gone does nothing.
    button->AddListener([self = engine::Weak<ProfileView>(this), index = static_cast<int32_t>(i)] {
      if (ProfileView* view = self.Get()) view->CopyButtonClicked(index);
    });
  }
  SetActive(_copyMenu, false);
  SetActive(_pasteOverlay.Get(), false);
}

void ProfileView::OnDestroy() { _copyMenuTween.Kill(); }

// Replaces all five callbacks together. An empty function turns its action off, which is how the
// controller detaches itself on destruction.
void ProfileView::SetupCallbacks(Action changeName, CopyDeckCallback copyDeck, ItemClickedCallback itemClicked,
                                 Action viewTeamStats, Action copyPlayerId) {
  _changeName = std::move(changeName);
  _copyDeck = std::move(copyDeck);
  _itemClicked = std::move(itemClicked);
  _viewTeamStats = std::move(viewTeamStats);
  _copyPlayerId = std::move(copyPlayerId);
}

void ProfileView::Setup(bool own, bool hasChangedName) {
  SetActive(_editNameButton, own && hasChangedName);
  SetActive(_copyDeckButton, !own);
}

void ProfileView::SetupProfile(const std::string& shortIdText, const std::string& name, const std::string& trophies,
                               const std::string& coins, const std::string& totalEarned, const std::string& league,
                               const std::optional<engine::Sprite>& leagueSprite, bool earlyAccess) {
  SetActive(_playerIdPanel.Get(), !shortIdText.empty());
  SetText(_playerIdText, shortIdText);
  if (ui::Text* text = _name.Get()) {
    // The player's own text: no markup.
    text->SetSupportRichText(false);
    text->SetText(name);
  }
  SetText(_trophies, trophies);
  SetText(_currentCoins, coins);
  SetText(_totalCoinsEarned, totalEarned);
  SetText(_league, league);
  if (ui::Image* icon = _leagueIcon.Get()) icon->SetSprite(leagueSprite);
  SetActive(_earlyAccessBadge.Get(), earlyAccess);
}

void ProfileView::SetupStat(metagame::PlayerStatType type, const services::LocalizationArgument& value) {
  for (const auto& row : stats) {
    shared::ProfileStatsItemView* live = row.Get();
    if (!live || live->type() != type) continue;
    live->SetValue(value);
    return;
  }
}

void ProfileView::SetupDeckCells(const gameplay_data::Deck& deck,
                                 const gameplay_data::IItemConfigCollection& itemConfigs,
                                 assets::IItemAssetsFactory& itemAssets,
                                 const assets::ItemAttributeFactory& attributeFactory, bool consumablesEnabled) {
  team::DeckView* deckView = _deckView.Get();
  if (!deckView) return;
  const engine::Weak<ProfileView> self(this);
  // _itemClicked is looked up at tap time, not when the cards are drawn, so replacing or clearing
  // the callbacks later also affects cards already on screen.
  const team::DeckView::TapAction onTap = [self](ItemType type) {
    ProfileView* view = self.Get();
    if (view && view->_itemClicked) view->_itemClicked(type);
  };
  for (int32_t t = 0; t < gameplay_data::kItemTypeCount; ++t) {
    const auto type = static_cast<ItemType>(t);
    const gameplay_data::PlayerItemInfoPtr item = deck.TryGetItemInfo(type);
    // Null for a slot without an item, an item without an id, or an id the catalogue lacks. A
    // non-null config therefore proves that the item and its id exist, and the dereferences below
    // rely on that.
    const gameplay_data::ItemConfigPtr config =
        item && item->ItemId() ? itemConfigs.GetItemConfig(*item->ItemId()) : nullptr;
    if (!config) {
      // A slot the answer leaves empty: drawn, but off.
      if (type == ItemType::String) {
        deckView->SetupConsumableProfileCard(false, "", 0, false, nullptr, nullptr, nullptr);
      } else {
        deckView->SetupProfileCard(false, type, nullptr, {}, economy::ItemCardView::Rarity{}, 0, false, nullptr);
      }
      continue;
    }
    const std::string& id = *item->ItemId();
    // The string card has its own setup call, with a copy count where the other cards have a level
    // and rarity. Only this card depends on consumablesEnabled.
    if (type == ItemType::String) {
      deckView->SetupConsumableProfileCard(consumablesEnabled, itemAssets.GetItemName(id), item->CopiesOwned(),
                                           config->IsConsumable(), itemAssets.GetItemSprite(id),
                                           itemAssets.GetItemBackground(id), onTap);
      continue;
    }
    deckView->SetupProfileCard(true, type, itemAssets.GetItemSprite(id),
                               attributeFactory.GetItemRelevantAttributes(*config, item->Level()),
                               config->MetagameInfo().Rarity(), config->GetDisplayLevel(item->Level()),
                               config->IsMaxLevel(item->Level()), onTap);
  }
}

void ProfileView::SetupPicture(const engine::Sprite& sprite) {
  if (ui::Image* picture = _profilePicture.Get()) {
    picture->GetGameObject().SetActive(true);
    picture->SetSprite(sprite);
  }
}

std::optional<engine::Sprite> ProfileView::GetIcon() const {
  const ui::Image* picture = _profilePicture.Get();
  return picture ? picture->GetSprite() : std::nullopt;
}

void ProfileView::ShowLoading(bool loading) {
  SetActive(_loadingView.Get(), loading);
  SetActive(_profileContainer.Get(), !loading);
}

void ProfileView::TransitionEnter() { framework::effects::PlayOrComplete(_transitionEnter, false, 0.0, nullptr); }

void ProfileView::SetupCopyDeckTooltip(size_t deckCount) {
  // Visits every button, so buttons shown earlier are switched off again when the count drops.
  // With 5 buttons, 3 decks show buttons 0 to 2, and 7 decks show all 5.
  for (size_t i = 0; i < _copyButtons.size(); ++i) SetActive(_copyButtons[i], i < deckCount);
}

void ProfileView::ShowCopyToolTip() {
  // The flag decides, not the object's active state: the object stays active while it shrinks, but
  // the flag is already false, so a press during the shrink opens the menu again.
  if (_copyMenuShown) {
    HideCopyTooltip();
    return;
  }
  ui::RectTransform* menu = _copyMenu.Get();
  if (!menu) return;
  // Set only once the menu is known to exist, so a missing menu never counts as shown.
  _copyMenuShown = true;
  // Puts the pivot at the middle of the right edge, so the menu grows leftwards from there.
  menu->SetPivot({1.0f, 0.5f});
  if (ui::Button* button = _copyDeckButton.Get()) {
    if (const ui::RectTransform* rect = ui::RectTransform::Of(button->GetGameObject())) {
      // Places that right edge one button width to the left of the button's anchored x, plus the
      // offset. With x 200, width 80 and offset -18 it lands at 102.
      menu->SetAnchoredPosition({rect->AnchoredPosition().x + _copyMenuOffset.x - rect->GetRect().width,
                                 menu->AnchoredPosition().y + _copyMenuOffset.y});
    }
  }
  menu->GetGameObject().SetActive(true);
  // Ends a shrink that is still running; otherwise its completion could switch off the menu just
  // reopened.
  _copyMenuTween.Kill();
  _copyMenuTween = ui::TweenScale(menu->GetTransform(), 1.0f, kCopyMenuInSeconds)
                       .SetEase(ui::Ease::kOutBack)
                       .SetLink(GetGameObject());
}

void ProfileView::HideCopyTooltip() {
  _copyMenuShown = false;
  ui::RectTransform* menu = _copyMenu.Get();
  if (!menu) return;
  _copyMenuTween.Kill();
  const engine::Weak<engine::GameObject> weakMenu(&menu->GetGameObject());
  // The object is switched off only when the shrink completes, since doing it at once would cut
  // the animation. The completion holds the menu's object weakly and needs nothing from the view.
  _copyMenuTween = ui::TweenScale(menu->GetTransform(), 0.0f, kCopyMenuOutSeconds)
                       .SetEase(ui::Ease::kOutQuad)
                       .SetLink(GetGameObject())
                       .OnComplete([weakMenu] {
                         if (engine::GameObject* live = weakMenu.Get()) live->SetActive(false);
                       });
}

void ProfileView::CopyButtonClicked(int32_t deckIndex) {
  // The callback runs last, with the menu already closing, because it may start the confirmation
  // message.
  HideCopyTooltip();
  if (team::DeckView* deckView = _deckView.Get()) deckView->CopyCardsAnimation();
  if (_copyDeck) _copyDeck(deckIndex);
}

void ProfileView::ShowPasteTooltip(const std::string& message) {
  SetText(_pasteLabel, message);
  StartRoutine(PasteRoutine());
}

engine::Routine ProfileView::PasteRoutine() {
  // Longer than the menu's 0.1 s shrink, so the menu is gone before the message appears. The waits
  // and fades add up to about 4.1 s.
  co_await engine::WaitSeconds{kPasteDelaySeconds};
  // Alpha goes to zero before the overlay is switched on, or the message would flash at its
  // previous alpha.
  if (ui::CanvasGroup* group = _pasteGroup.Get()) group->SetAlpha(0.0f);
  SetActive(_pasteOverlay.Get(), true);
  for (float elapsed = 0.0f; elapsed < kPasteFadeSeconds; elapsed += GetWorld().GetTime().DeltaTime()) {
    // The group is fetched anew each frame because it may disappear between frames. At 0.1 s of
    // the 0.4 s fade the alpha is 0.25.
    if (ui::CanvasGroup* group = _pasteGroup.Get()) group->SetAlpha(elapsed / kPasteFadeSeconds);
    co_await engine::NextFrame{};
  }
  co_await engine::WaitSeconds{kPasteShownSeconds};
  for (float elapsed = 0.0f; elapsed < kPasteFadeSeconds; elapsed += GetWorld().GetTime().DeltaTime()) {
    if (ui::CanvasGroup* group = _pasteGroup.Get()) group->SetAlpha(1.0f - elapsed / kPasteFadeSeconds);
    co_await engine::NextFrame{};
  }
  // The last fade step can leave a trace of alpha; switching the overlay off is what ends the
  // message.
  SetActive(_pasteOverlay.Get(), false);
}

void ProfileView::ChangeName() {
  if (_changeName) _changeName();
}

void ProfileView::PlayerIDCopyClick() {
  if (_copyPlayerId) _copyPlayerId();
}

void ProfileView::ViewTeamStatsClick() {
  if (_viewTeamStats) _viewTeamStats();
}

}  // namespace social
