#pragma once

// The social hub's views: SocialTabItemView is one of its three tab
// buttons (a selected one grows taller, to 1.1718 of its height, and takes
// the selected colours), and SocialView holds the tab area and the buttons
// Clubs, the locked third one (never selected, faded to 0.4, no action) and
// Friends. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"

namespace social {

class SocialTabItemView : public framework::RegularView {
 public:
  static constexpr float kSelectedHeightScale = 1.1718f;
  static constexpr float kInactiveAlpha = 0.4f;

  // ---- Template fields ----
  engine::Weak<ui::CanvasGroup> _pnItem;
  engine::Weak<ui::Text> _txTitle;
  engine::Weak<ui::Image> _imButton;
  engine::Weak<ui::Button> _btItem;
  engine::Color _colorBg;
  engine::Color _colorBgSelected;
  engine::Color _colorTitle;
  engine::Color _colorTitleSelected;

  void Setup(const std::string& text);
  void SetSelected(bool selected);
  void SetActive(bool active);
};

class SocialView : public framework::RegularView, public main_hub::ITabBarSelector {
 public:
  static constexpr int32_t kClubsTab = 0;
  static constexpr int32_t kFriendsTab = 1;

  // ---- Template fields ----
  std::optional<engine::Sprite> _icon;
  engine::Weak<engine::GameObject> _pnTabContent;
  engine::Weak<SocialTabItemView> _itemClubs;
  engine::Weak<SocialTabItemView> _itemCreate;
  engine::Weak<SocialTabItemView> _itemFriends;

  void Setup(std::function<void(int32_t)> tabChange);
  void ClickClubs();
  void ClickFriends();
  const std::optional<engine::Sprite>& Icon() const { return _icon; }

  // ---- ITabBarSelector ----
  void SelectTab(int32_t index) override { Select(index, true); }
  void SelectTabInitial(int32_t index) override { Select(index, true); }
  void DeselectTab(int32_t index) override { Select(index, false); }
  engine::GameObject* GetTabObject() override { return _pnTabContent.Get(); }

 protected:
  void Awake() override;

 private:
  // Only the clubs and friends buttons; other indexes do nothing.
  void Select(int32_t index, bool selected);

  // Frame-loop state.
  std::function<void(int32_t)> _tabChange;
};

}  // namespace social
