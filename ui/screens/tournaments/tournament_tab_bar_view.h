#pragma once

// The tournament screen's tab bar. TournamentTabBarItemView is one button
// with the hubs' animated tab look (TabButtonLook). TournamentTabBarView
// creates the buttons from its template under its panel; a click deselects
// every other button, selects the clicked one (animated only when it
// changes) and runs the tab's action, also on a second click of the
// selected tab, which then starts no animation. A
// button's index is its place in the order added. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/widgets/tab_button_look.h"
#include "ui/screens/main_hub/tab_bar_item_view.h"

namespace tournaments {

class TournamentTabBarItemView : public main_hub::TabBarItemView {
 public:
  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _rectTransform;
  engine::Weak<ui::Image> _image;
  float _animationTime = framework::widgets::TabButtonLook::kDefaultSeconds;

  // See TabButtonLook.
  void Select() { _look.Select(Parts()); }
  void SelectInitial() { _look.SelectInitial(Parts()); }
  void Deselect() { _look.Deselect(Parts()); }
  void SetActive(bool value, bool skip_animation) { _look.SetActive(Parts(), value, skip_animation); }
  bool IsSelected() const { return _look.IsSelected(); }

 protected:
  void OnDestroy() override { _look.Stop(); }

 private:
  framework::widgets::TabButtonLook::Parts Parts() {
    return {GetWorld(), _rectTransform.Get(), _image.Get(), labelName.Get(), _animationTime};
  }

  // Frame-loop state.
  framework::widgets::TabButtonLook _look;
};

class TournamentTabBarView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::RectTransform> rootPanel;
  // The builder of a button.
  std::string tabTemplate;

  // A new button under the panel, appended and labelled `name`; returns
  // its object. Null (nothing added) when the template builds no button.
  engine::GameObject* AddTab(const std::string& name, std::function<void()> callback);
  // Each does nothing off the list.
  void SelectTab(int32_t index);
  void SelectTabInitial(int32_t index);
  void DeselectTab(int32_t index);
  // The button, or null off the list or once destroyed.
  TournamentTabBarItemView* GetItemViewAtIndex(int32_t index) const;
  int32_t TabCount() const { return static_cast<int32_t>(_tabViews.size()); }

 private:
  void Clicked(int32_t index, const std::function<void()>& callback);

  // Frame-loop state.
  std::vector<engine::Weak<TournamentTabBarItemView>> _tabViews;
};

}  // namespace tournaments
