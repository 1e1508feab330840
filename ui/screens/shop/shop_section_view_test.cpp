// The catalogue sections' shared mechanics over the stand-in section: the
// cells built in record order under the grid and rebuilt from nothing, the
// map that keeps the later of two records of one id, taps handed back with
// the stored record, and the entry: the title first, every cell after the
// same delay, the completion carried by the last cell only.

#include "ui/screens/shop/shop_section_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/screens/shop/shop_test_support.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_shop::StandInCell;
using testing_shop::StandInInfo;
using testing_shop::StandInSection;

class SectionTest : public ::testing::Test {
 protected:
  // The section must be owned by a shared_ptr: its cell callbacks hold a weak_ptr from
  // weak_from_this and drop the tap once that has expired.
  std::shared_ptr<StandInSection> NewSection(std::vector<StandInInfo> records) {
    auto section = std::make_shared<StandInSection>(rig.bench.World(), std::move(records));
    section->View()->AddAsSubview(host->View());
    return section;
  }
  // Reads the text on display, not the stored record, so it also proves that SetupCell filled each
  // cell.
  static std::vector<std::string> Names(const std::vector<StandInCell*>& cells) {
    std::vector<std::string> names;
    for (StandInCell* cell : cells) names.push_back(cell->_name->GetText());
    return names;
  }
  std::vector<bool> Playing(const std::vector<StandInCell*>& cells) {
    std::vector<bool> playing;
    for (StandInCell* cell : cells) playing.push_back(cell->_transitionEnter->IsPlaying());
    return playing;
  }

  // Declared before the host because members are initialised in declaration order and the host is
  // made by the rig. Destruction runs the other way, so the host reference is released first.
  testing::ShopRig rig;
  std::shared_ptr<testing::ShopRig::Host> host = rig.NewHost();
};

TEST_F(SectionTest, CellsFollowTheRecordsUnderTheGridAndASecondSetupLeavesNoneOfTheFirst) {
  auto section = NewSection({{"a", "Alpha"}, {"b", "Beta"}, {"c", "Gamma"}});
  section->SetupCells();
  // These raw pointers are good only until the next SetupCells, which destroys the cells, so
  // everything about them is checked before the records change.
  const std::vector<StandInCell*> first = section->TView()->GetCellList();
  EXPECT_THAT(Names(first), ElementsAre("Alpha", "Beta", "Gamma"));
  for (StandInCell* cell : first) EXPECT_EQ(cell->GetGameObject().Parent(), section->TView()->_gridLayout.Get());

  section->records = {{"d", "Delta"}};
  section->SetupCells();
  rig.bench.RunFrames(1);
  EXPECT_THAT(Names(section->TView()->GetCellList()), ElementsAre("Delta"));
  EXPECT_EQ(section->TView()->_gridLayout->ChildCount(), 1);
  // Clear empties the id map as well as the list, so an id from the first set no longer finds a
  // cell.
  EXPECT_EQ(section->TView()->GetCellWithId("a"), nullptr);
}

// Setup appends a cell for each record but assigns the map entry by id, so "a" first points to
// "First" and then to "Second". The skins view differs: there the earlier card is destroyed.
TEST_F(SectionTest, TwoRecordsOfOneIdKeepBothCellsAndTheMapTheLaterOne) {
  auto section = NewSection({{"a", "First"}, {"a", "Second"}});
  section->SetupCells();
  EXPECT_THAT(Names(section->TView()->GetCellList()), ElementsAre("First", "Second"));
  EXPECT_EQ(section->TView()->GetCellWithId("a")->_name->GetText(), "Second");
}

TEST_F(SectionTest, ATapHandsTheCellsRecordToTheSection) {
  auto section = NewSection({{"a", "Alpha"}, {"b", "Beta"}});
  section->SetupCells();
  // Tapping the second cell before the first gives "b", "a", which shows that each cell passes its
  // own record and that taps arrive in order.
  section->TView()->GetCellList()[1]->Clicked();
  section->TView()->GetCellList()[0]->Clicked();
  EXPECT_THAT(section->used, ElementsAre("b", "a"));
}

TEST_F(SectionTest, TheEntryPlaysTheTitleThenEveryCellAfterOneDelayAndOnlyTheLastCarriesTheCompletion) {
  const std::shared_ptr<StandInSection> section = NewSection({{"a", "Alpha"}, {"b", "Beta"}, {"c", "Gamma"}});
  section->SetupCells();
  auto* title = rig.bench.World().Instantiate<testing_shop::RecordingSectionTitle>(kShopSectionTitleBuilder);
  section->SetSectionTitle(title);
  int completions = 0;
  section->TransitionEnter(0.5, [&] { ++completions; });
  // No frame has run since TransitionEnter, so the title's effect must have been started inside
  // that call, without the cells' 0.5 second delay.
  EXPECT_TRUE(title->_transitionEnter->IsPlaying()) << "the title at once";
  const std::vector<StandInCell*> cells = section->TView()->GetCellList();
  // Half an effect past the delay, cells sharing one delay are all in mid-effect. The next run
  // adds a full effect length, which takes them past the end.
  rig.bench.RunSeconds(0.5f + shared::kPopupEnterSeconds / 2);
  EXPECT_THAT(Playing(cells), ElementsAre(true, true, true)) << "no stagger";
  EXPECT_EQ(completions, 0);
  rig.bench.RunSeconds(shared::kPopupEnterSeconds);
  // Were the completion handed to every cell, the count would be 3.
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(Playing(cells), ElementsAre(false, false, false));
}

TEST_F(SectionTest, AnEmptySectionShowsItsTitleAloneAndNeverCompletesItsEntry) {
  auto section = NewSection({});
  section->SetupCells();
  EXPECT_THAT(section->TView()->GetCellList(), IsEmpty());
  int completions = 0;
  // With no cells the loop that hands out the completion never runs, so the completion is dropped.
  // A caller must not wait on the entry of a section that may be empty.
  section->TransitionEnter(0.0, [&] { ++completions; });
  rig.bench.RunSeconds(1.0f);
  EXPECT_EQ(completions, 0);
}

TEST_F(SectionTest, PresentPlaysTheEntryAfterTheHeldDelay) {
  auto section = NewSection({{"a", "Alpha"}});
  section->SetupCells();
  section->SetTransitionDelay(0.3);
  section->Present();
  StandInCell* cell = section->TView()->GetCellList()[0];
  rig.bench.RunSeconds(0.2f);
  // Elapsed time is below zero while the delay runs: 0.2 of the held 0.3 seconds have passed here,
  // and the second run brings the total to 0.4, past the start.
  EXPECT_LT(cell->_transitionEnter->ElapsedTime(), 0.0) << "still waiting";
  rig.bench.RunSeconds(0.2f);
  EXPECT_GT(cell->_transitionEnter->ElapsedTime(), 0.0);
}

}  // namespace
}  // namespace shop
