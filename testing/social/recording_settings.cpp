/*
 * Gives the settings tab a hub and a screen factory that leave a trace a test can check. The hub
 * writes a log line and then really presents or dismisses through its tab bar base. The factory
 * builds each screen, keeps a shared pointer to it in a list of its kind and returns the same
 * object, so a test can drive exactly what the tab received.
 */
#include "testing/social/recording_settings.h"

#include <utility>

#include "testing/main_hub/recording_tabs.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/view_templates.h"

namespace testing_social {

namespace {

// The tab area must be set here, since GetTabObject hands it out as the place for the tab's
// content.
void BuildHub(engine::GameObject& root) {
  auto* view = root.AddComponent<RecordingSettingsHubView>();
  view->tabArea = shared::UiChild(root, "SettingsHubTabs", {0.0f, 0.0f}, {1125.0f, 2000.0f});
}

}  // namespace

// Must run before a hub is constructed, because the hub's constructor names the builder registered
// here.
void RegisterRecordingSettingsTemplates(engine::World& world) {
  world.RegisterTemplate(kRecordingSettingsHubBuilder, &BuildHub);
  testing_main_hub::RegisterRecordingTabTemplates(world);
}

RecordingSettingsHub::RecordingSettingsHub(engine::World& world, Log log)
    : TabBarViewController(world, kRecordingSettingsHubBuilder), log_(std::move(log)) {}

void RecordingSettingsHub::PresentOverHub(framework::ViewControllerPtr screen) {
  // The class name is read before the move below empties the pointer; a null screen is not
  // allowed, as it is dereferenced here.
  log_->push_back("Present " + framework::ClassNameOf(*screen));
  PresentViewController(std::move(screen));
}

void RecordingSettingsHub::DismissPresentedOverHub() {
  // Logged whether or not a screen is currently presented.
  log_->push_back("DismissPresented");
  DismissPresentedViewController();
}

RecordingSettingsScreens::RecordingSettingsScreens(testing_screens::ScreenBench& bench, Log log)
    : bench_(bench), log_(std::move(log)) {}

std::shared_ptr<social::AccountSyncPopupViewController>
RecordingSettingsScreens::CreateAccountSyncPopupViewController() {
  auto popup = std::make_shared<social::AccountSyncPopupViewController>(
      bench_.World(), bench_.Builder(social::kAccountSyncPopupViewTemplate));
  accountPopups.push_back(popup);
  return popup;
}

std::shared_ptr<framework::IGenericPopupViewController> RecordingSettingsScreens::CreateGenericPopupViewController() {
  auto popup = bench_.Screens().CreateGenericPopupViewController();
  genericPopups.push_back(popup);
  return popup;
}

std::shared_ptr<social::SettingsContextMenuViewController>
RecordingSettingsScreens::CreateSettingsContextMenuViewController(
    const std::string& title, const std::vector<std::string>& options, int32_t currentIndex,
    social::SettingsContextMenuViewController::ClosedAction closed) {
  auto menu = std::make_shared<social::SettingsContextMenuViewController>(
      bench_.World(), bench_.Builder(social::kSettingsContextMenuTemplate), title, options, currentIndex,
      std::move(closed));
  // Menus accumulate, so after two openings menus[0] is the first menu and menus.back() the
  // latest.
  menus.push_back(menu);
  return menu;
}

std::shared_ptr<social::RedeemCodeViewController> RecordingSettingsScreens::CreateRedeemCodeViewController() {
  // The popup comes from the test's maker and is not kept in a list here.
  return redeem ? redeem() : nullptr;
}

std::shared_ptr<main_hub::IBagOpenViewController> RecordingSettingsScreens::CreateBagOpenViewController() {
  // The screen shares the factory's log, so its entries can interleave with those of a hub given
  // the same log.
  auto screen = std::make_shared<RecordingBagOpenScreen>(bench_.World(), log_);
  bagScreens.push_back(screen);
  return screen;
}

}  // namespace testing_social
