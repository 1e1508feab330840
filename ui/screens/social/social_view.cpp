/*
 * Sets the look of the social tab buttons and turns presses on two of them into calls of one
 * tab-change callback. Awake binds the presses and Setup stores the callback, which is read only
 * when a press arrives, so a press before Setup does nothing. A click handler doesn't repaint
 * anything itself: the selected look changes only when the tab container calls back through
 * ITabBarSelector, which ends in Select.
 */
#include "ui/screens/social/social_view.h"

#include <utility>

#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/button_binding.h"

namespace social {

void SocialTabItemView::Setup(const std::string& text) { economy::SetText(_txTitle, text); }

void SocialTabItemView::SetSelected(bool selected) {
  if (ui::Image* button = _imButton.Get()) {
    // The scale is set outright, not multiplied, so selecting a button twice still leaves it at
    // 1.1718.
    button->GetGameObject().GetTransform().SetLocalScale({1.0f, selected ? kSelectedHeightScale : 1.0f, 1.0f});
    button->SetColor(selected ? _colorBgSelected : _colorBg);
  }
  economy::SetColor(_txTitle, selected ? _colorTitleSelected : _colorTitle);
}

void SocialTabItemView::SetActive(bool active) {
  if (ui::CanvasGroup* group = _pnItem.Get()) group->SetAlpha(active ? 1.0f : kInactiveAlpha);
}

void SocialView::Awake() {
  framework::RegularView::Awake();
  if (SocialTabItemView* clubs = _itemClubs.Get())
    shared::BindPress(clubs->_btItem.Get(), this, &SocialView::ClickClubs);
  if (SocialTabItemView* friends = _itemFriends.Get()) {
    shared::BindPress(friends->_btItem.Get(), this, &SocialView::ClickFriends);
  }
}

void SocialView::Setup(std::function<void(int32_t)> tabChange) {
  _tabChange = std::move(tabChange);
  engine::World& world = GetWorld();
  if (SocialTabItemView* clubs = _itemClubs.Get()) clubs->Setup(economy::Localized(world, "social_clubs"));
  if (SocialTabItemView* locked = _itemCreate.Get()) {
    locked->Setup(economy::Localized(world, "events_locked_title"));
    locked->SetActive(false);
  }
  if (SocialTabItemView* friends = _itemFriends.Get()) friends->Setup(economy::Localized(world, "social_friends"));
}

void SocialView::ClickClubs() {
  if (_tabChange) _tabChange(kClubsTab);
}

void SocialView::ClickFriends() {
  if (_tabChange) _tabChange(kFriendsTab);
}

void SocialView::Select(int32_t index, bool selected) {
  SocialTabItemView* item = index == kClubsTab ? _itemClubs.Get() : index == kFriendsTab ? _itemFriends.Get() : nullptr;
  if (item) item->SetSelected(selected);
}

}  // namespace social
