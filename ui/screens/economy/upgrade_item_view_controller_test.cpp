// The upgrade result popup on the screen bench: rows for the improved
// attributes only, stepped through its stages frame by frame and tapped
// through them (skip to the flash, complete, close), the maximum-level
// notice, the hold time, and the wallet bar hidden while it shows.

#include "ui/screens/economy/upgrade_item_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/screens/economy/popup_test_support.h"

namespace economy {
namespace {

using gameplay_data::AttributeIdentifierType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Attributes = UpgradeItemView::Attributes;

// Drives a real popup through the host: Open sets it up and presents it, the bench advances time,
// and Tap presses the full-screen button. Tests compare stage times with the sequence's 2 s drain,
// 0.5 s flash, 0.5 s burst and 1 s rise.
class UpgradeResultTest : public ::testing::Test {
 protected:
  // Power 40 -> 43 and stamina 20 -> 25 improve; accuracy stays; serve falls;
  // agility grows by a fraction of the same whole number.
  void Open(int32_t level = 3, int32_t maxLevel = 10, shared::IWalletViewController* wallet = nullptr) {
    Open(level, maxLevel,
         {rig.Attribute(AttributeIdentifierType::POWER, 40.0f), rig.Attribute(AttributeIdentifierType::ACCURACY, 50.0f),
          rig.Attribute(AttributeIdentifierType::SERVE, 30.0f), rig.Attribute(AttributeIdentifierType::AGILITY, 30.2f),
          rig.Attribute(AttributeIdentifierType::STAMINA, 20.0f)},
         {rig.Attribute(AttributeIdentifierType::POWER, 43.0f), rig.Attribute(AttributeIdentifierType::ACCURACY, 50.0f),
          rig.Attribute(AttributeIdentifierType::SERVE, 28.0f), rig.Attribute(AttributeIdentifierType::AGILITY, 30.9f),
          rig.Attribute(AttributeIdentifierType::STAMINA, 25.0f)},
         wallet);
  }
  void Open(int32_t level, int32_t maxLevel, const Attributes& now, const Attributes& after,
            shared::IWalletViewController* wallet = nullptr) {
    // A test may open a second popup. The first is dismissed and destroyed beforehand, since Tap
    // and TextOf find parts by name and both popups carry the same names.
    if (popup) {
      host->DismissViewController(popup);
      popup->Destroy();
    }
    popup = std::make_shared<UpgradeItemViewController>(rig.bench.World(), rig.bench.Builder(kUpgradeItemViewTemplate),
                                                        rig.bench.AudioPlayer(), wallet);
    // 12 copies owned, 10 spent on this upgrade and 20 needed for the level after.
    popup->Setup("Racket", nullptr, gameplay_data::ItemRarity::EPIC, level, maxLevel, 12, 10, 20, now, after);
    // Closing is only counted, not carried out, so the popup stays presented and can still be
    // inspected after a closing tap.
    popup->SetDismissCallback([this] { ++closes; });
    host->PresentViewController(popup);
  }
  UpgradeItemView& View() { return *popup->TView(); }
  UpgradeAttributeView& Row(size_t i) { return *View().Rows().at(i).Get(); }
  std::string RowValue(size_t i) { return Row(i)._lblAttributeValue->GetText(); }
  bool RowShown(size_t i) { return Row(i).GetGameObject().ActiveSelf(); }
  void Tap() { rig.bench.Driver().Get<ui::Button>("UpgradeItemTap")->Press(); }
  bool MaxNoticeShown() { return View()._lblMaxUpgrade->ActiveSelf(); }

  // Declared before host, whose initialiser uses it; members are built in this order and destroyed
  // in reverse.
  testing::PopupRig rig;
  std::shared_ptr<testing::PopupRig::Host> host = rig.NewHost();
  std::shared_ptr<UpgradeItemViewController> popup;
  int closes = 0;
};

TEST_F(UpgradeResultTest, OneHiddenRowPerImprovedAttributeInListOrder) {
  Open();
  ASSERT_EQ(View().Rows().size(), 2u);
  EXPECT_EQ(Row(0).Value(), 40);
  EXPECT_EQ(Row(0).Increment(), 3);
  EXPECT_EQ(Row(0)._lblAttributeIncrement->GetText(), "+3");
  EXPECT_EQ(Row(1).Value(), 20);
  EXPECT_EQ(Row(1).Increment(), 5);
  EXPECT_FALSE(RowShown(0));
  EXPECT_EQ(rig.bench.TextOf("UpgradeItemName"), "Racket");
}

TEST_F(UpgradeResultTest, ListsOfUnequalLengthGiveRowsUpToTheShorter) {
  Open(3, 10,
       {rig.Attribute(AttributeIdentifierType::POWER, 40.0f), rig.Attribute(AttributeIdentifierType::STAMINA, 20.0f)},
       {rig.Attribute(AttributeIdentifierType::POWER, 41.0f)});
  // Stamina has no counterpart in the second list, so only power (40 to 41) gets a row.
  ASSERT_EQ(View().Rows().size(), 1u);
  EXPECT_EQ(Row(0).Increment(), 1);
}

TEST_F(UpgradeResultTest, UntouchedItDrainsFlashesRisesAndCountsEachRowUp) {
  Open();
  // The rise is relative, so the test measures it from the holder's starting height.
  const float startY = View()._cardHolder->GetTransform().Position().y;
  // One second lies inside the 2 s drain, so the particle still rides the bar and no row is up.
  rig.bench.RunSeconds(1.0f);
  EXPECT_TRUE(View().ParticleMoving());
  EXPECT_FALSE(RowShown(0));
  rig.bench.RunSeconds(3.0f);
  // The sequence (2.5 + 0.5 + 1 s) is over: the card rose and the rows come up 0.25 s apart.
  EXPECT_NEAR(View()._cardHolder->GetTransform().Position().y - startY, UpgradeItemView::kRiseUnits, 0.5f);
  EXPECT_FALSE(View().ParticleMoving());
  EXPECT_TRUE(RowShown(0));
  EXPECT_TRUE(RowShown(1));
  EXPECT_TRUE(Row(0).Counting());
  // The second row is active but waits out its 0.25 s stagger before it counts.
  EXPECT_FALSE(Row(1).Counting());

  // 40 to 43 over 0.65 s, whole numbers on the way.
  std::vector<std::string> seen;
  // Only changes of the text are recorded, so the list shows each number once and would reveal a
  // skipped or repeated one. The loop outlasts the first row's 0.65 s but ends before the second
  // row finishes at 0.25 + 0.65 = 0.9 s.
  for (int frame = 0; frame < 45; ++frame) {
    if (seen.empty() || seen.back() != RowValue(0)) seen.push_back(RowValue(0));
    rig.bench.RunFrames(1);
  }
  EXPECT_THAT(seen, ElementsAre("40", "41", "42", "43"));
  EXPECT_TRUE(Row(1).Counting());
  rig.bench.RunSeconds(0.5f);
  EXPECT_EQ(RowValue(1), "25");
  EXPECT_TRUE(View().AnimationEnded());
  // The bar ends on the new normalised width.
  EXPECT_NEAR(Row(0)._imgProgressBar->GetRect().width, kAttributeBarWidth * 0.43f, 0.5f);
  Tap();
  EXPECT_EQ(closes, 1);
}

TEST_F(UpgradeResultTest, TapsSkipToTheFlashThenCompleteThenClose) {
  // Level 9 of 10 makes this upgrade reach the maximum, so the skip also has to bring up the
  // notice.
  Open(9, 10);
  rig.bench.RunSeconds(0.5f);
  EXPECT_FALSE(MaxNoticeShown());
  Tap();
  // The card is on its next level and the flash plays on from the first stage's end.
  EXPECT_FLOAT_EQ(View().WholeSequence().Elapsed(), UpgradeItemView::kFirstStageSeconds);
  EXPECT_FALSE(View()._particle->GetGameObject().ActiveSelf());
  EXPECT_TRUE(MaxNoticeShown());
  EXPECT_THAT(View()._itemCardView->_levelLabel->GetText(), HasSubstr("10"));
  // A few frames after the skip the flash is still running, so the first tap must not have ended
  // the popup.
  rig.bench.RunFrames(3);
  EXPECT_FALSE(View().AnimationEnded());

  Tap();
  EXPECT_TRUE(View().AnimationEnded());
  EXPECT_TRUE(RowShown(0));
  EXPECT_TRUE(RowShown(1));
  // Gives the rows' skip effects frames in which to write the final numbers.
  rig.bench.RunFrames(2);
  EXPECT_EQ(RowValue(0), "43");
  EXPECT_EQ(RowValue(1), "25");
  EXPECT_EQ(closes, 0);
  Tap();
  EXPECT_EQ(closes, 1);
}

TEST_F(UpgradeResultTest, TheMaximumNoticeShowsAtTheFirstStagesEndOnlyWhenReachingTheMaximum) {
  Open(9, 10);
  // The first stage ends at 2.5 s; the checks at 2.4 s and 2.6 s lie on either side of it.
  rig.bench.RunSeconds(2.4f);
  EXPECT_FALSE(MaxNoticeShown());
  rig.bench.RunSeconds(0.2f);
  EXPECT_TRUE(MaxNoticeShown());

  Open(3, 10);
  // Runs the whole 4 s sequence, so the notice is absent and not merely late.
  rig.bench.RunSeconds(4.0f);
  EXPECT_FALSE(MaxNoticeShown());
}

TEST_F(UpgradeResultTest, WithoutRowsATapClosesOnceTheHoldTimeHasPassed) {
  Open(3, 10, {rig.Attribute(AttributeIdentifierType::POWER, 40.0f)},
       {rig.Attribute(AttributeIdentifierType::POWER, 40.0f)});
  EXPECT_THAT(View().Rows(), IsEmpty());
  // At 0.5 s the first tap skips the first stage and the second completes the sequence; neither
  // closes. The later 1.6 s bring the total to 2.1 s, past the 2 s hold time.
  rig.bench.RunSeconds(0.5f);
  Tap();
  Tap();
  EXPECT_EQ(closes, 0);
  rig.bench.RunSeconds(1.6f);
  Tap();
  EXPECT_EQ(closes, 1);
}

TEST_F(UpgradeResultTest, TheWalletBarHidesWhileItShowsAndReturnsOnDismiss) {
  auto wallet = rig.NewWallet();
  // The bar is first shown on the host's own view, so the popup adds a second usage on top, and
  // dismissing it has to uncover the first.
  wallet->AddOnView(*host->View());
  Open(3, 10, wallet.get());
  EXPECT_FALSE(wallet->TView()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(wallet->Usages().back().IsInteractable);
  host->DismissViewController(popup);
  EXPECT_TRUE(wallet->TView()->GetGameObject().ActiveSelf());
  // Back only runs the close callback, so it still counts after the dismissal; the test's shared
  // pointer keeps the popup alive.
  popup->Back();
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace economy
