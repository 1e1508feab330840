// The piggy-bank fill slider under RunFrame: nothing for equal percentages
// or while it runs, the count in steps over one second truncated to whole
// percents, and the slide in and back out before the completion.

#include "ui/screens/shop/piggy_bank_slider_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/rect_transform.h"
#include "testing/shop/recording_piggy_bank_widgets.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/shop/piggy_bank_test_support.h"
#include "ui/screens/shop/piggy_bank_view_templates.h"
#include "ui/screens/shop/progress_bar_view.h"

namespace shop {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The rig is a base class, so its bench and presented host are ready before this constructor
// builds the slider under the host's view.
class PiggyBankSliderTest : public ::testing::Test, protected testing::PiggyBankRig {
 protected:
  PiggyBankSliderTest() {
    engine::GameObject* root = Bench().World().Instantiate(kPiggyBankSliderViewBuilder, &host->View()->GetGameObject());
    slider = root->GetComponent<PiggyBankSliderView>();
    // The recording bar takes the place of the template's own bar, so the tests can read every
    // percentage the slider sends, in order.
    bar = root->AddComponent<testing_shop::RecordingPiggyBankProgressBar>();
    slider->_progressBar = bar;
    slider->_incrementSteps = 10;
    slider->_assets[0].ProgressBarFill = shared::TwoColors({1, 2, 3, 255}, {4, 5, 6, 255});
    // Without this frame _outPositionX would still be 0, and the slide out would end at x = 0
    // instead of the resting place.
    Bench().RunFrames(1);  // Start: the resting place
  }
  float X() const { return ui::RectTransform::Of(slider->GetGameObject())->AnchoredPosition().x; }

  PiggyBankSliderView* slider = nullptr;
  testing_shop::RecordingPiggyBankProgressBar* bar = nullptr;
  int completed = 0;
};

TEST_F(PiggyBankSliderTest, EqualPercentagesDoNothingAndNeverComplete) {
  slider->AnimateFill(metagame::PiggyBankState::Empty, metagame::PiggyBankState::Empty, 40, 40,
                      [this] { ++completed; });
  // Five seconds is well past the 2.1 s a full run takes with the default durations, so a late
  // completion would be caught too.
  Bench().RunSeconds(5.0f);
  EXPECT_EQ(completed, 0);
  EXPECT_THAT(bar->percentages, IsEmpty());
  EXPECT_FALSE(slider->IsAnimating());
}

TEST_F(PiggyBankSliderTest, ItSlidesInCountsUpInStepsSlidesBackAndThenCompletes) {
  slider->AnimateFill(metagame::PiggyBankState::Empty, metagame::PiggyBankState::Full, 40, 100,
                      [this] { ++completed; });
  // Checked before any frame has run: the gradients of the state before the match go on inside the
  // call itself, not when the slide starts.
  EXPECT_EQ(bar->fill->ColorKeys().front().color, slider->_assets[0].ProgressBarFill.ColorKeys().front().color);
  // A second call while it runs is ignored.
  slider->AnimateFill(metagame::PiggyBankState::Full, metagame::PiggyBankState::Full, 0, 10,
                      [this] { completed += 10; });
  // Half-way through the eased timeline it rests at 0.
  const float total = slider->_inDuration + slider->_animationDuration + slider->_outDuration;
  // The in-out-sine ease is symmetric, so half of the 2.1 s is also the middle of the eased
  // timeline, inside the hold between the two slides.
  Bench().RunSeconds(total / 2.0f);
  EXPECT_NEAR(X(), 0.0f, 1.0f);
  EXPECT_EQ(completed, 0);
  Bench().RunSeconds(total / 2.0f + 0.1f);
  // The first 40 is set before the slide in. Ten steps of (100 - 40) / 10 = 6 follow, and the last
  // 100 is the exact target written after the loop. A 0 or 10 here would mean the second call got
  // through.
  EXPECT_THAT(bar->percentages, ElementsAre(40, 46, 52, 58, 64, 70, 76, 82, 88, 94, 100, 100));
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(X(), kPiggyBankSliderRestX);
  EXPECT_FALSE(slider->IsAnimating());
}

TEST_F(PiggyBankSliderTest, TheCountTakesOneSecondWhateverTheStepsAndTruncates) {
  slider->_incrementSteps = 3;
  // Calling the count directly skips AnimateFill, so the starting 0 is not recorded. Each step
  // adds 10 / 3 = 3.33 after a wait of a third of a second, so by 0.5 s one value, 3, has been
  // shown.
  slider->PlayFillAnimation(0, 10);
  Bench().RunSeconds(0.5f);
  EXPECT_THAT(bar->percentages, ElementsAre(3));
  Bench().RunSeconds(0.55f);
  // 6.67 truncates to 6. The third sum may land just under 10 or on it, depending on float
  // rounding, so both 9 and 10 are accepted; the closing value is exact.
  EXPECT_THAT(bar->percentages, ElementsAre(3, 6, ::testing::AnyOf(9, 10), 10));
}

TEST_F(PiggyBankSliderTest, TheTemplatesOwnBarIsAPercentageBarThatShowsTheCount) {
  // A second slider is built because the fixture's one has had its bar replaced.
  engine::GameObject* root = Bench().World().Instantiate(kPiggyBankSliderViewBuilder, &host->View()->GetGameObject());
  auto* own = root->GetComponent<PiggyBankSliderView>();
  auto* percentage = dynamic_cast<ProgressBarView*>(own->_progressBar.Get());
  ASSERT_NE(percentage, nullptr);
  ASSERT_EQ(ProgressBarOf(own->_progressBar), percentage);
  Bench().RunFrames(1);
  // Both states are the same, yet the animation runs, since only equal percentages stop it. A null
  // completion is accepted.
  own->AnimateFill(metagame::PiggyBankState::Empty, metagame::PiggyBankState::Empty, 20, 60, nullptr);
  EXPECT_EQ(percentage->Percentage(), 20);
  Bench().RunSeconds(own->_inDuration + own->_animationDuration + own->_outDuration + 0.1f);
  EXPECT_EQ(percentage->Percentage(), 60);
}

}  // namespace
}  // namespace shop
