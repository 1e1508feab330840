// The shop's page on the screen bench with stand-in sections under the
// recording title bars: where a bar goes, what a second record, an unknown
// removal or update and a replacement do, and the scroll to a section, at
// once or from the top by a tween, and not at all on a page that cannot
// scroll.

#include "ui/screens/shop/shop_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/layout.h"
#include "ui/screens/shop/shop_test_support.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {
namespace {

using ::testing::ElementsAre;
using testing_shop::kRecordingTitleHeight;
using testing_shop::RecordingSectionClockTitle;
using testing_shop::RecordingSectionTitle;
using testing_shop::StandInSection;

// A bare controller over the real page template: the tests reach ShopView through TView and call
// it directly, with no shop controller in between.
class RecordingPage final : public framework::EmptyViewController<ShopView> {
 public:
  explicit RecordingPage(engine::World& world) : EmptyViewController(world, kShopViewBuilder) {}
};

// A stand-in section whose hooks write into a log.
class LoggedSection final : public framework::ViewControllerImplementation<testing_shop::StandInSectionView> {
 public:
  // The log is held by reference, so the sections of one test append to one sequence and the order
  // of calls across them can be compared.
  LoggedSection(engine::World& world, std::string name, std::vector<std::string>& log)
      : ViewControllerImplementation(world, testing_shop::kStandInSectionViewBuilder),
        _name(std::move(name)),
        _log(log) {}
  void Present() override { _log.push_back(_name + ".Present"); }
  void Dismiss() override { _log.push_back(_name + ".Dismiss"); }

 private:
  const std::string _name;
  std::vector<std::string>& _log;
};

class ShopViewTest : public ::testing::Test {
 protected:
  // The page's view is put under the host before the host is switched on, so the page sits in an
  // active hierarchy by the time a test body starts.
  ShopViewTest() {
    page->View()->AddAsSubview(host->View());
    host->View()->GetGameObject().SetActive(true);
  }
  // Each call makes a new controller, even for a name used before, so a test that refers to a
  // section again must keep the returned pointer.
  std::shared_ptr<LoggedSection> Section(const std::string& name) {
    return std::make_shared<LoggedSection>(rig.bench.World(), name, log);
  }
  ShopView& View() { return *page->TView(); }
  // Reads the titles in child order, which is the order of the bars on the page; children without
  // a recording title are passed over. A plain bar's title arrives in capitals, so a section added
  // as "a" is read back as "A".
  std::vector<std::string> BarTitles() {
    std::vector<std::string> titles;
    for (engine::GameObject* bar : View()._layoutComponent->Children()) {
      if (auto* title = bar->GetComponent<RecordingSectionTitle>()) titles.push_back(title->_title->GetText());
    }
    return titles;
  }
  // Rebuilds the layout at once, so the scroll tests can read heights and positions without
  // running a frame first.
  void Layout() { ui::layout_rebuilder::ForceRebuildLayoutImmediate(*ui::RectTransform::Of(*View()._layoutComponent)); }
  // 1 is the top of the page and 0 the bottom.
  float Position() { return View()._scrollRect->VerticalNormalizedPosition(); }

  // Members are initialised in the order they are declared, and the host and the page are both
  // made from the rig, so it has to stay first.
  testing::ShopRig rig;
  std::shared_ptr<testing::ShopRig::Host> host = rig.NewHost();
  std::shared_ptr<RecordingPage> page = std::make_shared<RecordingPage>(rig.bench.World());
  std::vector<std::string> log;
};

TEST_F(ShopViewTest, BarsStackInOrderAndAPositionPutsOneAtThatIndex) {
  for (const char* name : {"a", "b", "c"}) View().AddSection(Section(name), name, "");
  auto first = Section("d");
  // Red is the title's colour and nullopt leaves the subtitle's unset, which is why the record
  // below ends in "+title colour" alone. The last argument is the index: 0 puts the bar before the
  // three already there.
  ShopSectionTitle* bar = View().AddSection(first, "d", "the first", engine::Color::Red(), std::nullopt, 0);
  EXPECT_THAT(BarTitles(), ElementsAre("D", "A", "B", "C"));
  EXPECT_THAT(static_cast<RecordingSectionTitle*>(bar)->calls, ElementsAre("Setup(D|the first)+title colour"));
  EXPECT_EQ(first->View()->GetGameObject().Parent(), &bar->GetGameObject()) << "the section hangs under its bar";
  EXPECT_TRUE(View().ContainsSection(first));
  EXPECT_EQ(View().SectionTitle(first), bar);
}

TEST_F(ShopViewTest, AClockSectionGetsTheCountdownBar) {
  auto timed = Section("offers");
  ShopSectionClockTitle* bar = View().AddSectionWithClock(timed, "offers", "ends soon");
  // An ASSERT, because the static_cast further down is only valid if the bar really is the
  // recording clock kind.
  ASSERT_NE(dynamic_cast<RecordingSectionClockTitle*>(bar), nullptr);
  // The update goes through the clock setup again on the same bar. Unlike a plain bar's title,
  // this one reaches the setup without capitals.
  View().UpdateSection(timed, "offers", "ends now", std::nullopt, engine::Color::White());
  EXPECT_THAT(static_cast<RecordingSectionClockTitle*>(bar)->calls,
              ElementsAre("ClockSetup(offers|ends soon)", "ClockSetup(offers|ends now)+subtitle colour"));
}

TEST_F(ShopViewTest, AControllerOnThePageTwiceIsAProgrammingErrorThatChangesNothing) {
  auto section = Section("a");
  View().AddSection(section, "a", "");
  // The throw has to come before a second bar is made, as the single "A" below shows.
  EXPECT_THROW(View().AddSection(section, "a", ""), std::logic_error);
  EXPECT_THAT(BarTitles(), ElementsAre("A"));
}

TEST_F(ShopViewTest, UnknownOrNoControllersAreNotRemovedOrUpdated) {
  auto on = Section("on");
  View().AddSection(on, "on", "");
  View().RemoveSection(Section("off"));
  View().RemoveSection(nullptr);
  EXPECT_EQ(View().UpdateSection(Section("off"), "x", "y"), nullptr);
  EXPECT_THAT(BarTitles(), ElementsAre("ON"));
  // Neither the unknown section nor the one still on the page was dismissed.
  EXPECT_THAT(log, ::testing::IsEmpty());
}

TEST_F(ShopViewTest, RemovingDismissesTheSectionAndDestroysItsBarAndView) {
  auto gone = Section("gone");
  View().AddSection(gone, "gone", "");
  View().AddSection(Section("kept"), "kept", "");
  View().RemoveSection(gone);
  // The frame lets a destruction that waits for the frame's end take effect before the checks.
  rig.bench.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("gone.Dismiss"));
  EXPECT_FALSE(View().ContainsSection(gone));
  // The test still owns the controller, so what is checked is that it has let go of its destroyed
  // view.
  EXPECT_EQ(gone->View(), nullptr);
  EXPECT_THAT(BarTitles(), ElementsAre("KEPT"));
}

TEST_F(ShopViewTest, AReplacementTakesTheSameBarAndIsPresented) {
  auto old = Section("old");
  ShopSectionTitle* bar = View().AddSection(old, "bags", "");
  auto replacement = Section("new");
  View().ReplaceSection(old, replacement);
  rig.bench.RunFrames(1);
  // The old section is dismissed before the new one is presented; one shared log makes that order
  // visible.
  EXPECT_THAT(log, ElementsAre("old.Dismiss", "new.Present"));
  EXPECT_FALSE(View().ContainsSection(old));
  EXPECT_EQ(View().SectionTitle(replacement), bar);
  EXPECT_EQ(replacement->View()->GetGameObject().Parent(), &bar->GetGameObject());
  EXPECT_EQ(old->View(), nullptr);
  // The log stays as it was: no second dismissal of the old section and no Present for the one
  // offered in its place.
  View().ReplaceSection(old, Section("never"));
  EXPECT_THAT(log, ElementsAre("old.Dismiss", "new.Present")) << "the old one is no longer on the page";
}

TEST_F(ShopViewTest, ScrollingPutsTheSectionsBarAtTheTopOfTheViewport) {
  std::vector<ShopSectionTitle*> bars;
  for (const char* name : {"a", "b", "c", "d"}) bars.push_back(View().AddSection(Section(name), name, ""));
  Layout();
  // H - V = 20 + 4 x 600 - 1800 = 620; a bar comes to stand the page's inset below the top.
  ASSERT_FLOAT_EQ(View()._layoutComponent->GetComponent<ui::RectTransform>()->GetRect().height,
                  kShopPageTopInset + 4 * kRecordingTitleHeight);
  // The second bar's top is 20 + 600 = 620 down the page; less the inset, the page moves up 600 of
  // its 620, which leaves 1 - 600 / 620 = 20 / 620.
  View().ScrollToSection(bars[1], false);
  EXPECT_NEAR(Position(), 20.0f / 620.0f, 1e-4f);
  EXPECT_NEAR(View()._scrollRect->Content()->AnchoredPosition().y, kRecordingTitleHeight, 0.1f);
  View().ScrollToSection(bars[0], false);
  EXPECT_NEAR(Position(), 1.0f, 1e-4f);
  // The fourth bar would need a move of 20 + 1800 - 20 = 1800, far over the 620 there is, so the
  // position is held at 0.
  View().ScrollToSection(bars[3], false);
  EXPECT_NEAR(Position(), 0.0f, 1e-4f) << "never below the bottom";
}

TEST_F(ShopViewTest, FromAnotherViewTheScrollStartsAtTheTopAndTweensThere) {
  std::vector<ShopSectionTitle*> bars;
  for (const char* name : {"a", "b", "c", "d", "e"}) bars.push_back(View().AddSection(Section(name), name, ""));
  Layout();
  // H - V = 20 + 5 x 600 - 1800 = 1220; the second bar's top is 620 down the page.
  const float target = (1220.0f - 620.0f + kShopPageTopInset) / 1220.0f;
  // Starts at the bottom, so that the 1 read after the call can only come from the jump to the
  // top.
  View().SetVerticalScrollNormalizedPosition(0.0f);
  View().ScrollToSection(bars[1], true);
  EXPECT_NEAR(Position(), 1.0f, 1e-4f) << "from the top, whatever the position was";
  rig.bench.RunSeconds(ShopView::kExternalScrollSeconds / 2);
  EXPECT_GT(Position(), target);
  EXPECT_LT(Position(), 1.0f);
  // With the half already run this makes one and a half times the tween's length, so it has ended
  // by the check.
  rig.bench.RunSeconds(ShopView::kExternalScrollSeconds);
  EXPECT_NEAR(Position(), target, 1e-4f);
}

TEST_F(ShopViewTest, APageNoTallerThanItsViewportDoesNotScroll) {
  // One bar makes the page 20 + 600 = 620 high against a viewport of 1800, so there is nothing to
  // scroll.
  ShopSectionTitle* bar = View().AddSection(Section("only"), "only", "");
  Layout();
  View().SetVerticalScrollNormalizedPosition(0.5f);
  // Read back rather than taken as 0.5, since a page this short need not keep the value it was
  // given.
  const float before = Position();
  View().ScrollToSection(bar, true);
  View().ScrollToSection(nullptr, false);
  EXPECT_EQ(Position(), before);
}

TEST_F(ShopViewTest, TheTabNameAndIconComeFromTheTemplate) {
  EXPECT_EQ(View().GetName(), "tab_shop_label");
  EXPECT_EQ(View().GetIcon(), engine::Sprite::Named("tab_shop"));
}

// Two frames of half a second at -90 degrees a second turn the object by -90, which reads as 270
// because the angle is reported between 0 and 360.
TEST(SpinnerTest, TurnsByItsSpeedEveryFrame) {
  engine::World world;
  engine::GameObject* object = ui::CreateUiObject(world, "Spinner");
  auto* spinner = object->AddComponent<Spinner>();
  spinner->_spinner = ui::RectTransform::Of(*object);
  spinner->_rotateSpeed = -90.0f;
  world.RunFrame(0.5f);
  world.RunFrame(0.5f);
  EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 270.0f, 0.01f);
}

}  // namespace
}  // namespace shop
