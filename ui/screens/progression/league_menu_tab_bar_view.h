#pragma once

// The league hub's tab buttons. LeagueMenuTabBarItemView is one button: a
// highlighted look (76 high, white image, blue label) and a plain one (64
// high, image (0, 0, 0, 0.4), white label), moved between in 0.2 s or at
// once; only the height changes, and a running change is killed before the
// next one and when the button goes. A disabled button ignores presses and
// shows its disabled marker. LeagueMenuTabBarView creates the buttons from
// its template under its panel; a button's index is its place in the list,
// which is also its tab's index in the hub. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/widgets/tab_button_look.h"
#include "ui/screens/main_hub/tab_bar_item_view.h"

namespace progression {

class LeagueMenuTabBarItemView : public main_hub::TabBarItemView {
 public:
  static constexpr float kHighlightedHeight = framework::widgets::TabButtonLook::kHighlightedHeight;
  static constexpr float kUnhighlightedHeight = framework::widgets::TabButtonLook::kUnhighlightedHeight;
  static constexpr engine::Color kHighlightedLabelColor = framework::widgets::TabButtonLook::kHighlightedLabelColor;
  static constexpr engine::Color kUnhighlightedImageColor =
      framework::widgets::TabButtonLook::kUnhighlightedBackgroundColor;

  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _rectTransform;
  engine::Weak<ui::Image> _image;
  engine::Weak<engine::GameObject> _disabledButton;
  float _animationTime = framework::widgets::TabButtonLook::kDefaultSeconds;

  // Each highlights or unhighlights (animated only when the selection
  // changes; SelectInitial never animates), then keeps the new state.
  void Select();
  void SelectInitial();
  void Deselect();
  // Highlight when `value`, else unhighlight, animated when the selection
  // changes and `skip_animation` is false; then selected = value.
  void SetActive(bool value, bool skip_animation);
  // Interactable when enabled; the disabled marker shows exactly when not.
  void SetEnable(bool enabled);

  bool IsSelected() const { return _look.IsSelected(); }

 protected:
  void OnDestroy() override { _look.Stop(); }

 private:
  framework::widgets::TabButtonLook::Parts Parts();

  // Frame-loop state.
  framework::widgets::TabButtonLook _look;
};

class LeagueMenuTabBarView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::RectTransform> rootPanel;
  // The builder of a button.
  std::string tabTemplate;

  // A new button under the panel, appended and set up with the label and
  // the press action. Null (nothing added) when the template builds none.
  LeagueMenuTabBarItemView* AddTab(const std::string& label, std::function<void()> action);
  // The button at `index`, or null off the list.
  LeagueMenuTabBarItemView* GetItemViewAtIndex(int32_t index) const;
  int32_t TabCount() const { return static_cast<int32_t>(_tabViews.size()); }
  void SelectTab(int32_t index);
  void SelectTabInitial(int32_t index);
  void DeselectTab(int32_t index);
  void DisableTabs() { SetEnableAll(false); }
  void EnableTabs() { SetEnableAll(true); }

 private:
  void SetEnableAll(bool enabled);

  // Frame-loop state.
  std::vector<engine::Weak<LeagueMenuTabBarItemView>> _tabViews;
};

}  // namespace progression
