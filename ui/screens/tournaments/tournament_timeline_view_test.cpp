// The round timeline: the proxy picks the layout of the round count and
// forwards to it, excess qualification rounds fold into the last item, and
// the items take the customization's colours.

#include "ui/screens/tournaments/tournament_timeline_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/models/events_config.h"
#include "metagame/models/tournament_test_support.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

namespace tournaments {
namespace {

using metagame::TournamentRound;
using metagame::TournamentRoundType;
using metagame::testing::kT0;
using Phases = TournamentTimelineCollection::PhasesNumber;
using Flag = TournamentTimelineCollection::FlagType;

// Round times in these tests are counted in seconds, so a day is 24 * 60 * 60.
constexpr int64_t kDay = 86400;

// Hand-builds a proxy with two layouts that the tests address by index: 0 has two items
// (qualification, final), 1 has four (two qualification items, intermediate, final). No template
// is involved, so each reference a view needs is wired here.
class TimelineTest : public ::testing::Test {
 protected:
  TimelineTest() {
    engine::GameObject* root =
        world.Instantiate([](engine::GameObject& r) { r.AddComponent<TournamentTimelineViewProxy>(); }, "Timeline");
    proxy = root->GetComponent<TournamentTimelineViewProxy>();
    proxy->timelineCollection.push_back(
        Layout(*root, Phases::Phases2, {TournamentRoundType::Qualification, TournamentRoundType::Final}));
    // Four items serve three phases because the qualification phase takes two of them. That puts
    // the intermediate item at index 2 and the final one at index 3.
    proxy->timelineCollection.push_back(Layout(*root, Phases::Phases3,
                                               {TournamentRoundType::Qualification, TournamentRoundType::Qualification,
                                                TournamentRoundType::Intermediate, TournamentRoundType::Final}));
    // Comes after both layouts are in the collection: the texts are handed over here, and the
    // first test reads translated names without any Setup.
    proxy->Initialize(texts);
  }

  TournamentTimelineCollection Layout(engine::GameObject& root, Phases phases, std::vector<TournamentRoundType> types) {
    engine::GameObject* object = ui::CreateUiObject(world, "Layout" + std::to_string(static_cast<int>(phases)), &root);
    auto* view = object->AddComponent<TournamentTimelineView>();
    view->_rail = object->AddComponent<ui::Image>();
    // The order of the types becomes the order of _roundItems, which is the index Item() takes.
    for (TournamentRoundType type : types) {
      engine::GameObject* item_object = ui::CreateUiObject(world, "Item", object);
      auto* item = item_object->AddComponent<TournamentTimelineItemView>();
      item->_background = item_object->AddComponent<ui::Image>();
      item->_name = ui::CreateUiObject(world, "Name", item_object)->AddComponent<ui::Text>();
      item->_period = ui::CreateUiObject(world, "Period", item_object)->AddComponent<ui::Text>();
      item->_activeImage = ui::CreateUiObject(world, "Active", item_object)->AddComponent<ui::Image>();
      view->_roundItems.push_back({item, type, {}});
    }
    TournamentTimelineCollection collection;
    collection.phasesNumber = phases;
    collection.timelineView = view;
    // Fixes the flag indexes used by FlagShown: 0 is EntryOver, 1 is Finished.
    for (Flag type : {Flag::EntryOver, Flag::Finished}) {
      collection.flags.push_back({type, ui::CreateUiObject(world, "Flag", object), {}});
    }
    return collection;
  }

  // A tournament of those round types, each a day long, two days apart.
  std::unique_ptr<metagame::Tournament> Tournament(const std::vector<std::string>& types) {
    // Starts from the shared tournament and replaces its rounds alone, so a test controls the
    // round count and the types.
    core::Json json = metagame::testing::TournamentJson();
    json["rounds"] = core::Json::array();
    int64_t start = kT0;
    for (const std::string& type : types) {
      // The times are start, end and a third one 60 seconds after the end. The second round, for
      // example, starts at kT0 + 172800 and ends at kT0 + 259200.
      json["rounds"].push_back(metagame::testing::RoundJson(type, {start, start + kDay, start + kDay + 60}));
      start += 2 * kDay;
    }
    return std::make_unique<metagame::Tournament>(json, clock, events);
  }

  TournamentTimelineCollection& Collection(int index) { return proxy->timelineCollection[index]; }
  TournamentTimelineItemView& Item(int layout, int index) {
    return *Collection(layout).timelineView->_roundItems[index].timelineItem.Get();
  }
  // Reads the object's own switch, not that of its parents, so the answer reflects what was done
  // to this layout itself.
  bool Shown(int layout) { return Collection(layout).timelineView->GetGameObject().ActiveSelf(); }
  bool FlagShown(int layout, int flag) { return Collection(layout).flags[flag].flag->ActiveSelf(); }

  // Declared first and so destroyed last; proxy is a plain pointer to a component living in this
  // world.
  engine::World world;
  metagame::testing::SetClock clock;
  metagame::EventsConfig events;
  metagame::testing::KeyLocalization texts;
  TournamentTimelineViewProxy* proxy = nullptr;
};

TEST_F(TimelineTest, TheRoundCountPicksTheLayoutAndAChangeHidesTheNewLayoutsFlags) {
  EXPECT_EQ(proxy->CurrentCollections().size(), 2u) << "before the first Setup both receive the settings";
  // Index 2 is the intermediate item, and its text key says "qualification2".
  EXPECT_EQ(Item(1, 2)._name->GetText(), "tournament_qualification2_round");
  EXPECT_EQ(Item(1, 3)._name->GetText(), "tournament_final_round");

  const auto two = Tournament({"qualification", "final"});
  proxy->Setup(*two);
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(1));
  proxy->SetFlagActive(Flag::Finished, true);
  EXPECT_TRUE(FlagShown(0, 1));
  // The Finished flag raised above serves as a marker: a Setup that picked the layout afresh would
  // have hidden it.
  proxy->Setup(*two);
  EXPECT_TRUE(FlagShown(0, 1)) << "an unchanged count does nothing";

  proxy->SetFlagActive(Flag::EntryOver, true);
  const auto three = Tournament({"qualification", "intermediate", "final"});
  proxy->Setup(*three);
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(FlagShown(1, 0));
  EXPECT_FALSE(FlagShown(1, 1));
  ASSERT_EQ(proxy->CurrentCollections().size(), 1u);

  // Which round is passed does not matter here. Layout 0 is hidden by now and its final item has
  // had no period so far, so the text has to stay empty.
  proxy->SetFinalRound(&three->Rounds()[0]);
  EXPECT_EQ(Item(0, 1)._period->GetText(), "") << "only the current layout hears";

  // One round: no layout fits, all off, nothing receives the settings.
  proxy->Setup(*Tournament({"final"}));
  EXPECT_FALSE(Shown(0));
  EXPECT_FALSE(Shown(1));
  EXPECT_TRUE(proxy->CurrentCollections().empty());
  // With no current layout the call has no receiver, so even the final item of the four-item
  // layout stays inactive.
  proxy->SetActiveRound(TournamentRoundType::Final);
  EXPECT_FALSE(Item(1, 3).Active());
}

// Talks to the layouts directly, without the proxy's choice, to give three qualification rounds to
// a layout with two qualification items.
TEST_F(TimelineTest, ExcessQualificationRoundsFoldIntoTheLastItem) {
  const auto tournament = Tournament({"qualification", "qualification", "qualification", "final"});
  // Holds pointers to the tournament's own rounds, so the tournament has to stay alive as long as
  // the list is used.
  Rounds qualification;
  for (const TournamentRound& round : tournament->Rounds()) {
    if (round.RoundType() == TournamentRoundType::Qualification) qualification.push_back(&round);
  }
  TournamentTimelineView& layout3 = *Collection(1).timelineView.Get();
  layout3.SetQualificationRounds(qualification);
  // The first round starts at kT0 and lasts one day, which gives 1 to 2 January.
  EXPECT_EQ(Item(1, 0)._period->GetText(), "1 - 2 JAN");
  // Round two starts at kT0 + 2 days (3 January) and round three ends at kT0 + 5 days (6 January).
  EXPECT_EQ(Item(1, 1)._period->GetText(), "3 - 6 JAN") << "from the second round's start to the third's end";

  // More items than rounds: the item without a round shows "-".
  layout3.SetQualificationRounds({qualification[0]});
  // The item showed "3 - 6 JAN" a moment ago, so a shorter list also clears what an earlier one
  // left behind.
  EXPECT_EQ(Item(1, 1)._period->GetText(), "-");
  // A layout without an intermediate item: nothing changes.
  Collection(0).timelineView->SetIntermediateRound(qualification[0]);
  EXPECT_EQ(Item(0, 0)._period->GetText(), "");
  layout3.SetFinalRound(nullptr);
  // A null round is allowed and reads the same as a missing one.
  EXPECT_EQ(Item(1, 3)._period->GetText(), "-");
}

// The two customizations share all four colours and differ in one switch. Without it the text
// takes the opposite state's background colour; with it, the dedicated text colours.
TEST_F(TimelineTest, ItemsTakeTheCustomizationsColoursForTheirState) {
  assets::TournamentAssets::Fields fields;
  fields.TimelineActiveColor = engine::Color::Red();
  fields.TimelineInactiveColor = engine::Color::Blue();
  fields.TimelineActiveTextColor = engine::Color::Green();
  fields.TimelineInactiveTextColor = engine::Color::Black();
  auto plain = std::make_shared<const assets::TournamentAssets>(fields);
  // Set after `plain` has been built, so it applies to `custom` alone.
  fields.UseTimeLineCustomTextColor = true;
  auto custom = std::make_shared<const assets::TournamentAssets>(fields);

  TournamentTimelineView& view = *Collection(0).timelineView.Get();
  view.SetCustomization(plain);
  EXPECT_EQ(Item(0, 0)._background->Color(), engine::Color::Blue()) << "customized before any active round: inactive";
  EXPECT_EQ(Item(0, 0)._name->Color(), engine::Color::Red());
  EXPECT_EQ(view._rail->Color(), engine::Color::Red());

  // Passes no colours: the items are repainted from the customization the view already holds.
  view.SetActiveRound(TournamentRoundType::Final);
  EXPECT_EQ(Item(0, 1)._background->Color(), engine::Color::Red());
  EXPECT_EQ(Item(0, 1)._name->Color(), engine::Color::Blue()) << "the inactive colour on the active background";
  EXPECT_EQ(Item(0, 1)._period->Color(), engine::Color::Blue());
  EXPECT_TRUE(Item(0, 1)._activeImage->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Item(0, 0)._activeImage->GetGameObject().ActiveSelf());

  // A new customization keeps the active round, so the final item turns green as active and the
  // qualification item black as inactive.
  view.SetCustomization(custom);
  EXPECT_EQ(Item(0, 1)._name->Color(), engine::Color::Green());
  EXPECT_EQ(Item(0, 0)._name->Color(), engine::Color::Black());
}

}  // namespace
}  // namespace tournaments
