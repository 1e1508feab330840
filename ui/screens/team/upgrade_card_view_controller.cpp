/*
 * Drives the card detail popup in two layers: the controller takes data and handlers from its
 * owner, and the view writes them into the template's widgets. Button clicks travel the other way,
 * from the view's listeners through the stored actions to the controller, which forwards them or
 * answers with a message. Widgets are held weakly and looked up at each use, so a template without
 * one of them still works. The general Setup has to run before the card-specific one, because it
 * hides the buttons that the latter shows again.
 */
#include "ui/screens/team/upgrade_card_view_controller.h"

#include <algorithm>
#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/ui_extensions.h"

namespace team {

namespace {

// Invoking an empty std::function throws std::bad_function_call, so optional handlers go through
// here and a null one does nothing.
void Call(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

// ---- HoldControl ----

void HoldControl::OnPointerDown(ui::PointerEventData& data) {
  ui::Selectable::OnPointerDown(data);
  // A press counts only while the control is interactable, but the release below is reported
  // regardless. A control disabled in the middle of a hold therefore still returns the rows to
  // their resting state.
  if (IsInteractable()) Call(onPress);
}

void HoldControl::OnPointerUp(ui::PointerEventData& data) {
  ui::Selectable::OnPointerUp(data);
  Call(onRelease);
}

// ---- UpgradeCardView ----

void UpgradeCardView::Awake() {
  MainCanvasView::Awake();
  // Kept before any set-up resizes the body, as the fixed base from which SetupInfoOnlyCard
  // computes its height.
  if (const ui::RectTransform* body = _popupBody.Get()) _bodyHeight = body->GetRect().height;
  // Pairs each button with a pointer to the member that holds its action, not with the action
  // itself. The listener reads that member at click time, so SetupButtons may run after this and
  // may replace handlers without adding a second listener.
  const std::pair<engine::Weak<framework::widgets::AnimatedButton>*, Action UpgradeCardView::*> buttons[] = {
      {&_closeButton, &UpgradeCardView::_close},
      {&_upgradeButton, &UpgradeCardView::_upgrade},
      {&_equipButton, &UpgradeCardView::_equip},
      {&_upgradeButtonDisabled, &UpgradeCardView::_disabledUpgrade},
      {&_upgradeButtonMaxLevel, &UpgradeCardView::_maxLevel}};
  for (const auto& [button, handler] : buttons) {
    if (auto* live = button->Get()) live->AddListener([this, handler] { Call(this->*handler); });
  }
  // Pressing shows the maximum values and releasing hides them, so no toggle state has to be kept
  // here.
  if (HoldControl* control = _seeMaxControl.Get()) {
    control->onPress = [this] { SetMaxStatsVisible(true); };
    control->onRelease = [this] { SetMaxStatsVisible(false); };
  }
}

void UpgradeCardView::SetupButtons(Action close, Action upgrade, Action equip, Action disabledUpgrade,
                                   Action maxLevel) {
  _close = std::move(close);
  _upgrade = std::move(upgrade);
  _equip = std::move(equip);
  _disabledUpgrade = std::move(disabledUpgrade);
  _maxLevel = std::move(maxLevel);
}

void UpgradeCardView::Setup(const std::string& cardName, gameplay_data::ItemRarity rarity, int32_t level,
                            int32_t maxLevel) {
  engine::World& world = GetWorld();
  economy::SetText(_cardName, cardName);
  economy::SetColor(_rarityBackground, shared::UIExtensions::GetUiTagColor(rarity));
  economy::SetText(_rarityText, economy::ToUpperLocalized(world, economy::RarityName(world, rarity)));
  economy::SetText(_maxLevelText, economy::Localized(world, "level_max_label", maxLevel));
  // An item without upgrades has no maximum to show.
  const bool upgradeable = !(level == maxLevel && level == 1);
  // Level 1 of 1 hides both. Level 5 of 5 shows both here, and SetupCard then hides the control
  // again, since the current values already are the maximum.
  economy::SetVisible(_maxLevelText, upgradeable);
  economy::SetVisible(_seeMaxControl, upgradeable);
  economy::SetVisible(_equippedBadge, false);
  // Starts from no visible action, so a second set-up cannot leave a button from the previous
  // card's state on screen.
  for (const auto* button : {&_equipButton, &_upgradeButton, &_upgradeButtonDisabled, &_upgradeButtonMaxLevel}) {
    economy::SetVisible(*button, false);
  }
}

void UpgradeCardView::SetupCard(assets::SpritePromisePtr sprite, gameplay_data::ItemRarity rarity, int32_t price,
                                int32_t level, int32_t maxLevel, int32_t copiesOwned, int32_t copiesForUpgrade,
                                bool isNew, bool isEquipped, const economy::ItemCardView::Attributes& attributes) {
  const bool atMax = level == maxLevel;
  if (economy::ItemCardView* card = _itemCardView.Get()) {
    card->SetupDeckPopupCard(rarity, std::move(sprite), isNew, isEquipped, attributes, level, atMax, copiesOwned,
                             copiesForUpgrade, true);
  }
  // Here isEquipped goes to the card widget alone; swapping this button for the equipped badge is
  // the work of UpdateEquippedState.
  economy::SetVisible(_equipButton, true);
  const std::string priceText = economy::GroupedNumber(GetWorld(), price);
  // Both price labels are filled whichever button ends up visible, so they cannot disagree.
  economy::SetText(_priceText, priceText);
  economy::SetText(_priceTextDisabled, priceText);
  if (atMax) {
    economy::SetVisible(_upgradeButtonMaxLevel, true);
    economy::SetVisible(_seeMaxControl, false);
  } else {
    // Only copies decide: 3 owned of 5 needed shows the disabled button, 5 of 5 the active one.
    // The disabled one still takes clicks, which lead to the message about missing cards.
    economy::SetVisible(copiesOwned < copiesForUpgrade ? _upgradeButtonDisabled : _upgradeButton, true);
  }
}

void UpgradeCardView::SetupInfoOnlyCard(assets::SpritePromisePtr sprite, gameplay_data::ItemRarity rarity,
                                        int32_t level, int32_t maxLevel,
                                        const economy::ItemCardView::Attributes& attributes) {
  if (economy::ItemCardView* card = _itemCardView.Get()) {
    card->SetupDeckPopupInfoCard(rarity, std::move(sprite), attributes, level, level == maxLevel);
  }
  // From the template's height, so a second set-up removes the delta once.
  if (ui::RectTransform* body = _popupBody.Get()) {
    // With a template height of 900 and a delta of 200 this gives 700 on every call; subtracting
    // from the current height would give 500 on the second.
    body->SetSizeWithCurrentAnchors(ui::Axis::kVertical, _bodyHeight - _infoCardHeightDelta);
  }
}

void UpgradeCardView::SetupAttributes(const Attributes& current, const Attributes& upgraded, const Attributes& max) {
  engine::GameObject* holder = _attributesHolder.Get();
  // The old rows and their map entries go before the early return below, so a missing template
  // leaves an empty list and not stale rows.
  if (holder) economy::DestroyChildren(*holder);
  _rows.clear();
  // Lists of different lengths are logged but not refused: sizes 4, 4 and 3 still yield rows for
  // the first three entries, and the minimum taken below keeps every index in range.
  if (current.size() != upgraded.size() || current.size() != max.size()) {
    core::Logger::LogError(
        "The card's attribute lists hold {current}, {upgraded} and {max} entries: rows up to the "
        "shortest",
        current.size(), upgraded.size(), max.size());
  }
  if (!holder || !GetWorld().HasTemplate(_attributeTemplate)) return;
  const size_t count = std::min({current.size(), upgraded.size(), max.size()});
  for (size_t i = 0; i < count; ++i) {
    const assets::ItemAttributeData& now = current[i];
    // Entries are matched by position, so index i must mean the same attribute in all three lists;
    // the type is read from the current list only.
    const gameplay_data::AttributeIdentifierType type = now.GetAttributeIdentifierType();
    // The first entry of a type wins.
    if (!now.IsRelevantToDisplay() || _rows.contains(type)) continue;
    auto* row = GetWorld().Instantiate<economy::UpgradeableAttributeView>(_attributeTemplate, holder);
    if (!row) continue;
    const assets::ItemAttributeData& next = upgraded[i];
    const assets::ItemAttributeData& top = max[i];
    // A change in start value selects the row with a gain: 10 now and 12 next is a comparison,
    // while 10 and 10 gets the plain row, which still receives the maximum for the see-maximum
    // control.
    if (next.StartValue() != now.StartValue()) {
      row->SetupAttributeWithComparison(now.GetAttributeSprite(), now.Name(), now.Description(), now.GetDisplayValue(),
                                        now.GetDeltaDisplayValue(next), top.GetDisplayValue(),
                                        now.GetStartValueNormalized(), next.GetStartValueNormalized(),
                                        top.GetStartValueNormalized());
    } else {
      row->SetupAttribute(now.GetAttributeSprite(), now.Name(), now.Description(), now.GetDisplayValue(),
                          top.GetDisplayValue(), now.GetStartValueNormalized(), top.GetStartValueNormalized());
    }
    // Recorded only once a row exists, so an entry that failed to instantiate does not block a
    // later one of the same type.
    _rows.emplace(type, row);
  }
}

// The button and the badge are opposites, and the card widget is told too so that all three agree.
void UpgradeCardView::UpdateEquippedState(bool isEquipped) {
  economy::SetVisible(_equipButton, !isEquipped);
  economy::SetVisible(_equippedBadge, isEquipped);
  if (economy::ItemCardView* card = _itemCardView.Get()) card->UpdateEquippedState(isEquipped);
}

void UpgradeCardView::SetMaxStatsVisible(bool visible) {
  if (HoldControl* control = _seeMaxControl.Get()) {
    if (ui::Graphic* image = control->TargetGraphic()) {
      image->SetColor({0.0f, 0.0f, 0.0f, visible ? kHeldAlpha : kReleasedAlpha});
    }
  }
  // Rows are held weakly, so one destroyed along with its holder is skipped.
  for (const auto& [type, weak] : _rows) {
    if (economy::UpgradeableAttributeView* row = weak.Get()) row->SetMaxStatsVisible(visible);
  }
}

void UpgradeCardView::TransitionEnter() {
  if (auto* enter = _enterTransition.Get()) enter->Play(0.0);
}

void UpgradeCardView::TransitionExit(Action completion) {
  // Leaving plays the enter transition backwards and hands it the completion. Without a transition
  // the completion runs at once, otherwise the popup could never finish closing.
  if (auto* enter = _enterTransition.Get()) {
    enter->PlayReverse(0.0, std::move(completion));
  } else {
    Call(completion);
  }
}

// ---- UpgradeCardViewController ----

UpgradeCardViewController::UpgradeCardViewController(engine::World& world, const std::string& viewTemplate,
                                                     framework::ISceneWireframe& wireframe,
                                                     metagame::IMetagameLocalization& texts,
                                                     shared::IWalletViewController* wallet)
    : ViewControllerImplementation(world, viewTemplate), _wireframe(wireframe), _texts(texts), _wallet(wallet) {}

void UpgradeCardViewController::SetCallbacks(Action close, Action upgrade, Action equip) {
  // Stored before the view check, so the handlers are kept even when there is no view to wire.
  _closeHandler = std::move(close);
  _upgradeHandler = std::move(upgrade);
  _equipHandler = std::move(equip);
  UpgradeCardView* view = TView();
  if (!view) return;
  // The view keeps these lambdas and may hold them longer than the controller lives. The weak
  // pointer expires with the controller's _alive member, and each lambda tests it before touching
  // this, so a late click does nothing.
  const std::weak_ptr<bool> alive = _alive;
  auto guarded = [this, alive](void (UpgradeCardViewController::*entry)()) {
    return [this, alive, entry] {
      if (!alive.expired()) (this->*entry)();
    };
  };
  view->SetupButtons(
      guarded(&UpgradeCardViewController::Close),
      [this, alive] {
        // Reads the stored handler at click time; for a read-only popup it is null and Call
        // ignores it.
        if (!alive.expired()) Call(_upgradeHandler);
      },
      [this, alive] {
        if (!alive.expired()) Call(_equipHandler);
      },
      guarded(&UpgradeCardViewController::ShowNotEnoughCards), guarded(&UpgradeCardViewController::ShowMaxLevel));
}

void UpgradeCardViewController::SetupCard(const std::string& cardName, int32_t price,
                                          assets::SpritePromisePtr itemSprite, gameplay_data::ItemRarity rarity,
                                          int32_t level, int32_t maxLevel, int32_t copiesOwned,
                                          int32_t copiesForUpgrade, bool isNew, bool isEquipped,
                                          const economy::ItemCardView::Attributes& attributes) {
  UpgradeCardView* view = TView();
  if (!view) return;
  // Setup goes first because it hides every action button; in the reverse order the buttons that
  // SetupCard shows would vanish.
  view->Setup(cardName, rarity, level, maxLevel);
  view->SetupCard(std::move(itemSprite), rarity, price, level, maxLevel, copiesOwned, copiesForUpgrade, isNew,
                  isEquipped, attributes);
  // Kept for the message about missing cards: 5 needed and 3 owned leaves 2.
  _copiesLeftToUpgrade = copiesForUpgrade - copiesOwned;
}

void UpgradeCardViewController::SetupInfoOnlyCard(const std::string& cardName, assets::SpritePromisePtr itemSprite,
                                                  gameplay_data::ItemRarity rarity, int32_t level, int32_t maxLevel,
                                                  const economy::ItemCardView::Attributes& attributes) {
  UpgradeCardView* view = TView();
  if (!view) return;
  // Setup hides the actions and the info-only step shows none of them again, which is what makes
  // this layout read-only.
  view->Setup(cardName, rarity, level, maxLevel);
  view->SetupInfoOnlyCard(std::move(itemSprite), rarity, level, maxLevel, attributes);
}

void UpgradeCardViewController::SetupAttributes(const Attributes& current, const Attributes& upgraded,
                                                const Attributes& max) {
  if (UpgradeCardView* view = TView()) view->SetupAttributes(current, upgraded, max);
}

void UpgradeCardViewController::UpdateEquippedState(bool isEquipped) {
  if (UpgradeCardView* view = TView()) view->UpdateEquippedState(isEquipped);
}

void UpgradeCardViewController::Close() {
  // Runs even if the view is already gone, whereas the owner's close handler below needs a live
  // view.
  Call(_startCloseCallback);
  UpgradeCardView* view = TView();
  if (!view) return;
  // The handler is passed by copy, so the transition owns its own and does not reach back into the
  // controller when it ends.
  view->TransitionExit(_closeHandler);
}

void UpgradeCardViewController::Present() {
  UpgradeCardView* view = TView();
  if (!view) return;
  // The wallet is optional; when given, it is attached before the enter transition starts, and
  // Dismiss detaches it again.
  if (_wallet) _wallet->AddOnView(*view);
  view->TransitionEnter();
}

void UpgradeCardViewController::Dismiss() {
  UpgradeCardView* view = TView();
  // Does nothing without a wallet or once the view is gone. The wallet belongs to the owner and is
  // only detached, not destroyed.
  if (_wallet && view) _wallet->RemoveFromView(*view);
}

// Null when the view is gone or the template sets no such image, so callers must check; the two
// getters below behave alike.
ui::Image* UpgradeCardViewController::GetUpgradeButton() const {
  const UpgradeCardView* view = TView();
  return view ? view->UpgradeButton() : nullptr;
}

ui::Image* UpgradeCardViewController::GetEquipButton() const {
  const UpgradeCardView* view = TView();
  return view ? view->EquipButton() : nullptr;
}

ui::Image* UpgradeCardViewController::GetCloseButton() const {
  const UpgradeCardView* view = TView();
  return view ? view->CloseButton() : nullptr;
}

void UpgradeCardViewController::ShowNotEnoughCards() {
  // The singular text is for exactly one missing copy: 5 needed and 4 owned picks it, 5 and 3 the
  // plural with 2 as its argument.
  const char* key = _copiesLeftToUpgrade == 1 ? kNotEnoughCardSingleKey : kNotEnoughCardsKey;
  _wireframe.ShowMessage(_texts.GetLocalizedString(key, {services::LocalizationArgument(_copiesLeftToUpgrade)}),
                         nullptr);
}

void UpgradeCardViewController::ShowMaxLevel() {
  _wireframe.ShowMessage(
      _texts.GetLocalizedString(kMaxLevelKey, {services::LocalizationArgument(_copiesLeftToUpgrade)}), nullptr);
}

}  // namespace team
