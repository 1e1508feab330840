/*
 * Runs a paged popup: a press on next or back picks a page, swaps the visible page object, moves
 * the lit bullet and then adjusts the buttons. SelectPage and UpdateButtons are separate steps, so
 * code that jumps to a page must call both, in that order, for the buttons to match. To leave, the
 * view just raises OnClose; the controller listens for it and dismisses itself.
 */
#include "ui/screens/shop/piggy_bank_tutorial_popup_view_controller.h"

#include <algorithm>
#include <memory>

#include "platform/engine/world.h"
#include "ui/screens/shared/button_binding.h"

namespace shop {

namespace {

// A template field that is unset, or whose object is gone, is skipped, so callers need no checks
// of their own.
void SetShown(const engine::Weak<ui::Button>& button, bool shown) {
  if (ui::Button* live = button.Get()) live->GetGameObject().SetActive(shown);
}

void SetShown(const engine::Weak<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

// ---- Bullets ----

void BulletView::SetOn(bool on) {
  SetShown(_onState, on);
  SetShown(_offState, !on);
}

void BulletGroupView::SetPagesNumber(int count) {
  engine::World& world = GetWorld();
  for (const engine::Weak<BulletView>& bullet : _bullets) {
    // The old bullets are destroyed first, so the group can be rebuilt with another number of
    // pages.
    if (BulletView* live = bullet.Get()) world.Destroy(&live->GetGameObject());
  }
  _bullets.clear();
  _selectedPage = 0;
  // Without a usable template the group stays empty, and the range check in SetPageSelection turns
  // later selections into no-ops.
  if (_bulletTemplate.empty() || !world.HasTemplate(_bulletTemplate)) return;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* object = world.Instantiate(_bulletTemplate, &GetGameObject());
    BulletView* bullet = object ? object->GetComponentInChildren<BulletView>(true) : nullptr;
    if (!bullet) continue;
    bullet->SetOn(false);
    _bullets.emplace_back(bullet);
  }
}

void BulletGroupView::SetPageSelection(int index, bool selected) {
  if (index < 0 || index >= static_cast<int>(_bullets.size())) return;
  if (BulletView* bullet = _bullets[static_cast<size_t>(index)].Get()) bullet->SetOn(selected);
}

void BulletGroupView::SetSelected(int index) {
  // The old bullet goes off before the new one goes on. In the other order, selecting the current
  // page again would leave its bullet dark.
  SetPageSelection(_selectedPage, false);
  SetPageSelection(index, true);
  _selectedPage = index;
}

// ---- The view ----

void PiggyBankTutorialPopupView::Awake() {
  MainCanvasView::Awake();
  shared::BindPress(_nextButton.Get(), this, &PiggyBankTutorialPopupView::HandleNextPage);
  shared::BindPress(_backButton.Get(), this, &PiggyBankTutorialPopupView::HandlePreviousPage);
  shared::BindPress(_finishTutorialButton.Get(), this, &PiggyBankTutorialPopupView::HandleClose);
  shared::BindPress(_closeButton.Get(), this, &PiggyBankTutorialPopupView::HandleClose);
  if (BulletGroupView* bullets = _bulletGroupView.Get()) {
    bullets->SetPagesNumber(PageCount());
    // Lights the first bullet directly: SetPagesNumber leaves them all off, with page 0 already
    // noted as selected.
    bullets->SetPageSelection(0, true);
  }
}

void PiggyBankTutorialPopupView::HandleNextPage() {
  // On the last of three pages this gives min(2, 3) = 2, which selects the same page again. With
  // no pages it gives -1, which SelectPage rejects.
  SelectPage(std::min(PageCount() - 1, _selectedPage + 1));
  UpdateButtons();
}

void PiggyBankTutorialPopupView::HandlePreviousPage() {
  SelectPage(std::max(0, _selectedPage - 1));
  UpdateButtons();
}

void PiggyBankTutorialPopupView::SelectPage(int index) {
  if (index < 0 || index >= PageCount()) return;
  // Hiding comes before showing, so selecting the current page again leaves it visible.
  SetShown(_pages[static_cast<size_t>(_selectedPage)], false);
  SetShown(_pages[static_cast<size_t>(index)], true);
  _selectedPage = index;
  if (BulletGroupView* bullets = _bulletGroupView.Get()) bullets->SetSelected(index);
}

void PiggyBankTutorialPopupView::UpdateButtons() {
  // Each end sets its own side and leaves the other side alone. Going 0, 1, 2 through three pages,
  // the middle branch brings back the back button before the last page swaps next for finish.
  if (_selectedPage == 0) {
    SetShown(_backButton, false);
    SetShown(_disabledBackButton, true);
  } else if (_selectedPage == PageCount() - 1) {
    SetShown(_nextButton, false);
    SetShown(_finishTutorialButton, true);
  } else {
    SetShown(_backButton, true);
    SetShown(_disabledBackButton, false);
    SetShown(_nextButton, true);
    SetShown(_finishTutorialButton, false);
  }
}

void PiggyBankTutorialPopupView::TransitionEnter(bool reverse) {
  framework::effects::FxActionPlayer* player = _transitionEnter.Get();
  if (!player) return;
  reverse ? player->PlayReverse(0.0, nullptr) : player->Play(0.0, nullptr);
}

// ---- The controller ----

PiggyBankTutorialPopupViewController::PiggyBankTutorialPopupViewController(engine::World& world,
                                                                           const std::string& viewTemplate)
    : ViewControllerImplementation(world, viewTemplate) {
  // The view is used without a check because the base constructor throws when it cannot build one.
  // Present and Dismiss do check, as the view can be gone later.
  _closed = TView()->OnClose.Subscribe([this] { Close(); });
}

void PiggyBankTutorialPopupViewController::Present() {
  if (PiggyBankTutorialPopupView* view = TView()) view->TransitionEnter(false);
}

void PiggyBankTutorialPopupViewController::Dismiss() {
  if (PiggyBankTutorialPopupView* view = TView()) view->TransitionEnter(true);
}

void PiggyBankTutorialPopupViewController::Close() { SelfDismiss(); }

}  // namespace shop
