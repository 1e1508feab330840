// The wallet bar on the screen bench over the player-state fixture: labels
// and avatar from the cache while presented, the usage list handing the bar
// from screen to screen, two overlapping fly-ins that follow the cache, and
// the calls that do nothing (a gain of 0, a destroyed wallet).

#include "ui/screens/economy/wallet_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/screens/economy/popup_test_support.h"

namespace economy {
namespace {

using framework::widgets::CurrencyAnimationBehaviour;
using ::testing::Each;
using ::testing::ElementsAre;

// Each test gets its own rig, a wallet built from it and an empty log. The four shortcuts are
// wired to write their names into the log, so a press is checked by which name appears. The wallet
// is not presented here: a test that needs cache updates calls Present itself.
class WalletTest : public ::testing::Test {
 protected:
  WalletTest() { wallet->SetupCallbacks(Note("Settings"), Note("Coins"), Note("Gems"), Note("Ranking")); }
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  WalletView& View() { return *wallet->TView(); }
  std::string Coins() { return rig.bench.TextOf("WalletCoins"); }
  bool Shown() { return View().GetGameObject().ActiveSelf(); }
  // Which of settings, coins, gems, ranking answer.
  std::vector<bool> Live() {
    // Collects the buttons in the order in which SetupCallbacks takes their callbacks, so the
    // second entry stands for the second argument.
    std::vector<bool> live;
    for (auto* button : {View().buttonSettings.Get(), View().buttonBuyCoins.Get(), View().buttonBuyGems.Get(),
                         View().buttonOpenRanking.Get()}) {
      live.push_back(button->IsInteractable());
    }
    return live;
  }
  std::vector<CurrencyAnimationBehaviour*> FlyIns() {
    return rig.bench.World().FindObjectsOfType<CurrencyAnimationBehaviour>(true);
  }

  // The order matters: the wallet is built from the rig, so the rig must be declared first, and it
  // is then destroyed after the wallet.
  testing::PopupRig rig;
  std::shared_ptr<WalletViewController> wallet = rig.NewWallet();
  std::vector<std::string> log;
};

TEST_F(WalletTest, PresentedTheLabelsFollowTheCacheAndTheAvatarLoadsUntilDismissed) {
  // Both amounts are set before Present. The label is still empty afterwards, so the texts checked
  // next come from the observer's first call and not from these setters.
  rig.Player().SetSoftCurrency(1234567);
  rig.Player().SetHardCurrency(4321);
  EXPECT_EQ(Coins(), "");
  wallet->Present();
  EXPECT_EQ(Coins(), "1,234,567");
  EXPECT_EQ(rig.bench.TextOf("WalletGems"), "4,321");
  EXPECT_EQ(rig.bench.TextOf("WalletTrophies"), std::to_string(rig.Player().Trophies()));
  ASSERT_EQ(rig.pictures->requests.size(), 1u);
  EXPECT_EQ(rig.pictures->requests[0].url, rig.Player().ProviderUserPicUrl());
  EXPECT_EQ(rig.pictures->requests[0].timeout, 0);
  rig.pictures->Answer(0);
  EXPECT_EQ(View().profileImage->GetSprite()->name, rig.Player().ProviderUserPicUrl());

  // A coin change alone asks for the avatar again, which leaves request 1 pending for the
  // dismissal to cancel. The label moves from 1,234,567 to 1,234,570.
  rig.Player().AddSoftCurrency(3);
  EXPECT_EQ(Coins(), "1,234,570");
  ASSERT_EQ(rig.pictures->requests.size(), 2u);
  wallet->Dismiss();
  EXPECT_TRUE(rig.pictures->requests[1].cancelled);
  // The cache now holds 1,234,600, but with the observer removed the label keeps the last amount
  // it was given.
  rig.Player().AddSoftCurrency(30);
  EXPECT_EQ(Coins(), "1,234,570");
}

TEST_F(WalletTest, TheNewestUsageDecidesAndRemovingTheFirstDestroysTheWallet) {
  auto owner = rig.NewHost(), popup = rig.NewHost(), hidden = rig.NewHost();
  wallet->AddOnView(*owner->View());
  EXPECT_TRUE(Shown());
  EXPECT_THAT(Live(), Each(true));
  EXPECT_EQ(View().Parent(), owner->View());
  EXPECT_FLOAT_EQ(View().GetDepth(), owner->TView()->GetDepth() + 0.5f);

  wallet->AddStaticOnView(*popup->View());
  EXPECT_TRUE(Shown());
  EXPECT_THAT(Live(), Each(false));
  wallet->AddHiddenOnView(*hidden->View());
  EXPECT_FALSE(Shown());
  EXPECT_EQ(View().Parent(), hidden->View());

  // Back to the newest usage left, whichever goes.
  wallet->RemoveFromView(*popup->View());
  // The popup's usage lay in the middle of the list, so the hidden one is still the newest and the
  // bar stays off.
  EXPECT_FALSE(Shown());
  wallet->RemoveFromView(*hidden->View());
  EXPECT_TRUE(Shown());
  // The shortcuts were off under the static usage. They answer again because the owner's own flags
  // are applied anew when its usage comes back on top.
  EXPECT_THAT(Live(), Each(true));
  EXPECT_EQ(View().Parent(), owner->View());
  View().buttonBuyGems->Press();
  EXPECT_THAT(log, ElementsAre("Gems"));

  // A second usage is put back first, to show that the owner's removal ends the wallet even while
  // another screen still holds the bar.
  wallet->AddHiddenOnView(*hidden->View());
  wallet->RemoveFromView(*owner->View());
  EXPECT_TRUE(wallet->Destroyed());
  // The flag is set within the call, while the view is looked at only after a frame has run.
  rig.bench.RunFrames(1);
  EXPECT_EQ(wallet->TView(), nullptr);
}

TEST_F(WalletTest, AViewAddedTwiceMovesOnTopAndAViewWithoutUsageChangesNothing) {
  auto owner = rig.NewHost(), popup = rig.NewHost();
  wallet->AddOnView(*owner->View());
  wallet->AddHiddenOnView(*popup->View());
  // The owner's usage moves from the bottom to the top. The list stays at two entries, and the
  // bar, hidden by the popup, shows again.
  wallet->AddOnView(*owner->View());
  ASSERT_EQ(wallet->Usages().size(), 2u);
  EXPECT_EQ(wallet->Usages().back().Key, owner->View());
  EXPECT_TRUE(Shown());

  // A popup's close runs twice: the second removal is refused, and the owner stays the owner.
  wallet->RemoveFromView(*popup->View());
  wallet->RemoveFromView(*popup->View());
  EXPECT_EQ(wallet->Usages().size(), 1u);
  EXPECT_FALSE(wallet->Destroyed());
  // Having been moved to the top did not cost this view its role: removing it still destroys the
  // wallet, as in the plain case.
  wallet->RemoveFromView(*owner->View());
  EXPECT_TRUE(wallet->Destroyed());
}

TEST_F(WalletTest, EmptyShortcutsStayDisabledWhateverTheUsage) {
  wallet->SetupCallbacks(nullptr, Note("Coins"), nullptr, nullptr);
  // No view has been added yet, so it is the setup call itself that turns off the buttons without
  // a callback.
  EXPECT_THAT(Live(), ElementsAre(false, true, false, false));
  auto owner = rig.NewHost();
  // This usage is interactable, yet it must not enable a button that has nothing to run. A button
  // answers only when both the usage and its callback allow it.
  wallet->AddOnView(*owner->View());
  EXPECT_THAT(Live(), ElementsAre(false, true, false, false));
  wallet->SetupCallbacks(nullptr, nullptr, nullptr, nullptr);
  EXPECT_THAT(Live(), Each(false));
}

TEST_F(WalletTest, TwoOverlappingFlyInsFollowTheCacheAndEndOnTheirOwnTotals) {
  auto owner = rig.NewHost();
  wallet->AddOnView(*owner->View());
  rig.Player().SetSoftCurrency(1000);
  wallet->Present();
  int completions = 0;

  // The cache is credited first; the fly-in starts from the amount before.
  rig.Player().AddSoftCurrency(100);
  EXPECT_EQ(Coins(), "1,100");
  // The arguments are the total before the gain and the gain itself, 1000 and 100. The label
  // therefore drops from the credited 1,100 back to 1,000 and counts up as icons land.
  wallet->RunCoinsAnimation(1000, 100, {0.0f, -500.0f, 0.0f}, [&] { ++completions; });
  EXPECT_EQ(Coins(), "1,000");
  // The first icon lands after its scatter and flight.
  rig.bench.RunSeconds(1.8f);
  const float firstLeft = View().GetAnimatorsTimeLeft();
  // The first fly-in must still be running here, or the second would not overlap it and the timing
  // below would test nothing.
  ASSERT_GT(firstLeft, 0.0f);
  const std::string midway = Coins();
  EXPECT_NE(midway, "1,000");

  rig.Player().AddSoftCurrency(50);
  EXPECT_EQ(Coins(), "1,150");
  // The second one starts from 1100, the first one's final total, and not from the amount that the
  // label had reached midway.
  wallet->RunCoinsAnimation(1100, 50, {0.0f, -500.0f, 0.0f}, [&] { ++completions; });
  EXPECT_EQ(Coins(), "1,100");
  ASSERT_EQ(FlyIns().size(), 2u);
  // Twenty icons, one every 1/20 s, each flying 1.5 s, after half the first one's time left.
  constexpr float kBurstSeconds = 19.0f / 20.0f + CurrencyAnimationBehaviour::kFirstAnimationTime +
                                  CurrencyAnimationBehaviour::kSecondAnimationTime;
  EXPECT_NEAR(View().GetAnimatorsTimeLeft(), firstLeft / 2.0f + kBurstSeconds, 1e-3f);

  // This ends the first fly-in only. The second had firstLeft / 2 + 2.45 s to go, so 2.45 s -
  // firstLeft / 2 remain, which the next run of 2.45 s covers.
  rig.bench.RunSeconds(firstLeft);
  EXPECT_EQ(completions, 1);
  rig.bench.RunSeconds(kBurstSeconds);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(Coins(), "1,150");
  // The finished fly-ins are looked for one frame after the last completion, when their objects
  // must be gone.
  rig.bench.RunFrames(1);
  EXPECT_TRUE(FlyIns().empty());
}

TEST_F(WalletTest, NoGainOrADestroyedWalletStartsNothingAndNeverCompletes) {
  int completions = 0;
  wallet->RunGemsAnimation(10, 0, {}, [&] { ++completions; });
  EXPECT_TRUE(FlyIns().empty());
  // The same call with a gain of 5 does start a fly-in, so it was the 0 that stopped the one
  // before.
  wallet->RunGemsAnimation(10, 5, {}, [&] { ++completions; });
  ASSERT_EQ(FlyIns().size(), 1u);
  // Destroying the bar stops the running fly-in without its completion.
  wallet->Destroy();
  wallet->RunCoinsAnimation(10, 5, {}, [&] { ++completions; });
  // Four seconds is longer than the 2.45 s of a full burst of twenty icons, so a completion that
  // was still due would have run by now.
  rig.bench.RunSeconds(4.0f);
  EXPECT_TRUE(FlyIns().empty());
  EXPECT_EQ(completions, 0);

  // The null wallet keeps the same rule: it accepts the call, drops the completion and reports no
  // height.
  main_hub::NullWalletViewController null;
  null.RunCoinsAnimation(10, 5, {}, [&] { ++completions; });
  EXPECT_EQ(null.Height(), 0.0f);
  EXPECT_EQ(completions, 0);
}

TEST_F(WalletTest, HeightTintsAndPops) {
  EXPECT_FLOAT_EQ(wallet->Height(), kWalletBarHeight);
  wallet->SetDarkBackground();
  EXPECT_FLOAT_EQ(View().panelImages[0]->Color().a, 0.7f);
  wallet->SetLightBackground();
  EXPECT_FLOAT_EQ(View().panelImages[1]->Color().a, 0.4f);

  // The scale is read right after the enter call, with no frame run between, so the start at 0
  // must be set inside that call. Half a second must then be enough for this last element, both to
  // grow to 1 and to shrink back.
  engine::Transform& last = View().animatedTransforms.back()->GetTransform();
  wallet->PlayEnterAnimation();
  EXPECT_FLOAT_EQ(last.LocalScale().x, 0.0f);
  rig.bench.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(last.LocalScale().x, 1.0f);
  wallet->PlayLeaveAnimation();
  rig.bench.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(last.LocalScale().x, 0.0f);
}

}  // namespace
}  // namespace economy
