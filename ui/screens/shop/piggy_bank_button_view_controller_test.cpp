// The home screen's piggy-bank button: the countdown while the bank is full
// and displayed, Expired raised once when it stops being so (and no more
// updates), and the press.

#include "ui/screens/shop/piggy_bank_button_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/fixtures/argument_localization.h"
#include "ui/screens/shop/piggy_bank_test_support.h"
#include "ui/screens/shop/piggy_bank_view_templates.h"

namespace shop {
namespace {

class PiggyBankButtonTest : public ::testing::Test, protected testing::PiggyBankRig {
 protected:
  PiggyBankButtonTest() {
    // Set before the button is built, because its constructor checks the bank at once and would
    // expire on a state other than Full.
    piggy.state = metagame::PiggyBankState::Full;
    button =
        std::make_shared<PiggyBankButtonViewController>(Bench().World(), kPiggyBankButtonViewBuilder, piggy, texts);
    // The sold-out action can be null, since SetupCallbacks ignores it.
    button->SetupCallbacks([this] { ++expired; }, nullptr, [this] { ++clicked; });
    host->PresentViewController(button);
  }

  testing_support::ArgumentLocalization texts;
  std::shared_ptr<PiggyBankButtonViewController> button;
  int expired = 0;
  int clicked = 0;
};

TEST_F(PiggyBankButtonTest, AFullBankCountsDownEveryFrameAndAPressRaisesClicked) {
  const std::string first = Bench().TextOf("PiggyBankButtonTime");
  EXPECT_FALSE(first.empty());
  piggy.remainingSeconds = 59;
  // The label is rewritten in the view's Update, so the new time needs a frame to show.
  Bench().RunFrames(1);
  EXPECT_NE(Bench().TextOf("PiggyBankButtonTime"), first);
  EXPECT_TRUE(Bench().Tap("PiggyBankButton"));
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(expired, 0);
}

TEST_F(PiggyBankButtonTest, ABankThatStopsBeingFullOrDisplayedExpiresOnceAndStopsUpdating) {
  // The fixture's own button adds to the same `expired` counter and would expire along with the
  // ones built below, so it goes first.
  host->DismissViewController(button);
  button->Destroy();
  struct Case {
    const char* name;
    bool displayed;
    metagame::PiggyBankState state;
  };
  for (const Case& c : {Case{"no longer full", true, metagame::PiggyBankState::PartiallyFull},
                        Case{"no longer displayed", false, metagame::PiggyBankState::Full}}) {
    // The case before left the bank partly full or hidden; a new button must start from a full,
    // displayed one.
    piggy.displayed = true;
    piggy.state = metagame::PiggyBankState::Full;
    expired = 0;
    auto shown =
        std::make_shared<PiggyBankButtonViewController>(Bench().World(), kPiggyBankButtonViewBuilder, piggy, texts);
    shown->SetupCallbacks([this] { ++expired; }, nullptr, nullptr);
    host->AttachViewController(shown);
    Bench().RunFrames(1);
    piggy.displayed = c.displayed;
    piggy.state = c.state;
    // Three frames, so that a button raising Expired on each update would count 3 and not 1.
    Bench().RunFrames(3);
    EXPECT_EQ(expired, 1) << c.name;
    EXPECT_FALSE(shown->TView()->Enabled()) << c.name;
    host->DettachViewController(shown);
  }
}

}  // namespace
}  // namespace shop
