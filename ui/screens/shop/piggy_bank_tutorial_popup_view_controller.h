#pragma once

// The piggy-bank tutorial: a paged popup with a bullet per page. Next and
// back move one page (never past either end); the first page hides back
// (showing its disabled look), the last hides next and shows finish, any
// other shows back and next and hides finish; each end changes only those
// buttons. The close and finish buttons and the back key dismiss and destroy
// the popup. Present plays the enter effect, Dismiss plays it backwards.
// BulletGroupView builds one bullet per page from its template and lights
// the selected one. Frame-loop only.

#include <string>
#include <vector>

#include "core/event.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"

namespace shop {

class BulletView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> _onState;
  engine::Weak<engine::GameObject> _offState;

  void SetOn(bool on);
};

class BulletGroupView : public engine::Component {
 public:
  // ---- Template fields ----
  // The builder of one bullet (a BulletView).
  std::string _bulletTemplate;

  // As many bullets as pages, all off.
  void SetPagesNumber(int count);
  void SetPageSelection(int index, bool selected);
  // Moves the lit bullet from the selected page to `index`.
  void SetSelected(int index);
  const std::vector<engine::Weak<BulletView>>& Bullets() const { return _bullets; }

 private:
  std::vector<engine::Weak<BulletView>> _bullets;
  int _selectedPage = 0;
};

class PiggyBankTutorialPopupView : public framework::MainCanvasView {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Button> _disabledBackButton;
  engine::Weak<ui::Button> _backButton;
  engine::Weak<ui::Button> _nextButton;
  engine::Weak<ui::Button> _finishTutorialButton;
  engine::Weak<ui::Button> _closeButton;
  std::vector<engine::Weak<engine::GameObject>> _pages;
  engine::Weak<BulletGroupView> _bulletGroupView;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  core::Event<> OnClose;

  void HandleNextPage();
  void HandlePreviousPage();
  void HandleClose() { OnClose.Raise(); }
  void SelectPage(int index);
  void UpdateButtons();
  int SelectedPage() const { return _selectedPage; }
  void TransitionEnter(bool reverse);

 protected:
  void Awake() override;

 private:
  int PageCount() const { return static_cast<int>(_pages.size()); }

  int _selectedPage = 0;
};

class PiggyBankTutorialPopupViewController final
    : public framework::ViewControllerImplementation<PiggyBankTutorialPopupView> {
 public:
  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does).
  PiggyBankTutorialPopupViewController(engine::World& world, const std::string& viewTemplate);

  void Present() override;
  void Dismiss() override;
  void Back() override { Close(); }

 private:
  void Close();

  core::Subscription _closed;
};

}  // namespace shop
