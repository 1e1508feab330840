// The buy-coins popup on the screen bench: its grouped numbers, buy and back
// ignored while the enter effect plays, each callback after the reversed
// enter, and the wallet bar laid over it only when one is set.

#include "ui/screens/economy/buy_coins_pop_up_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/screens/economy/popup_test_support.h"

namespace economy {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sets up the popup's numbers and callbacks but does not present it. Each callback appends its
// name to `log`, so a test can check which ones ran and in what order.
class BuyCoinsTest : public ::testing::Test {
 protected:
  BuyCoinsTest() {
    popup->SetupView(12345, 1234);
    popup->SetupCallbacks(Note("Purchase"), Note("Close"), Note("Opened"));
  }
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  // Presents the popup and runs slightly longer than the enter effect, because a tap while it
  // still plays would be dropped.
  void Open() {
    host->PresentViewController(popup);
    // Past the enter effect.
    rig.bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  }

  // The declaration order matters: `host` and `popup` are built from `rig`, so it must come first.
  testing::PopupRig rig;
  std::shared_ptr<testing::PopupRig::Host> host = rig.NewHost();
  std::shared_ptr<BuyCoinsPopUpViewController> popup =
      std::make_shared<BuyCoinsPopUpViewController>(rig.bench.World(), rig.bench.Builder(kBuyCoinsPopUpViewTemplate));
  std::vector<std::string> log;
};

TEST_F(BuyCoinsTest, ShowsTheMissingCoinsAndTheirPriceGrouped) {
  EXPECT_EQ(rig.bench.TextOf("BuyCoinsQuantity"), "12,345");
  EXPECT_EQ(rig.bench.TextOf("BuyCoinsPrice"), "1,234");
  // A second SetupView overwrites the first texts, and numbers below one thousand get no
  // separator.
  popup->SetupView(999, 3);
  EXPECT_EQ(rig.bench.TextOf("BuyCoinsQuantity"), "999");
  EXPECT_EQ(rig.bench.TextOf("BuyCoinsPrice"), "3");
}

TEST_F(BuyCoinsTest, TapsDuringTheEnterEffectDoNothingLaterOnesRunAfterTheReversedEnter) {
  host->PresentViewController(popup);
  EXPECT_THAT(log, ElementsAre("Opened"));
  // One frame in, the effect is still playing, so both the press and Back are dropped. Running
  // past its end then shows that neither was kept for later.
  rig.bench.RunFrames(1);
  popup->TView()->_priceButton->Press();
  popup->Back();
  rig.bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_THAT(log, ElementsAre("Opened"));

  popup->TView()->_priceButton->Press();
  // A second tap while the reverse plays adds nothing.
  popup->TView()->_priceButton->Press();
  // The purchase tap was accepted, but its callback waits for the reverse play to end, so the log
  // has not grown yet.
  EXPECT_THAT(log, ElementsAre("Opened"));
  rig.bench.RunSeconds(shared::kPopupEnterSeconds);
  EXPECT_THAT(log, ElementsAre("Opened", "Purchase"));
}

TEST_F(BuyCoinsTest, TheBackKeyAndTheBackButtonClose) {
  Open();
  popup->TView()->_backButton->Press();
  rig.bench.RunSeconds(shared::kPopupEnterSeconds);
  EXPECT_THAT(log, ElementsAre("Opened", "Close"));
}

TEST_F(BuyCoinsTest, TheWalletShowsLiveOverThePopupAndReturnsOnDismiss) {
  auto wallet = rig.NewWallet();
  // The host's view takes the first wallet usage, so the popup's becomes the second, and
  // dismissing must hand the bar back to the host.
  wallet->AddStaticOnView(*host->View());
  popup->SetWalletViewController(wallet.get());
  Open();
  ASSERT_EQ(wallet->Usages().size(), 2u);
  EXPECT_TRUE(wallet->Usages().back().IsInteractable);
  EXPECT_EQ(wallet->TView()->Parent(), popup->View());
  host->DismissViewController(popup);
  ASSERT_EQ(wallet->Usages().size(), 1u);
  EXPECT_EQ(wallet->TView()->Parent(), host->View());
}

// `_wallet` stays null here, so Present and Dismiss skip the bar, while Back still delivers the
// close callback.
TEST_F(BuyCoinsTest, WithoutAWalletItOpensAndCloses) {
  Open();
  popup->Back();
  rig.bench.RunSeconds(shared::kPopupEnterSeconds);
  host->DismissViewController(popup);
  popup->Destroy();
  EXPECT_THAT(log, ElementsAre("Opened", "Close"));
}

}  // namespace
}  // namespace economy
