/*
 * Passes tab calls on to the tab bar and announces each selection to subscribers. The bar is
 * looked up on every call, and without one the calls that return something give null.
 */
#include "ui/screens/main_hub/main_hub_view.h"

#include <utility>

#include "platform/ui/rect_transform.h"

namespace main_hub {

void MainHubView::SelectTab(int32_t index) {
  if (MainHubTabBarView* bar = mainTabBar.Get()) bar->SelectTab(index);
  // Raised after the bar has started its change, and also when there is no bar; an index the bar
  // rejects throws first, so no event goes out.
  TabIndexChanged.Raise(index);
}

void MainHubView::DeselectTab(int32_t index) {
  if (MainHubTabBarView* bar = mainTabBar.Get()) bar->DeselectTab(index);
}

engine::GameObject* MainHubView::AddTab(metagame::IMetagameLocalization& texts, std::optional<engine::Sprite> icon,
                                        std::string_view name, std::function<void()> callback) {
  MainHubTabBarView* bar = mainTabBar.Get();
  return bar ? bar->AddTab(texts, std::move(icon), name, std::move(callback)) : nullptr;
}

MainHubTabBarItemView* MainHubView::GetItemViewAtIndex(int32_t index) const {
  MainHubTabBarView* bar = mainTabBar.Get();
  return bar ? bar->GetItemViewAtIndex(index) : nullptr;
}

void MainHubView::DisplayHub(bool visible) {
  MainHubTabBarView* bar = mainTabBar.Get();
  if (!bar) return;
  // Switches the bar's parent, so whatever else sits under that parent is hidden with the bar.
  if (engine::Transform* parent = bar->GetTransform().Parent()) parent->GetGameObject().SetActive(visible);
}

void MainHubView::SetDownloadingViewTransform(assets::ILoaderView& loaderView, engine::Transform& parent) {
  loaderView.GetTransform().SetParent(&parent, false);
  if (ui::RectTransform* rect = ui::RectTransform::Of(loaderView.GetGameObject())) {
    // Anchors on the parent's opposite corners with zero offsets make the widget follow the
    // parent's size.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
  }
}

}  // namespace main_hub
