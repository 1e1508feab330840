#pragma once

// The tab side of a tabbed screen. ITabBarItemViewController is what a tab
// bar (tab_bar_view_controller.h) asks of each of its tabs; the tab bar sets
// the tab's owner, its focus (true while it is the shown tab) and its parent
// link, which makes the tab count as presented and lets its own
// DismissViewController() reach the bar. TabBarItemViewController<TView> is
// the base of every tab controller: Present and Dismiss stay the tab's own,
// TransitionExit completes at once unless a tab replaces it. ITabBarItem is
// a tab's label. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/world.h"
#include "ui/framework/view_controller.h"
#include "ui/framework/view_controller_implementation.h"

namespace main_hub {

class ITabBarViewController;

class ITabBarItemViewController : public virtual framework::IViewController {
 public:
  // The owning tab bar, or null before it is added (or once the bar is gone).
  virtual std::shared_ptr<ITabBarViewController> TabBarViewController() const = 0;
  virtual void SetTabBarViewController(std::weak_ptr<ITabBarViewController> tab_bar) = 0;
  virtual bool HasFocus() const = 0;
  virtual void SetHasFocus(bool has_focus) = 0;
  // True while a screen is presented over the tab.
  virtual bool Presenting() const = 0;
  // The tab itself as a screen controller.
  virtual std::shared_ptr<framework::ViewController> ViewController() = 0;
  // Plays the tab's leaving transition, then calls `on_complete_callback`.
  virtual void TransitionExit(std::function<void()> on_complete_callback) = 0;
  // Sets the tab's parent link alone (see framework::ViewController).
  virtual void SetParent(const std::shared_ptr<framework::ViewController>& parent) = 0;
};

class ITabBarItem {
 public:
  virtual ~ITabBarItem() = default;
  // The tab's label text (a localization key for the hub's tabs).
  virtual std::string GetName() = 0;
};

template <typename TView>
class TabBarItemViewController : public framework::ViewControllerImplementation<TView>,
                                 public virtual ITabBarItemViewController {
 public:
  std::shared_ptr<ITabBarViewController> TabBarViewController() const override { return tab_bar_.lock(); }
  void SetTabBarViewController(std::weak_ptr<ITabBarViewController> tab_bar) override { tab_bar_ = std::move(tab_bar); }
  bool HasFocus() const override { return has_focus_; }
  void SetHasFocus(bool has_focus) override { has_focus_ = has_focus; }
  bool Presenting() const override { return framework::ViewController::Presenting(); }
  std::shared_ptr<framework::ViewController> ViewController() override { return this->shared_from_this(); }
  // Completes at once; a tab with a leaving transition replaces it.
  void TransitionExit(std::function<void()> on_complete_callback) override {
    if (on_complete_callback) on_complete_callback();
  }
  void SetParent(const std::shared_ptr<framework::ViewController>& parent) override {
    this->SetParentViewController(parent);
  }

 protected:
  // Builds the view from its template (throws as the base does).
  TabBarItemViewController(engine::World& world, const std::string& view_template)
      : framework::ViewControllerImplementation<TView>(world, view_template) {}

 private:
  // Frame-loop state.
  std::weak_ptr<ITabBarViewController> tab_bar_;
  bool has_focus_ = false;
};

}  // namespace main_hub
