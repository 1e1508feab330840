// The piggy-bank tutorial popup: one bullet per page with the first lit,
// the buttons of each page as the player pages through, and the ways out.

#include "ui/screens/shop/piggy_bank_tutorial_popup_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/screens/shop/piggy_bank_test_support.h"
#include "ui/screens/shop/piggy_bank_view_templates.h"

namespace shop {
namespace {

class PiggyBankTutorialTest : public ::testing::Test, protected testing::PiggyBankRig {
 protected:
  PiggyBankTutorialTest() {
    // The test keeps its own shared pointer, so the controller outlives its dismissal and can
    // still be asked whether its view is gone.
    popup = std::make_shared<PiggyBankTutorialPopupViewController>(Bench().World(), kPiggyBankTutorialPopupViewBuilder);
    host->PresentViewController(popup);
    Bench().RunSeconds(0.5f);  // the enter effect
  }
  PiggyBankTutorialPopupView& View() { return *popup->TView(); }
  // Back, disabled back, next, finish: "1" shown, "0" hidden.
  std::string Buttons() {
    std::string shown;
    for (const char* name : {"PiggyBankTutorialBack", "PiggyBankTutorialBackDisabled", "PiggyBankTutorialNext",
                             "PiggyBankTutorialFinish"}) {
      shown += Bench().IsVisible(name) ? "1" : "0";
    }
    return shown;
  }
  std::string LitBullets() {
    std::string lit;
    // Reads the lit image of each bullet in page order, so "010" means that the second page is
    // selected.
    for (const auto& bullet : View()._bulletGroupView->Bullets()) lit += bullet->_onState->ActiveSelf() ? "1" : "0";
    return lit;
  }

  std::shared_ptr<PiggyBankTutorialPopupViewController> popup;
};

TEST_F(PiggyBankTutorialTest, PagingLightsTheBulletAndShowsEachPagesButtons) {
  EXPECT_EQ(LitBullets(), "100");
  // Back is hidden behind its disabled look, next is shown and finish is hidden. This state comes
  // from the template, since no page has been turned yet.
  EXPECT_EQ(Buttons(), "0110");
  struct Step {
    const char* tap;
    int page;
    const char* bullets;
    const char* buttons;
  };
  // The walk goes to the last page and back again, so the middle page is reached from both ends
  // and must show the same buttons each time.
  for (const Step& step :
       {Step{"PiggyBankTutorialNext", 1, "010", "1010"}, Step{"PiggyBankTutorialNext", 2, "001", "1001"},
        Step{"PiggyBankTutorialBack", 1, "010", "1010"}, Step{"PiggyBankTutorialBack", 0, "100", "0110"}}) {
    ASSERT_TRUE(Bench().Tap(step.tap)) << step.tap;
    EXPECT_EQ(View().SelectedPage(), step.page);
    EXPECT_TRUE(Bench().IsVisible("PiggyBankTutorialPage" + std::to_string(step.page)));
    EXPECT_EQ(LitBullets(), step.bullets) << step.page;
    EXPECT_EQ(Buttons(), step.buttons) << step.page;
  }
  // Page 1 was visited twice on the way, so this checks that leaving a page hides it.
  EXPECT_FALSE(Bench().IsVisible("PiggyBankTutorialPage1"));
}

TEST_F(PiggyBankTutorialTest, WithTwoPagesTheLastHidesNextAndShowsFinishWhileBackStaysAsTheFirstLeftIt) {
  // Removing the third page after the bullets were built makes page 1 the last one, so the walk
  // goes from the first page to the last without passing a middle page.
  View()._pages.pop_back();
  View().HandleNextPage();
  // The back pair is still as page 0 had it, while next has given way to finish.
  EXPECT_EQ(Buttons(), "0101");
  View().HandleNextPage();  // never past the last
  EXPECT_EQ(View().SelectedPage(), 1);
}

TEST_F(PiggyBankTutorialTest, FinishCloseAndTheBackKeyDismissAndDestroyThePopup) {
  for (const char* way : {"PiggyBankTutorialFinish", "PiggyBankTutorialClose", "back key"}) {
    // Each round destroys its popup, so the second and third rounds present a new one; the first
    // uses the fixture's.
    if (!popup) {
      popup =
          std::make_shared<PiggyBankTutorialPopupViewController>(Bench().World(), kPiggyBankTutorialPopupViewBuilder);
      host->PresentViewController(popup);
      Bench().RunSeconds(0.5f);  // the enter effect
    }
    if (std::string(way) == "back key") {
      popup->Back();
    } else {
      // Finish is hidden until the last page, so the test jumps there and refreshes the buttons
      // before tapping. Close can be tapped on any page.
      View().SelectPage(2);
      View().UpdateButtons();
      ASSERT_TRUE(Bench().Tap(way)) << way;
    }
    EXPECT_FALSE(host->Presenting()) << way;
    // The host stops presenting at once, but the view's destruction is checked after a frame has
    // run.
    Bench().RunFrames(1);
    EXPECT_EQ(popup->TView(), nullptr) << way;
    popup.reset();
  }
}

}  // namespace
}  // namespace shop
