// The offer popup on the screen bench over a remote offer with the real info
// layout: how it leaves (by the player, by the offer, by a purchase), the buy
// press going to its handler, and the hand-over to the outfit preview.

#include "ui/screens/shop/offer_info_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/screens/shop/offers_test_support.h"
#include "ui/screens/shop/offers_view_templates.h"

namespace shop {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::OfferFields;

// Popup, wallet and purchase handler write to one shared log, so a test can check the order of
// events across all three.
class OfferInfoTest : public ::testing::Test, public testing::OfferBench {
 protected:
  // The camera is left empty, so the preview's exit takes the branch that skips it. The popup's
  // callbacks just write to the log; no test callback dismisses the popup on Backed.
  std::shared_ptr<OfferInfoViewController> Popup(const OfferFields& fields, bool withHandler = true) {
    auto popup = std::make_shared<OfferInfoViewController>(
        bench.World(), bench.Builder(kOfferInfoViewTemplate), Offer(fields),
        OfferInfoServices{screens, *host, &wallet, engine::Weak<main_hub::MainHubCamera>()});
    if (withHandler) popup->Bind(handler);
    popup->SetCallbacks([this] { log->push_back("Closed"); }, [this] { log->push_back("Presented"); },
                        [this] { log->push_back("Backed"); });
    return popup;
  }
  // Half a second lets the entry finish; clearing the log then leaves a test with what its own
  // action causes.
  void Show(const std::shared_ptr<OfferInfoViewController>& popup) {
    host->PresentViewController(popup);
    bench.RunSeconds(0.5f);
    log->clear();
  }
  // The info layouts on the screen.
  int Layouts() {
    int shown = 0;
    for (OfferView* view : bench.World().FindObjectsOfType<OfferView>()) {
      // Inactive layouts are skipped, so the count covers what is active in the scene, not what
      // merely exists.
      if (view->GetGameObject().ActiveInHierarchy()) ++shown;
    }
    return shown;
  }

  testing_main_hub::RecordingWallet wallet{bench.World(), log};
  std::shared_ptr<testing::RecordingPurchaseHandler> handler = std::make_shared<testing::RecordingPurchaseHandler>(log);
};

TEST_F(OfferInfoTest, PresentingPutsTheWalletOnItShowsTheLayoutAndReportsAfterTheEntry) {
  const auto popup = Popup({});
  host->PresentViewController(popup);
  // Checked before any time runs: Presented must not be in the log until the entry has played.
  EXPECT_THAT(TakeLog(), ElementsAre("Wallet.AddOnView", "Info(offer0)"));
  bench.RunSeconds(0.5f);
  EXPECT_THAT(TakeLog(), ElementsAre("Presented"));
  EXPECT_EQ(Layouts(), 1);
}

TEST_F(OfferInfoTest, ThePlayerLeavingReportsClosedThenBacksAfterTheReverseEntry) {
  for (const char* way : {"back button", "back key"}) {
    SCOPED_TRACE(way);
    const auto popup = Popup({});
    Show(popup);
    if (std::string(way) == "back button") {
      ASSERT_TRUE(bench.Tap("OfferInfoBack"));
    } else {
      // The back key is simulated by calling Back directly, while the other case goes through the
      // button on the view.
      popup->Back();
    }
    EXPECT_THAT(TakeLog(), ElementsAre("Closed"));
    bench.RunSeconds(0.5f);
    EXPECT_THAT(TakeLog(), ElementsAre("Backed"));
    // Nothing reacts to Backed here, so the test takes the popup down itself before the next round
    // presents another.
    popup->SelfDismiss();
  }
}

TEST_F(OfferInfoTest, TheOfferEndingOrAPurchaseGoingAheadBacksAtOnceWithoutClosed) {
  for (const char* cause : {"expired", "sold out", "purchase"}) {
    SCOPED_TRACE(cause);
    const std::string what = cause;
    // The expiry case gets 30 seconds and is advanced by 31, one past the end; the other cases get
    // 3600 so that expiry cannot be what sends Backed.
    const auto popup = Popup({.validFor = what == "expired" ? 30 : 3600});
    Show(popup);
    if (what == "purchase") {
      ASSERT_TRUE(bench.Tap("OfferBuy"));
      // The press alone must not make the popup leave; Backed is expected once the handler reports
      // success.
      EXPECT_THAT(TakeLog(), ElementsAre("Handler.RequestPurchase"));
      handler->Succeed();
    } else if (what == "expired") {
      Advance(31);
    } else {
      offers.back().SetPurchaseCount(5);
      // One frame is run so that the layout can notice the changed count.
      bench.RunFrames(1);
    }
    EXPECT_THAT(TakeLog(), ElementsAre("Backed"));
    popup->SelfDismiss();
    log->clear();
  }
}

TEST_F(OfferInfoTest, WithoutAHandlerTheBuyPressDoesNothing) {
  const auto popup = Popup({}, false);
  Show(popup);
  ASSERT_TRUE(bench.Tap("OfferBuy"));
  // An empty log also shows that the popup neither closed nor went back.
  EXPECT_THAT(TakeLog(), IsEmpty());
}

// The inner scope drops the test's own pointer, so after the hand-over the popup lives on through
// the preview's exit action.
TEST_F(OfferInfoTest, TheOutfitPreviewTakesOverAndGivesThePopupBackWithOneLayout) {
  std::weak_ptr<OfferInfoViewController> weak;
  {
    const auto popup = Popup({.reward = {{"skins", {"skin_red"}}}});
    weak = popup;
    Show(popup);
  }
  weak.lock()->Layout()->OpenedSkinDetails.Raise("skin_red");
  // The order matters: the popup takes its wallet bar off before the preview is presented.
  EXPECT_THAT(TakeLog(), ElementsAre("Wallet.RemoveFromView", "SkinPreview(skin_red).Present"));
  ASSERT_FALSE(weak.expired()) << "the popup waits off the screen";
  ASSERT_TRUE(screens.skinPreviewExit);
  host->DismissViewController(host->PresentedViewController());
  // Stands in for the player leaving the preview; it presents the same popup again, which has to
  // build a new layout because Dismiss dropped the first.
  screens.skinPreviewExit();
  bench.RunSeconds(0.5f);
  EXPECT_EQ(Layouts(), 1) << "a return never shows two layouts";
  EXPECT_THAT(TakeLog(), ::testing::Contains("Info(offer0)"));
}

}  // namespace
}  // namespace shop
