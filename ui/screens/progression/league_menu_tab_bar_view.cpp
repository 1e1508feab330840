#include "ui/screens/progression/league_menu_tab_bar_view.h"

#include <utility>

#include "platform/engine/world.h"
#include "platform/ui/tween_shortcuts.h"

namespace progression {

void LeagueMenuTabBarItemView::Select() {
  Highlight(!_isSelected);
  _isSelected = true;
}

void LeagueMenuTabBarItemView::SelectInitial() {
  Highlight(false);
  _isSelected = true;
}

void LeagueMenuTabBarItemView::Deselect() {
  Unhighlight(_isSelected);
  _isSelected = false;
}

void LeagueMenuTabBarItemView::SetActive(bool value, bool skip_animation) {
  if (value) {
    Highlight(!_isSelected && !skip_animation);
  } else {
    Unhighlight(_isSelected && !skip_animation);
  }
  _isSelected = value;
}

void LeagueMenuTabBarItemView::SetEnable(bool enabled) {
  if (ui::Button* button = buttonClick.Get()) button->SetInteractable(enabled);
  if (engine::GameObject* marker = _disabledButton.Get()) marker->SetActive(!enabled);
}

void LeagueMenuTabBarItemView::Highlight(bool animated) {
  SetOrAnimateTabState(animated, kHighlightedHeight, engine::Color::White(), kHighlightedLabelColor);
}

void LeagueMenuTabBarItemView::Unhighlight(bool animated) {
  SetOrAnimateTabState(animated, kUnhighlightedHeight, kUnhighlightedImageColor, engine::Color::White());
}

void LeagueMenuTabBarItemView::SetOrAnimateTabState(bool animate, float height, engine::Color image_color,
                                                    engine::Color label_color) {
  _sequence.Kill();
  ui::RectTransform* rect = _rectTransform.Get();
  ui::Image* image = _image.Get();
  ui::Text* label = labelName.Get();
  const engine::Vector2 size = rect ? engine::Vector2{rect->SizeDelta().x, height} : engine::Vector2{};
  if (!animate) {
    if (rect) rect->SetSizeDelta(size);
    if (image) image->SetColor(image_color);
    if (label) label->SetColor(label_color);
    return;
  }
  _sequence = ui::NewSequence(GetWorld());
  if (rect) _sequence.Join(ui::TweenSizeDelta(*rect, size, _animationTime));
  if (image) _sequence.Join(ui::TweenColor(*image, image_color, _animationTime));
  if (label) _sequence.Join(ui::TweenColor(*label, label_color, _animationTime));
  _sequence.Play();
}

LeagueMenuTabBarItemView* LeagueMenuTabBarView::AddTab(const std::string& label, std::function<void()> action) {
  engine::GameObject* parent = rootPanel ? &rootPanel->GetGameObject() : &GetGameObject();
  engine::GameObject* root = GetWorld().Instantiate(tabTemplate, parent);
  auto* tab = root ? root->GetComponentInChildren<LeagueMenuTabBarItemView>(true) : nullptr;
  if (!tab) {
    if (root) GetWorld().Destroy(root);
    return nullptr;
  }
  _tabViews.emplace_back(tab);
  tab->Setup(label, std::move(action));
  return tab;
}

LeagueMenuTabBarItemView* LeagueMenuTabBarView::GetItemViewAtIndex(int32_t index) const {
  if (index < 0 || index >= TabCount()) return nullptr;
  return _tabViews[static_cast<size_t>(index)].Get();
}

void LeagueMenuTabBarView::SelectTab(int32_t index) {
  if (LeagueMenuTabBarItemView* tab = GetItemViewAtIndex(index)) tab->Select();
}

void LeagueMenuTabBarView::SelectTabInitial(int32_t index) {
  if (LeagueMenuTabBarItemView* tab = GetItemViewAtIndex(index)) tab->SelectInitial();
}

void LeagueMenuTabBarView::DeselectTab(int32_t index) {
  if (LeagueMenuTabBarItemView* tab = GetItemViewAtIndex(index)) tab->Deselect();
}

void LeagueMenuTabBarView::SetEnableAll(bool enabled) {
  for (const auto& tab : _tabViews) {
    if (LeagueMenuTabBarItemView* view = tab.Get()) view->SetEnable(enabled);
  }
}

}  // namespace progression
