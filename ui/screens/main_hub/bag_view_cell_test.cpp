// A match-bag slot on the screen bench: the unlocking timer refreshed every
// frame until it runs out and expires once, a tap handled after the
// owner's relayout, the earn animation ending in the locked layout, and the
// layouts hiding what the one before showed.

#include "ui/screens/main_hub/bag_view_cell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagame/models/metagame_utils.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/main_hub/recording_home_buttons.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/main_hub/home_widget_templates.h"

namespace main_hub {
namespace {

// Builds a cell from its real template on a test canvas. Tests steer the timer by assigning
// secondsLeft, and read from log which actions ran and in what order.
class BagViewCellTest : public ::testing::Test {
 protected:
  BagViewCellTest() {
    backend.Login().LoadAll();
    // The builder has to be registered before the next line can make a copy by its name.
    RegisterHomeWidgetBuilders(bench.World());
    cell = testing_main_hub::InstantiateOnTestCanvas(bench.World(), kBagViewCellBuilder)->GetComponent<BagViewCell>();
    cell->texts = &texts;
  }
  BagViewCell::Action Record(std::string entry) {
    return [this, entry] { log.push_back(entry); };
  }
  // Plays the part of the owner: the expiry logs itself and then sets the collect layout from
  // inside the callback, as the home screen would on a finished timer.
  void Unlocking(bool canSpeedUp = false) {
    cell->SetupUnlockingLayout(
        *backend.Configs().BagsConfig(), engine::Sprite::Named("gold"), canSpeedUp, Record("tap.unlocking"),
        [this] { return secondsLeft; },
        [this] {
          log.push_back("expired");
          cell->SetupUnlocked(engine::Sprite::Named("gold"), "Tour1", Record("tap.collect"));
        });
  }
  // Uses the same formatter as the cell, so the tests check which number of seconds reaches the
  // label and not the wording.
  std::string Pretty(int64_t seconds) { return metagame::MetagameUtils::PrettyStringFromSeconds(texts, seconds); }

  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  testing_support::ArgumentLocalization texts;
  BagViewCell* cell = nullptr;
  int64_t secondsLeft = 0;
  std::vector<std::string> log;
};

TEST_F(BagViewCellTest, TheTimerShowsTimeAndPriceUntilItRunsOutThenExpiresOnce) {
  secondsLeft = 1;
  Unlocking();
  EXPECT_EQ(bench.TextOf("BagTimeLeft"), Pretty(1));
  EXPECT_EQ(bench.TextOf("BagGemsCost"),
            std::to_string(metagame::MetagameUtils::SecondsToHardCurrency(*backend.Configs().BagsConfig(), 1)));
  // Guards the comparison above: a single second left must still have a price, or the match could
  // be between two zeros.
  EXPECT_NE(bench.TextOf("BagGemsCost"), "0");
  EXPECT_TRUE(bench.IsVisible("BagOpening"));

  // Raising the time from 1 to 7200 shows that the cell asks the callback again each frame and
  // does not count down by itself.
  secondsLeft = 7200;
  bench.RunFrames(1);
  EXPECT_EQ(bench.TextOf("BagTimeLeft"), Pretty(7200));
  EXPECT_TRUE(log.empty());

  secondsLeft = 0;
  // The first frame expires the timer; the two after it would add further entries if the expiry
  // were kept.
  bench.RunFrames(3);
  EXPECT_EQ(log, std::vector<std::string>{"expired"});
  EXPECT_FALSE(cell->HasTimer());
  EXPECT_TRUE(bench.IsVisible("BagCollect"));
  EXPECT_FALSE(bench.IsVisible("BagOpening"));
}

TEST_F(BagViewCellTest, ATimerAlreadyAtZeroExpiresAtSetUp) {
  secondsLeft = 0;
  // No frame is run, so the entry can only come from the refresh at the end of the set-up.
  Unlocking();
  EXPECT_EQ(log, std::vector<std::string>{"expired"});
}

TEST_F(BagViewCellTest, ATapOnATimerJustRunOutRunsTheActionOfTheRelayout) {
  secondsLeft = 5;
  Unlocking();
  secondsLeft = 0;
  // The tap arrives before any frame has noticed the zero. It triggers the expiry first and then
  // runs the collect action; "tap.unlocking" must not appear.
  cell->OnClick();
  EXPECT_EQ(log, (std::vector<std::string>{"expired", "tap.collect"}));
}

TEST_F(BagViewCellTest, ALaterLayoutStopsTheTimer) {
  secondsLeft = 5;
  Unlocking();
  cell->SetupUnlocked(engine::Sprite::Named("gold"), "Tour1", Record("tap.collect"));
  // A timer still held would expire on the next frame and log an entry.
  secondsLeft = 0;
  bench.RunFrames(3);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(cell->HasTimer());
}

TEST_F(BagViewCellTest, EveryLayoutHidesWhatTheOneBeforeShowed) {
  secondsLeft = 5;
  // Speed-up is switched on so that its part is visible and there is something to hide.
  Unlocking(/*canSpeedUp=*/true);
  EXPECT_TRUE(bench.IsVisible("BagSpeedUp"));
  cell->SetupEmptyLayout(Record("tap.empty"));
  for (const char* hidden :
       {"BagSpeedUp", "BagOpening", "BagImage", "BagCollect", "BagTourName", "BagTotalTime", "BagTapToUnlock"}) {
    EXPECT_FALSE(bench.IsVisible(hidden)) << hidden;
  }
  EXPECT_TRUE(bench.IsVisible("BagEmptySlot"));
  cell->OnClick();
  EXPECT_EQ(log, std::vector<std::string>{"tap.empty"});
}

TEST_F(BagViewCellTest, TheEarnAnimationEndsInTheLockedLayoutWithTheSameValuesAndIgnoresTaps) {
  // Both passes use the same cell, so the second animation starts from the locked layout that the
  // first one left.
  for (const bool canUnlock : {true, false}) {
    SCOPED_TRACE(canUnlock);
    log.clear();
    cell->AnimateLockedLayout(engine::Sprite::Named("silver"), "Tour3", 10800, Record("tap.locked"), canUnlock);
    EXPECT_EQ(cell->animationEarnBag.Get()->TriggerLog().back(), BagViewCell::kEarnBagTrigger);
    EXPECT_EQ(cell->imageBag.Get()->GetTransform().LocalScale(), (engine::Vector3{0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(bench.IsVisible("BagEmptySlot"));
    // A tap during the animation finds no stored action, since the locked action arrives only with
    // the final layout.
    cell->OnClick();
    EXPECT_TRUE(log.empty());

    // Two frames beyond the animation's length leave room for the state exit to be noticed.
    bench.RunSeconds(kEarnBagSeconds + 2 * testing_screens::ScreenBench::kFrameSeconds);
    EXPECT_FALSE(bench.IsVisible("BagEmptySlot"));
    EXPECT_EQ(bench.TextOf("BagTourName"), "Tour3");
    EXPECT_EQ(bench.TextOf("BagTotalTime"), metagame::MetagameUtils::SimplePrettyStringFromSeconds(texts, 10800));
    EXPECT_EQ(cell->imageBag.Get()->GetSprite()->name, "silver");
    EXPECT_EQ(cell->imageBag.Get()->GetTransform().LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(bench.IsVisible("BagTapToUnlock"), canUnlock);
    cell->OnClick();
    EXPECT_EQ(log, std::vector<std::string>{"tap.locked"});
  }
}

TEST_F(BagViewCellTest, ALayoutSetDuringTheEarnAnimationStaysWhenTheAnimationEnds) {
  cell->AnimateLockedLayout(engine::Sprite::Named("silver"), "Tour3", 10800, Record("tap.locked"), true);
  cell->SetupUnlocked(engine::Sprite::Named("gold"), "Tour1", Record("tap.collect"));
  // Runs past the point where the animation would have ended; a leftover exit callback would bring
  // back "Tour3" and the locked tap action.
  bench.RunSeconds(kEarnBagSeconds + 2 * testing_screens::ScreenBench::kFrameSeconds);
  EXPECT_TRUE(bench.IsVisible("BagCollect"));
  EXPECT_EQ(bench.TextOf("BagTourName"), "Tour1");
  cell->OnClick();
  EXPECT_EQ(log, std::vector<std::string>{"tap.collect"});
}

}  // namespace
}  // namespace main_hub
