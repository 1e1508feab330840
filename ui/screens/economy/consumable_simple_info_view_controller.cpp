/*
 * Shows a string's name, racket and chips, and closes in two stages. A tap on the close button
 * runs the view's callback, which leads to the controller's `Back`; this plays the exit effect and
 * only then runs the opener's action. The callbacks check that their view or controller still
 * exists, as either may be gone when they fire.
 */
#include "ui/screens/economy/consumable_simple_info_view_controller.h"

#include <utility>

#include "ui/screens/economy/card_parts.h"

namespace economy {

void ConsumableSimpleInfoView::Awake() {
  MainCanvasView::Awake();
  if (ui::Button* close = _closeButton.Get()) {
    close->AddListener([self = engine::Weak<ConsumableSimpleInfoView>(this)] {
      ConsumableSimpleInfoView* view = self.Get();
      if (!view) return;
      // A copy: the action may destroy this view.
      Action action = view->_onCloseCallback;
      if (action) action();
    });
  }
}

void ConsumableSimpleInfoView::OnDestroy() {
  // The handle is emptied before it is called, so it runs once at most.
  if (_unregisterAssetPromise) std::exchange(_unregisterAssetPromise, nullptr)();
  MainCanvasView::OnDestroy();
}

void ConsumableSimpleInfoView::Setup(const std::string& name, const std::string& stringId,
                                     assets::IBasicItemAssetFactory& itemAssets,
                                     const metagame::IInventoryCacheReadonly& inventory, Action onClose) {
  _onCloseCallback = std::move(onClose);
  SetText(_consumableName, name);
  // The old request is dropped first; otherwise a late model of the previous string could replace
  // the new one.
  if (_unregisterAssetPromise) std::exchange(_unregisterAssetPromise, nullptr)();
  _unregisterAssetPromise = ShowStringRacket(_consumable3DImage, inventory, itemAssets, stringId);
}

void ConsumableSimpleInfoView::SetupAttributes(const std::vector<assets::ItemAttributeData>& attributes) {
  _chips.Setup(_consumableAttributesHolder.Get(), _consumableAttributeTemplate, _tooltipHolder.Get(), attributes);
}

void ConsumableSimpleInfoView::TransitionEnter() {
  if (framework::effects::FxActionPlayer* effect = _transitionEnter.Get()) effect->Play(0.0);
}

void ConsumableSimpleInfoView::TransitionExit(Action completion) {
  framework::effects::FxActionPlayer* effect = _transitionEnter.Get();
  // Without an effect the completion runs at once, so the popup can still close.
  if (!effect) {
    if (completion) completion();
    return;
  }
  // The completion of a repeated call is dropped; the first one still runs, so the close action is
  // not doubled.
  if (effect->IsPlaying() && effect->InReverse()) return;
  effect->PlayReverse(0.0, std::move(completion));
}

ConsumableSimpleInfoViewController::ConsumableSimpleInfoViewController(engine::World& world,
                                                                       const std::string& viewTemplate)
    : ViewControllerImplementation(world, viewTemplate) {}

void ConsumableSimpleInfoViewController::Setup(const std::string& name, const std::string& stringId,
                                               assets::IBasicItemAssetFactory& itemAssets,
                                               const metagame::IInventoryCacheReadonly& inventory) {
  ConsumableSimpleInfoView* view = TView();
  if (!view) return;
  // The view keeps this callback and may outlive the controller; the expired pointer then stops it
  // from using `this`.
  std::weak_ptr<bool> alive = _alive;
  view->Setup(name, stringId, itemAssets, inventory, [this, alive] {
    if (!alive.expired()) Back();
  });
}

void ConsumableSimpleInfoViewController::SetupAttributes(const std::vector<assets::ItemAttributeData>& attributes) {
  if (ConsumableSimpleInfoView* view = TView()) view->SetupAttributes(attributes);
}

void ConsumableSimpleInfoViewController::Present() {
  if (ConsumableSimpleInfoView* view = TView()) view->TransitionEnter();
}

void ConsumableSimpleInfoViewController::Back() {
  ConsumableSimpleInfoView* view = TView();
  if (!view) return;
  std::weak_ptr<bool> alive = _alive;
  view->TransitionExit([this, alive] {
    if (alive.expired()) return;
    // Copied because the close action may destroy this controller, and the stored function with
    // it.
    Action close = _onCloseCallback;
    if (close) close();
  });
}

}  // namespace economy
