/*
 * Builds the buttons and turns a tab index into a selection and a set of widths. Buttons are held
 * weakly in the order they were added, and a destroyed one keeps its slot, so later indices do not
 * shift. Every index passes through At, which throws before anything is changed.
 */
#include "ui/screens/main_hub/main_hub_tab_bar_view.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/world.h"

namespace main_hub {

engine::GameObject* MainHubTabBarView::AddTab(metagame::IMetagameLocalization& texts,
                                              std::optional<engine::Sprite> icon_sprite, std::string_view name,
                                              std::function<void()> callback) {
  engine::World& world = GetWorld();
  if (!world.HasTemplate(tabTemplate)) throw std::invalid_argument("Unknown tab button template: " + tabTemplate);
  // Without a panel the button goes under the bar's own object.
  engine::GameObject* parent = rootPanel.Get() ? &rootPanel.Get()->GetGameObject() : &GetGameObject();
  engine::GameObject* button = world.Instantiate(tabTemplate, parent);
  MainHubTabBarItemView* view = button ? button->GetComponent<MainHubTabBarItemView>() : nullptr;
  if (!view) {
    // The button was already built under its parent, so it is removed before the throw; nothing
    // has been appended yet and TabCount stays the same.
    world.Destroy(button);
    throw std::invalid_argument("Tab button template without its view: " + tabTemplate);
  }
  _tabViews.emplace_back(view);
  view->Setup(texts, std::move(icon_sprite), name, std::move(callback));
  return button;
}

// Does not deselect the previous button; the caller pairs this with DeselectTab.
void MainHubTabBarView::SelectTab(int32_t index) {
  if (MainHubTabBarItemView* selected = At(index).Get()) selected->Select();
  const float unit = GetTabSize();
  for (size_t i = 0; i < _tabViews.size(); ++i) {
    if (MainHubTabBarItemView* tab = _tabViews[i].Get()) {
      tab->AnimateWidth(static_cast<int32_t>(i) == index ? kSelectedWidthUnits * unit : unit);
    }
  }
}

void MainHubTabBarView::DeselectTab(int32_t index) {
  if (MainHubTabBarItemView* tab = At(index).Get()) tab->Deselect();
}

void MainHubTabBarView::DisplayHub(bool visible) {
  if (ui::RectTransform* panel = rootPanel.Get()) panel->GetGameObject().SetActive(visible);
}

MainHubTabBarItemView* MainHubTabBarView::GetItemViewAtIndex(int32_t index) const { return At(index).Get(); }

float MainHubTabBarView::GetTabSize() const {
  const ui::RectTransform* panel = rootPanel.Get();
  if (!panel || _tabViews.empty()) return 0.0f;
  // One button takes 1.75 units and the other n - 1 take one each. Four buttons on 1000 give 1000
  // / 4.75 = 210.53, and 368.42 for the selected one.
  return panel->GetRect().width / (static_cast<float>(_tabViews.size()) + (kSelectedWidthUnits - 1.0f));
}

// The reference points into _tabViews and may dangle once AddTab grows it, so callers resolve it
// at once.
const engine::Weak<MainHubTabBarItemView>& MainHubTabBarView::At(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= _tabViews.size()) {
    throw std::out_of_range("Tab button index " + std::to_string(index) + " outside the " +
                            std::to_string(_tabViews.size()) + " buttons");
  }
  return _tabViews[static_cast<size_t>(index)];
}

}  // namespace main_hub
