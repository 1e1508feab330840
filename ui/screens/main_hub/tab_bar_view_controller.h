#pragma once

// A tabbed screen: TabBarViewController<TView> owns an ordered list of tabs
// (a tab's position is its index, and its button on the view has the same
// index), shows one at a time inside its view and forwards the application
// events to all of them. Its view implements ITabBarSelector: it draws the
// buttons' selection and holds the container of the tabs' views.
//
// Lifecycle: built with its view template; tabs are added once, before the
// first presentation, and never removed; ShowInitial shows the first one
// (before it no tab has the focus and every tab view is inactive); Show
// moves the focus; the bar's Dismiss dismisses every tab and keeps the shown
// index and the focus flags; Destroy destroys every tab, then the bar.
//
// An index outside the list (in Show, ShowInitial, ViewControllerAtIndex,
// ShownViewController, also with no tab at all) throws std::out_of_range
// before anything changes. Present stays abstract: every concrete bar
// supplies it. Frame-loop only.

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "ui/framework/view_controller.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"

namespace main_hub {

using TabBarItemViewControllerPtr = std::shared_ptr<ITabBarItemViewController>;

class ITabBarSelector {
 public:
  virtual ~ITabBarSelector() = default;
  virtual void SelectTab(int32_t index) = 0;
  // The selection at the first presentation.
  virtual void SelectTabInitial(int32_t index) = 0;
  virtual void DeselectTab(int32_t index) = 0;
  // The container of the tabs' views, or null when the view has none.
  virtual engine::GameObject* GetTabObject() = 0;
};

class ITabBarViewController {
 public:
  virtual ~ITabBarViewController() = default;
  virtual int32_t ShownIndex() const = 0;
  virtual int32_t InitialIndex() const = 0;
  // The bar itself as a screen controller: tabs present their popups on it,
  // so that the bar's own presentation rules apply.
  virtual std::shared_ptr<framework::ViewController> ViewController() = 0;
  // REQUIRES: tab != nullptr.
  virtual void AddViewController(TabBarItemViewControllerPtr tab) = 0;
  virtual void Show(int32_t index) = 0;
  virtual void ShowInitial(int32_t index) = 0;
  // The list itself, not a copy.
  virtual const std::vector<TabBarItemViewControllerPtr>& GetViewControllers() const = 0;
};

template <typename TView>
class TabBarViewController : public framework::ViewControllerImplementation<TView>, public ITabBarViewController {
  static_assert(std::is_base_of_v<ITabBarSelector, TView>);

 public:
  // ---- The screen base ----
  // The dismiss implementation of every tab, in list order, shown or not.
  void Dismiss() override {
    for (const TabBarItemViewControllerPtr& tab : Tabs()) tab->DismissImplementation();
  }
  // Every tab's Destroy in list order, then the base's (what is presented
  // over the bar, then the bar's view).
  void Destroy() override {
    for (const TabBarItemViewControllerPtr& tab : Tabs()) tab->Destroy();
    framework::ViewControllerImplementation<TView>::Destroy();
  }
  // Every tab hears it, shown or not (the base's forwarder still tells the
  // presented and the attached screens).
  void OnApplicationFocus(bool focus) override {
    for (const TabBarItemViewControllerPtr& tab : Tabs()) tab->OnApplicationFocus(focus);
  }
  void OnApplicationPause(bool pause) override {
    for (const TabBarItemViewControllerPtr& tab : Tabs()) tab->OnApplicationPause(pause);
  }
  // A screen over the bar takes it; else a tab other than the initial one
  // goes back to the initial one through Show; else the shown tab's Back.
  void OnApplicationBackKeyPressed() override {
    if (const framework::ViewControllerPtr presented = this->PresentedViewController()) {
      presented->OnApplicationBackKeyPressed();
    } else if (shown_index_ != initial_index_) {
      Show(initial_index_);
    } else {
      ShownViewController()->Back();
    }
  }

  // ---- ITabBarViewController ----
  int32_t ShownIndex() const override { return shown_index_; }
  int32_t InitialIndex() const override { return initial_index_; }
  std::shared_ptr<framework::ViewController> ViewController() override { return this->shared_from_this(); }
  // Moves the tab's view object under the view's tab container (keeping its
  // local placement) and deactivates it, links the tab to this bar, appends
  // it and takes its focus. REQUIRES: this bar is shared-owned.
  void AddViewController(TabBarItemViewControllerPtr tab) override {
    assert(tab);
    if (framework::View* view = tab->View()) {
      engine::GameObject* container = this->TView() ? this->TView()->GetTabObject() : nullptr;
      if (container) view->GetTransform().SetParent(&container->GetTransform(), false);
      view->GetGameObject().SetActive(false);
    }
    tab->SetParent(this->shared_from_this());
    view_controllers_.push_back(tab);
    tab->SetTabBarViewController(std::shared_ptr<ITabBarViewController>(this->shared_from_this(), this));
    tab->SetHasFocus(false);
  }
  // Dismisses what is presented over the bar, then over the shown tab. The
  // shown index only re-selects its button; any other index dismisses the
  // shown tab, moves the selection and presents the new tab with the focus.
  void Show(int32_t index) override {
    const TabBarItemViewControllerPtr& next = ViewControllerAtIndex(index);
    const TabBarItemViewControllerPtr shown = ShownViewController();
    this->DismissPresentedViewController();
    shown->ViewController()->DismissPresentedViewController();
    if (index == shown_index_) {
      Select([&](ITabBarSelector& view) { view.SelectTab(index); });
      return;
    }
    shown->DismissImplementation();
    shown->SetHasFocus(false);
    Select([&](ITabBarSelector& view) {
      view.DeselectTab(shown_index_);
      view.SelectTab(index);
    });
    next->PresentImplementation();
    next->SetHasFocus(true);
    shown_index_ = index;
  }
  // The first presentation: selects and presents the tab at `index` with
  // the focus and makes it the initial one; nothing is dismissed.
  void ShowInitial(int32_t index) override {
    const TabBarItemViewControllerPtr& tab = ViewControllerAtIndex(index);
    Select([&](ITabBarSelector& view) { view.SelectTabInitial(index); });
    tab->PresentImplementation();
    tab->SetHasFocus(true);
    shown_index_ = index;
    initial_index_ = index;
  }
  const std::vector<TabBarItemViewControllerPtr>& GetViewControllers() const override { return view_controllers_; }

  // ---- The bar's own ----
  // Completes at once.
  virtual void TransitionExit(std::function<void()> on_completion_callback) {
    if (on_completion_callback) on_completion_callback();
  }
  // Show(the tab's index) through the overridable Show; a null tab does
  // nothing, one not in the list throws std::out_of_range.
  void ShowTabViewController(const TabBarItemViewControllerPtr& tab) {
    if (!tab) return;
    Show(IndexOf(*tab));
  }
  // Presents the shown tab again, with the focus.
  void Refresh() {
    const TabBarItemViewControllerPtr& tab = ShownViewController();
    tab->PresentImplementation();
    tab->SetHasFocus(true);
  }
  const TabBarItemViewControllerPtr& ViewControllerAtIndex(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= view_controllers_.size()) {
      throw std::out_of_range("Tab index " + std::to_string(index) + " outside the " +
                              std::to_string(view_controllers_.size()) + " tabs");
    }
    return view_controllers_[static_cast<size_t>(index)];
  }
  const TabBarItemViewControllerPtr& ShownViewController() const { return ViewControllerAtIndex(shown_index_); }
  // Deactivate and activate the shown tab's view object, nothing else.
  void HideViewController() { SetShownViewActive(false); }
  void ShowViewController() { SetShownViewActive(true); }
  // The index of the first tab that is a T (or derives from one), or -1.
  template <typename T>
  int32_t GetViewControllerIndex() const {
    for (size_t i = 0; i < view_controllers_.size(); ++i) {
      if (dynamic_cast<T*>(view_controllers_[i].get())) return static_cast<int32_t>(i);
    }
    return -1;
  }

 protected:
  // Builds the view from its template (throws as the base does); no tabs.
  TabBarViewController(engine::World& world, const std::string& view_template)
      : framework::ViewControllerImplementation<TView>(world, view_template) {}

  // The index of `tab` by identity, or -1.
  int32_t IndexOf(const ITabBarItemViewController& tab) const {
    for (size_t i = 0; i < view_controllers_.size(); ++i) {
      if (view_controllers_[i].get() == &tab) return static_cast<int32_t>(i);
    }
    return -1;
  }

 private:
  // A copy, so a tab's hook that reaches the bar cannot invalidate the loop.
  std::vector<TabBarItemViewControllerPtr> Tabs() const { return view_controllers_; }
  // Calls the view's selection when the view still exists.
  template <typename Call>
  void Select(Call call) const {
    if (ITabBarSelector* selector = this->TView()) call(*selector);
  }
  void SetShownViewActive(bool active) {
    if (framework::View* view = ShownViewController()->View()) view->GetGameObject().SetActive(active);
  }

  // Frame-loop state.
  std::vector<TabBarItemViewControllerPtr> view_controllers_;
  int32_t shown_index_ = 0;
  int32_t initial_index_ = 0;
};

}  // namespace main_hub
