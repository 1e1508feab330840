/*
 * Builds the view templates of the recording tabs and runs a real MainHubTabBarView beneath them.
 * The controllers hand the template names to their base in their constructors, so
 * RegisterRecordingTabTemplates comes before either is created. A tap on a button goes to Show on
 * the tab bar controller, while a selection made on its view is logged first and then forwarded to
 * the hub's bar.
 */
#include "testing/main_hub/recording_tabs.h"

#include <utility>

#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "ui/screens/main_hub/view_templates.h"

namespace testing_main_hub {

void RegisterRecordingTabTemplates(engine::World& world) {
  main_hub::RegisterViewBuilders(world);
  world.RegisterTemplate(kRecordingTabViewBuilder,
                         [](engine::GameObject& root) { root.AddComponent<RecordingTabView>(); });
  world.RegisterTemplate(kRecordingTabBarViewBuilder, [](engine::GameObject& root) {
    // A canvas of its own, so taps reach its buttons.
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::Canvas>();
    root.AddComponent<ui::GraphicRaycaster>();
    auto* view = root.AddComponent<RecordingTabBarView>();
    view->tabs = ui::CreateUiObject(root.GetWorld(), "Tabs", &root);
    engine::GameObject* bar = ui::CreateUiObject(root.GetWorld(), "TabBar", &root);
    main_hub::BuildMainHubTabBarView(*bar);
    // Looked up only once the hub's builder has filled the bar object; an empty tabBar would leave
    // selections logged but not forwarded.
    view->tabBar = bar->GetComponent<main_hub::MainHubTabBarView>();
  });
}

RecordingTab::RecordingTab(engine::World& world, std::string name, TabLog log)
    : main_hub::TabBarItemViewController<RecordingTabView>(world, kRecordingTabViewBuilder),
      name_(std::move(name)),
      log_(std::move(log)) {
  // Reads name_, since name has been moved from by now; a tab named Home gets a view object named
  // HomeView.
  if (RecordingTabView* view = TView()) view->GetGameObject().SetName(name_ + "View");
}

void RecordingTab::SetupTabItemView(main_hub::MainHubTabBarItemView* tab_item_view) {
  tab_item_view_ = tab_item_view;
  Note("SetupTabItemView");
}

void RecordingTabBarView::SelectTab(int32_t index) {
  if (log) log->push_back("SelectTab(" + std::to_string(index) + ")");
  if (main_hub::MainHubTabBarView* bar = tabBar.Get()) bar->SelectTab(index);
}

void RecordingTabBarView::SelectTabInitial(int32_t index) {
  if (log) log->push_back("SelectTabInitial(" + std::to_string(index) + ")");
  if (main_hub::MainHubTabBarView* bar = tabBar.Get()) bar->SelectTab(index);
}

void RecordingTabBarView::DeselectTab(int32_t index) {
  if (log) log->push_back("DeselectTab(" + std::to_string(index) + ")");
  if (main_hub::MainHubTabBarView* bar = tabBar.Get()) bar->DeselectTab(index);
}

RecordingTabBar::RecordingTabBar(engine::World& world, TabLog log)
    : main_hub::TabBarViewController<RecordingTabBarView>(world, kRecordingTabBarViewBuilder), log_(std::move(log)) {
  if (RecordingTabBarView* view = TView()) view->log = log_;
}

}  // namespace testing_main_hub

namespace testing_main_hub {

void RecordingTabBar::AddTab(const std::shared_ptr<main_hub::IMainHubTabBarItemViewController>& tab) {
  // Taken before the tab is added, so it is the new tab's own position: with two tabs present the
  // third gets 2, for its tap and its item view alike.
  const auto index = static_cast<int32_t>(GetViewControllers().size());
  AddViewController(tab);
  main_hub::MainHubTabBarView* bar = TView() ? TView()->tabBar.Get() : nullptr;
  if (!bar) return;
  // Weak, so the button's callback does not keep the controller alive. shared_from_this needs the
  // bar to be owned by a shared_ptr before tabs are added.
  const std::weak_ptr<framework::ViewController> self = shared_from_this();
  bar->AddTab(texts_, tab->GetIcon(), tab->GetName(), [self, index] {
    if (auto live = std::dynamic_pointer_cast<RecordingTabBar>(self.lock())) live->Show(index);
  });
  tab->SetupTabItemView(bar->GetItemViewAtIndex(index));
}

}  // namespace testing_main_hub
