/*
 * Fills the string popup and runs its equip area, pack cells, purchase animation and closing,
 * split between a view and the controller that owns its callbacks. The view's Setup stores the
 * flags that UpdateEquipButton reads, so it has to come before UpdateInformation; the cells made
 * for the packs later serve as starting points for the copies' flight. A tap goes from a button to
 * the view's stored action, then to a controller lambda that first checks that the controller
 * still lives. Closing plays the entry effect backwards before the opener hears of it. Controller
 * methods that need the view do nothing, or return null, once it is gone.
 */
#include "ui/screens/economy/consumable_info_view_controller.h"

#include <algorithm>
#include <utility>

#include "ui/screens/economy/card_parts.h"

namespace economy {

namespace {

// Calling an empty std::function throws std::bad_function_call, and the callbacks here are allowed
// to be empty.
void Call(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

// ---- ConsumableInfoView ----

void ConsumableInfoView::Awake() {
  MainCanvasView::Awake();
  // Taken before UpdateEquipButton can overwrite it; this copy is the only way back to the
  // template's padding.
  if (ui::HorizontalLayoutGroup* holder = _consumableQuantityHolder.Get()) _quantityHolderPadding = holder->Padding();
  // The listeners hold a weak reference, so a tap that arrives after the view is destroyed finds
  // null and is dropped.
  engine::Weak<ConsumableInfoView> self(this);
  if (ui::Button* close = _closeButtonControl.Get()) {
    close->AddListener([self] {
      if (ConsumableInfoView* view = self.Get()) view->Close();
    });
  }
  if (ui::Button* equip = _enabledEquipButton.Get()) {
    equip->AddListener([self] {
      if (ConsumableInfoView* view = self.Get()) view->Equip();
    });
  }
}

void ConsumableInfoView::OnDestroy() {
  // std::exchange empties the member before the old function runs, so it runs once at most, even
  // if the call leads back here.
  if (_unregisterAssetPromise) std::exchange(_unregisterAssetPromise, nullptr)();
  MainCanvasView::OnDestroy();
}

void ConsumableInfoView::Setup(const std::string& name, const std::string& /*description*/, int32_t ownedCopies,
                               const std::string& stringId, assets::IBasicItemAssetFactory& itemAssets,
                               const metagame::IInventoryCacheReadonly& inventory, Action onClose, Action onEquip,
                               bool showEquipButton, bool equipped, bool isUnlimited, bool /*showMyQuantity*/) {
  SetText(_consumableName, name);
  SetVisible(_inifityQuantity, isUnlimited);
  SetVisible(_consumableQuantity, !isUnlimited);
  if (!isUnlimited) SetText(_consumableQuantity, "x" + GroupedNumber(GetWorld(), ownedCopies));
  // The previous string's request is withdrawn before the new one is made, so a repeated Setup
  // leaves one registration to undo.
  if (_unregisterAssetPromise) std::exchange(_unregisterAssetPromise, nullptr)();
  _unregisterAssetPromise = ShowStringRacket(_consumable3DImage, inventory, itemAssets, stringId);
  // Both flags must be set before UpdateEquipButton, which picks its state from them.
  _equipped = equipped;
  _showEquipButton = showEquipButton;
  UpdateEquipButton(ownedCopies, !isUnlimited);
  _onCloseCallback = std::move(onClose);
  _onEquipCallback = std::move(onEquip);
  if (ShopBuyConsumableAnimationManager* manager = _animationManager.Get()) manager->Setup(ownedCopies);
}

void ConsumableInfoView::SetupAttributes(const std::vector<assets::ItemAttributeData>& attributes) {
  _chips.Setup(_consumableAttributesHolder.Get(), _consumableAttributeTemplate, _tooltipHolder.Get(), attributes);
}

void ConsumableInfoView::SetupConsumableCards(std::vector<ShopConsumableInfo> packs,
                                              const ShopConsumableCellAction& action) {
  if (packs.empty()) {
    SetVisible(_buyMoreHolder, false);
    SetVisible(_buyMoreLabel, false);
    return;
  }
  // The sort is stable, so packs of equal size keep the opener's order: sizes 50, 10, 10 become
  // 10, 10, 50 with the two tens unswapped. The vector is taken by value, so the caller's list is
  // untouched.
  std::stable_sort(packs.begin(), packs.end(), [](const ShopConsumableInfo& a, const ShopConsumableInfo& b) {
    return a.cellQuantity < b.cellQuantity;
  });
  engine::GameObject* holder = _consumableCardsHolder.Get();
  if (!holder) return;
  for (const ShopConsumableInfo& pack : packs) {
    auto* cell = GetWorld().Instantiate<ShopConsumableInnerViewCell>(_consumableCellTemplate, holder);
    if (!cell) continue;
    // The index is the list's size before this cell joins it, so a pack whose cell could not be
    // built leaves no gap in the numbering.
    cell->Setup(pack, static_cast<int32_t>(_consumableList.size()));
    cell->SetupCallback(action);
    _consumableList.emplace_back(cell);
  }
}

void ConsumableInfoView::UpdateEquipButton(int32_t ownedCopies, bool isConsumable) {
  // Only a consumable string can run out: 0 copies of an unlimited one count as available here.
  const bool zero = isConsumable && ownedCopies < 1;
  if (framework::widgets::CustomRotatedGradient* gradient = _textGradient.Get()) {
    gradient->SetGradient(zero ? _zeroQuantityGradient : _normalQuantityGradient);
  }
  // Starting from the template's padding each time lets the area recover after a pass that
  // collapsed it.
  ui::RectOffset padding = _quantityHolderPadding;
  // Equipped is tested first and so wins even when the opener asked for no equip button.
  if (_equipped) {
    SetVisible(_enabledEquipButton, false);
    SetVisible(_disabledEquipButton, false);
    SetVisible(_equippedState, !zero);
    SetVisible(_equippedZeroState, zero);
  } else if (!_showEquipButton) {
    for (const auto* button : {&_enabledEquipButton, &_disabledEquipButton}) SetVisible(*button, false);
    for (const auto* state : {&_equippedState, &_equippedZeroState}) SetVisible(*state, false);
    // No equip area stands beside the count in this case, so the holder drops the template's
    // padding for a default one.
    padding = {};
  } else {
    SetVisible(_equippedState, false);
    SetVisible(_equippedZeroState, false);
    // Exactly one of the two buttons shows: with 0 copies the disabled one, which gets no listener
    // in Awake.
    SetVisible(_enabledEquipButton, !zero);
    SetVisible(_disabledEquipButton, zero);
  }
  if (ui::HorizontalLayoutGroup* holder = _consumableQuantityHolder.Get()) holder->SetPadding(padding);
}

void ConsumableInfoView::UpdateInformation(int32_t quantityAdded, int32_t ownedCopies, bool isConsumable) {
  // An unlimited string has no count to raise, so only the equip area is refreshed and nothing
  // flies.
  if (!isConsumable) {
    UpdateEquipButton(ownedCopies, false);
    return;
  }
  const std::vector<ShopConsumableInnerViewCell*> cells = PackCells();
  ShopBuyConsumableAnimationManager* manager = _animationManager.Get();
  if (cells.empty() || !manager) {
    // Nothing to fly from: the count and the equip area show the copies at once.
    SetText(_consumableQuantity, "x" + GroupedNumber(GetWorld(), ownedCopies));
    UpdateEquipButton(ownedCopies, true);
    return;
  }
  // The factor grows by 0.5 for each cell passed before the match: the first pack gives 1.0, the
  // third 2.0. Cells from one setup stand fewest strings first, so a larger pack gets a larger
  // factor.
  float multiplier = 1.0f;
  ShopConsumableInnerViewCell* chosen = nullptr;
  for (ShopConsumableInnerViewCell* cell : cells) {
    if (cell->CardQuantity() == quantityAdded) {
      chosen = cell;
      break;
    }
    multiplier += 0.5f;
  }
  // No pack has this size, so the flight starts at the first cell; the list was found non-empty
  // above, which makes front() valid.
  if (!chosen) chosen = cells.front();
  if (framework::widgets::UIRacketBuilder* racket = _consumable3DImage.Get(); racket && quantityAdded > 0) {
    racket->Animate();
  }
  // The equip area is not updated here but follows the counts the manager hands to the callback.
  // The weak reference covers a popup destroyed before a count arrives.
  manager->CardsBuyStart(ownedCopies, multiplier, *chosen,
                         [self = engine::Weak<ConsumableInfoView>(this)](int32_t count) {
                           if (ConsumableInfoView* view = self.Get()) view->UpdateEquipButton(count, true);
                         });
}

void ConsumableInfoView::PlayBuyMoreAnimation(double delay) {
  for (ShopConsumableInnerViewCell* cell : PackCells()) cell->TransitionEnter(delay);
}

// Destroyed cells are left out and the rest keep their order, so the result can be shorter than
// _consumableList. The raw pointers are for immediate use, not for keeping.
std::vector<ShopConsumableInnerViewCell*> ConsumableInfoView::PackCells() const {
  std::vector<ShopConsumableInnerViewCell*> cells;
  for (const auto& weak : _consumableList) {
    if (ShopConsumableInnerViewCell* cell = weak.Get()) cells.push_back(cell);
  }
  return cells;
}

void ConsumableInfoView::TransitionEnter(Action completion) {
  if (framework::effects::FxActionPlayer* effect = _transitionEnter.Get()) {
    effect->Play(0.0, std::move(completion));
  } else {
    Call(completion);
  }
}

void ConsumableInfoView::TransitionExit(Action completion) {
  framework::effects::FxActionPlayer* effect = _transitionEnter.Get();
  // Without an effect the completion runs inside this call, so the opener may already have
  // destroyed the view when it returns.
  if (!effect) {
    Call(completion);
    return;
  }
  // The new completion is dropped, not queued, so two quick taps on close run the opener's action
  // once.
  if (effect->IsPlaying() && effect->InReverse()) return;
  effect->PlayReverse(0.0, std::move(completion));
}

void ConsumableInfoView::Close() {
  // A copy: the action may destroy this view.
  Action close = _onCloseCallback;
  Call(close);
}

void ConsumableInfoView::Equip() {
  // Copied as in Close, so that the running function survives if it destroys the view or replaces
  // its callbacks.
  Action equip = _onEquipCallback;
  Call(equip);
}

// ---- ConsumableInfoViewController ----

ConsumableInfoViewController::ConsumableInfoViewController(engine::World& world, const std::string& viewTemplate,
                                                           shared::IWalletViewController* wallet, bool showMyStrings)
    : ViewControllerImplementation(world, viewTemplate), _walletcVc(wallet), _showMyStrings(showMyStrings) {}

void ConsumableInfoViewController::SetupAttributes(const std::vector<assets::ItemAttributeData>& attributes) {
  if (ConsumableInfoView* view = TView()) view->SetupAttributes(attributes);
}

void ConsumableInfoViewController::SetupConsumable(const std::string& name, const std::string& description,
                                                   int32_t ownedCopies, const std::string& stringId,
                                                   assets::IBasicItemAssetFactory& itemAssets,
                                                   const metagame::IInventoryCacheReadonly& inventory,
                                                   std::vector<ShopConsumableInfo> packs,
                                                   const ShopConsumableCellAction& packAction, bool showEquipButton,
                                                   bool equipped, bool isUnlimited) {
  ConsumableInfoView* view = TView();
  if (!view) return;
  // The lambdas capture a raw `this`. _alive dies with the controller, so an expired pointer means
  // `this` must not be touched, and each lambda tests it first.
  std::weak_ptr<bool> alive = _alive;
  view->Setup(
      name, description, ownedCopies, stringId, itemAssets, inventory,
      [this, alive] {
        if (!alive.expired()) Close();
      },
      [this, alive] {
        if (alive.expired()) return;
        // Read from the member at the moment of the tap, so SetCallbacks may run before or after
        // this setup. Equipping does not close the popup by itself.
        Action equip = _onEquipCallback;
        Call(equip);
      },
      showEquipButton, equipped, isUnlimited, _showMyStrings);
  view->SetupConsumableCards(std::move(packs), packAction);
}

void ConsumableInfoViewController::SetCallbacks(Action onClose, Action onEquip) {
  _onCloseCallback = std::move(onClose);
  _onEquipCallback = std::move(onEquip);
}

void ConsumableInfoViewController::Present() {
  ConsumableInfoView* view = TView();
  if (!view) return;
  // The wallet is optional; without one the popup enters just the same.
  if (_walletcVc) _walletcVc->AddOnView(*view);
  view->TransitionEnter();
}

void ConsumableInfoViewController::Dismiss() {
  // Plays no exit effect and calls no callback; that is Close's part.
  if (ConsumableInfoView* view = TView(); view && _walletcVc) _walletcVc->RemoveFromView(*view);
}

void ConsumableInfoViewController::Close() {
  ConsumableInfoView* view = TView();
  if (!view) return;
  std::weak_ptr<bool> alive = _alive;
  // The reversed effect can end after the controller is destroyed, hence the check before any
  // member is read. The opener's action waits for that end, so the popup stays up while it
  // animates out.
  view->TransitionExit([this, alive] {
    if (alive.expired()) return;
    // A copy: the opener dismisses and destroys this popup in it.
    Action close = _onCloseCallback;
    Call(close);
  });
}

ui::Image* ConsumableInfoViewController::GetCloseButton() const {
  ConsumableInfoView* view = TView();
  return view ? view->_closeButton.Get() : nullptr;
}

ui::Image* ConsumableInfoViewController::GetEquipButton() const {
  ConsumableInfoView* view = TView();
  return view ? view->_equipButton.Get() : nullptr;
}

void ConsumableInfoViewController::UpdateInformation(int32_t quantityAdded, int32_t ownedCopies, bool isConsumable) {
  if (ConsumableInfoView* view = TView()) view->UpdateInformation(quantityAdded, ownedCopies, isConsumable);
}

}  // namespace economy
