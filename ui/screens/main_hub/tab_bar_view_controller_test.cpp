// The tab framework over recording tabs: adding places each tab's view in
// the bar's container, inactive and linked; the first presentation, tab
// switches and re-selection in their order; the back key's three roads; the
// application events reaching hidden tabs; off-list indexes refused before
// anything changes; the look-up by type; the bar's dismissal and
// destruction. Then the modal base's banner silence and the null currency
// animator.

#include "ui/screens/main_hub/tab_bar_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/world.h"
#include "testing/main_hub/recording_banner_handler.h"
#include "testing/main_hub/recording_tabs.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/main_hub/main_hub_modal_view_controller.h"

namespace main_hub {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_main_hub::OtherRecordingTab;
using testing_main_hub::RecordingTab;
using testing_main_hub::RecordingTabBar;
using testing_main_hub::RecordingTabView;

// A popup presented over the bar or over a tab.
class Popup final : public framework::EmptyViewController<RecordingTabView> {
 public:
  // Logs under the given name into the log it shares with the bar and the tabs, so one expected
  // list can check the order of calls across all of them.
  Popup(engine::World& world, std::string name, testing_main_hub::TabLog log)
      : framework::EmptyViewController<RecordingTabView>(world, testing_main_hub::kRecordingTabViewBuilder),
        name_(std::move(name)),
        log_(std::move(log)) {}
  // Records the call and does nothing else; that the popup stops being presented is checked
  // through Presenting().
  void Dismiss() override { log_->push_back(name_ + ".Dismiss"); }
  void Back() override { log_->push_back(name_ + ".Back"); }

 private:
  const std::string name_;
  const testing_main_hub::TabLog log_;
};

// A bar with three tabs: Social at index 0, Shop at 1 and Home at 2. The bar, the tabs and the
// popups write to one log, and the indexes expected in the tests follow from the order of the
// names in the constructor.
class TabBarTest : public ::testing::Test {
 protected:
  TabBarTest() {
    // Registered before the bar and the tabs are made, because their views are built from these
    // templates.
    testing_main_hub::RegisterRecordingTabTemplates(world);
    bar = std::make_shared<RecordingTabBar>(world, log);
    for (const char* name : {"Social", "Shop", "Home"}) {
      tabs.push_back(std::make_shared<RecordingTab>(world, name, log));
      bar->AddTab(tabs.back());
    }
    // Drops what building and adding logged, so each test starts with an empty log.
    Take();
  }

  // Returns the entries and empties the log in one step, so the next call sees just what happened
  // in between. A bare call discards entries a test does not care about.
  std::vector<std::string> Take() { return std::exchange(*log, {}); }
  std::vector<bool> Focus() const {
    std::vector<bool> focus;
    for (const auto& tab : tabs) focus.push_back(tab->HasFocus());
    return focus;
  }
  // Reads the flag of the tab's own view object. It dereferences the view, so it cannot be used
  // once the bar is destroyed.
  std::vector<bool> Active() const {
    std::vector<bool> active;
    for (const auto& tab : tabs) active.push_back(tab->TView()->GetGameObject().ActiveSelf());
    return active;
  }
  std::shared_ptr<Popup> MakePopup(const std::string& name) { return std::make_shared<Popup>(world, name, log); }

  // Declared first, so it is built before and destroyed after the log, the bar and the tabs, which
  // are members below it.
  engine::World world;
  testing_main_hub::TabLog log = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<RecordingTabBar> bar;
  std::vector<std::shared_ptr<RecordingTab>> tabs;
};

TEST_F(TabBarTest, AddedTabsLiveInactiveInTheContainerLinkedToTheBarWithoutFocus) {
  for (const auto& tab : tabs) {
    EXPECT_EQ(tab->TView()->GetGameObject().Parent(), bar->TView()->GetTabObject());
    // The cast matters: the tab's pointer aims at the ITabBarViewController part of the bar, whose
    // address can differ from that of the bar object.
    EXPECT_EQ(tab->TabBarViewController().get(), static_cast<ITabBarViewController*>(bar.get()));
    EXPECT_TRUE(tab->Presented()) << "the parent link makes a tab count as presented";
    EXPECT_NE(tab->TabItemView(), nullptr);
  }
  EXPECT_THAT(Active(), ElementsAre(false, false, false));
  EXPECT_THAT(Focus(), ElementsAre(false, false, false));
  EXPECT_EQ(bar->GetViewControllers().size(), 3u);

  // Goes through the parent link set by AddViewController, and afterwards the tab no longer counts
  // as presented.
  tabs[0]->DismissViewController();
  EXPECT_THAT(Take(), ElementsAre("Social.Dismiss")) << "a tab's own dismissal reaches the bar";
  EXPECT_FALSE(tabs[0]->Presented());
}

TEST_F(TabBarTest, ShowMovesTheFocusInItsOrderAndTheShownIndexOnlyReselects) {
  // The shown index is 0 before this call, yet no Dismiss and no DeselectTab(0) appear: the first
  // presentation has nothing to leave.
  bar->ShowInitial(2);
  EXPECT_THAT(Take(), ElementsAre("SelectTabInitial(2)", "Home.Present"));
  EXPECT_THAT(Focus(), ElementsAre(false, false, true));
  EXPECT_THAT(Active(), ElementsAre(false, false, true));
  EXPECT_EQ(bar->ShownIndex(), 2);
  EXPECT_EQ(bar->InitialIndex(), 2);

  // Show(0) from 2 deselects 2, which works because the bar stores the new index last. The old tab
  // is dismissed before the buttons change and the new one is presented after.
  bar->Show(0);
  EXPECT_THAT(Take(), ElementsAre("Home.Dismiss", "DeselectTab(2)", "SelectTab(0)", "Social.Present"));
  EXPECT_THAT(Focus(), ElementsAre(true, false, false));
  EXPECT_THAT(Active(), ElementsAre(true, false, false));
  EXPECT_EQ(bar->ShownIndex(), 0);
  EXPECT_EQ(bar->InitialIndex(), 2) << "only ShowInitial moves the initial tab";

  // One popup over the bar and one over the shown tab, so that the next Show proves it closes
  // both, the bar's first.
  bar->PresentViewController(MakePopup("BarPopup"));
  tabs[0]->PresentViewController(MakePopup("TabPopup"));
  Take();
  bar->Show(0);
  EXPECT_THAT(Take(), ElementsAre("BarPopup.Dismiss", "TabPopup.Dismiss", "SelectTab(0)"));
  EXPECT_FALSE(bar->Presenting());
  EXPECT_FALSE(tabs[0]->Presenting());
  EXPECT_THAT(Focus(), ElementsAre(true, false, false));

  // Found by identity at index 1, so this equals Show(1) and leaves the same kind of trace.
  bar->ShowTabViewController(tabs[1]);
  EXPECT_THAT(Take(), ElementsAre("Social.Dismiss", "DeselectTab(0)", "SelectTab(1)", "Shop.Present"));
  // Adds nothing to the log, which is why the list below holds just the entry of Refresh. Refresh
  // in turn neither dismisses the tab nor touches its button.
  bar->ShowTabViewController(nullptr);
  bar->Refresh();
  EXPECT_THAT(Take(), ElementsAre("Shop.Present"));
  EXPECT_EQ(bar->ShownViewController(), tabs[1]);
}

TEST_F(TabBarTest, TheBackKeyGoesToAPopupOverTheBarThenToTheInitialTabThenToTheTab) {
  // Initial tab 2 and shown tab 1 differ on purpose: the second back press then has somewhere to
  // return to, and the third finds both equal and reaches the tab itself.
  bar->ShowInitial(2);
  bar->Show(1);
  auto popup = MakePopup("BarPopup");
  bar->PresentViewController(popup);
  Take();

  bar->OnApplicationBackKeyPressed();
  EXPECT_THAT(Take(), ElementsAre("BarPopup.Back")) << "only the popup hears it";
  EXPECT_EQ(bar->ShownIndex(), 1);

  // The popup's Back only logs, so it is still up and must be dismissed by hand before the next
  // road can be tested.
  bar->DismissViewController(popup);
  Take();
  bar->OnApplicationBackKeyPressed();
  EXPECT_THAT(Take(), ElementsAre("Shop.Dismiss", "DeselectTab(1)", "SelectTab(2)", "Home.Present"));

  bar->OnApplicationBackKeyPressed();
  EXPECT_THAT(Take(), ElementsAre("Home.Back"));
}

TEST_F(TabBarTest, ApplicationEventsReachEveryTabShownOrNot) {
  bar->ShowInitial(1);
  Take();
  // Enters through the framework's forwarders instead of the bar's own overrides, so the way from
  // the base to the tabs is covered too.
  bar->OnApplicationPauseInternal(true);
  bar->OnApplicationFocusInternal(false);
  EXPECT_THAT(Take(), ElementsAre("Social.Pause(true)", "Shop.Pause(true)", "Home.Pause(true)", "Social.Focus(false)",
                                  "Shop.Focus(false)", "Home.Focus(false)"));
}

TEST_F(TabBarTest, AnIndexOffTheListThrowsBeforeAnythingChanges) {
  bar->ShowInitial(1);
  bar->PresentViewController(MakePopup("BarPopup"));
  Take();
  // A valid tab that was never added: IndexOf gives -1 for it, and Show refuses that index like
  // any other outside the list.
  auto stranger = std::make_shared<RecordingTab>(world, "Stranger", log);
  EXPECT_THROW(bar->Show(3), std::out_of_range);
  EXPECT_THROW(bar->Show(-1), std::out_of_range);
  EXPECT_THROW(bar->ShowInitial(7), std::out_of_range);
  EXPECT_THROW(bar->ShowTabViewController(stranger), std::out_of_range);
  EXPECT_THROW(bar->ViewControllerAtIndex(3), std::out_of_range);
  // The popup put up above is the witness: Show would dismiss it first, so an empty log and a bar
  // still presenting prove that the index is checked earlier.
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_TRUE(bar->Presenting()) << "nothing was dismissed";
  EXPECT_EQ(bar->ShownIndex(), 1);
  EXPECT_THAT(Focus(), ElementsAre(false, true, false));

  // With no tabs even the default shown index 0 lies outside the list.
  auto empty = std::make_shared<RecordingTabBar>(world, log);
  EXPECT_THROW(empty->ShowInitial(0), std::out_of_range);
  EXPECT_THROW(empty->ShownViewController(), std::out_of_range);
}

TEST_F(TabBarTest, TheLookUpByTypeFindsTheFirstTabOfItOrMinusOne) {
  EXPECT_EQ(bar->GetViewControllerIndex<OtherRecordingTab>(), -1);
  EXPECT_EQ(bar->GetViewControllerIndex<RecordingTab>(), 0);
  // Appended after the three tabs of the fixture, these take indexes 3 and 4, and the look-up
  // below must stop at 3.
  bar->AddTab(std::make_shared<OtherRecordingTab>(world, "Events", log));
  bar->AddTab(std::make_shared<OtherRecordingTab>(world, "More", log));
  EXPECT_EQ(bar->GetViewControllerIndex<OtherRecordingTab>(), 3);
  // An interface works as the type too: the tab at index 0 implements it and is the first match.
  EXPECT_EQ(bar->GetViewControllerIndex<IMainHubTabBarItemViewController>(), 0);
}

TEST_F(TabBarTest, DismissingTheBarDismissesEveryTabAndKeepsTheFocusDestroyingDestroysThemAll) {
  bar->PresentImplementation();
  bar->ShowInitial(2);
  bar->Show(1);
  Take();
  bar->DismissImplementation();
  // The hidden Social and Home are dismissed along with Shop, in list order and not with the shown
  // tab first.
  EXPECT_THAT(Take(), ElementsAre("Social.Dismiss", "Shop.Dismiss", "Home.Dismiss"));
  EXPECT_EQ(bar->ShownIndex(), 1);
  EXPECT_THAT(Focus(), ElementsAre(false, true, false));

  bar->Destroy();
  // The views are checked after one frame has run, so the test does not promise that they are gone
  // right after Destroy.
  world.RunFrame(1.0f / 60.0f);
  for (const auto& tab : tabs) EXPECT_EQ(tab->TView(), nullptr);
  EXPECT_EQ(bar->TView(), nullptr);
}

TEST_F(TabBarTest, HidingTheShownTabOnlyDeactivatesItsView) {
  bar->ShowInitial(0);
  Take();
  bar->HideViewController();
  EXPECT_THAT(Active(), ElementsAre(false, false, false));
  bar->ShowViewController();
  EXPECT_THAT(Active(), ElementsAre(true, false, false));
  // The empty log shows that hiding and showing go around the tab's Present and Dismiss.
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TabBarTest, TransitionsOfTheBarAndOfATabCompleteAtOnce) {
  int completed = 0;
  bar->TransitionExit([&] { ++completed; });
  tabs[0]->TransitionExit([&] { ++completed; });
  EXPECT_EQ(completed, 2);
}

// The smallest concrete modal screen. It takes the handler by reference, so the test declares the
// handler before the modals and it outlives them.
class Modal final : public MainHubModalViewController<RecordingTabView> {
 public:
  Modal(engine::World& world, INotificationBannerHandler& handler)
      : MainHubModalViewController<RecordingTabView>(world, testing_main_hub::kRecordingTabViewBuilder, handler) {}
};

TEST(MainHubModal, BannerTapsAreSilencedWhilePresentedWithOneLevelOfMemory) {
  engine::World world;
  testing_main_hub::RegisterRecordingTabTemplates(world);
  testing_main_hub::RecordingNotificationBannerHandler handler;
  auto first = std::make_shared<Modal>(world, handler);
  auto second = std::make_shared<Modal>(world, handler);

  first->PresentImplementation();
  const auto silenced = handler.Current();
  EXPECT_NE(silenced, handler.Original());
  EXPECT_NE(dynamic_cast<NullNotificationClickBehaviour*>(silenced.get()), nullptr);
  first->DismissImplementation();
  EXPECT_EQ(handler.Current(), handler.Original()) << "one modal screen restores what was in force";

  // Traced: the first Set remembers the original, the second Set remembers the first silence in
  // its place, and so both Restores bring back that silence. The original is out of reach by then.
  first->PresentImplementation();
  const auto first_silence = handler.Current();
  second->PresentImplementation();
  second->DismissImplementation();
  first->DismissImplementation();
  EXPECT_EQ(handler.Current(), first_silence) << "two nested ones leave the first one's silence";
  EXPECT_THAT(handler.calls, ElementsAre("Set", "Restore", "Set", "Set", "Restore", "Restore"));
}

// Code that continues from the completion would wait forever with this animator, so nothing
// essential may hang on it.
TEST(NullCurrencyAnimator, NeverCallsTheCompletion) {
  NullCurrencyAnimator animator;
  bool called = false;
  animator.RunCoinsAnimation(100, 20, {}, [&] { called = true; });
  animator.RunGemsAnimation(5, 3, {}, [&] { called = true; });
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace main_hub
