// The quests list and its rows over the fixture caches: the four sections
// with their data indexes and heights (a table), the row states, the reward
// looks, the reroll buttons as the rerolls allow, the victory bag's wait,
// the claim turned off after the season, and a recycled row that keeps no
// action of its earlier use.

#include "ui/screens/progression/quests_scroll_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/screens/progression/quests_test_support.h"
#include "ui/screens/shared/view_templates.h"

namespace progression {
namespace {

using testing::Json;
using testing::QuestFields;

class QuestsListTest : public testing::QuestsBench {
 protected:
  QuestsListTest() {
    engine::GameObject* area = bench.World().Instantiate(
        [](engine::GameObject& root) {
          shared::UiRect(root, {kQuestsListWidth, 4000.0f});
          BuildQuestsScrollView(root, "QuestsList");
        },
        "QuestsListArea");
    list = area->GetComponent<QuestsScrollView>();
  }
  void SetupList() {
    list->Setup(Sources(), {[this](const std::string& id, engine::Vector3) { log->push_back("Claim(" + id + ")"); },
                            [this](engine::Vector3) { log->push_back("ClaimVictoryBag"); },
                            [this](const std::string& id, QuestViewCell::LoadingAction loading) {
                              log->push_back("Reroll(" + id + ")");
                              lastLoading = std::move(loading);
                            },
                            [this] { log->push_back("RerollOff"); }});
  }
  ui::RecyclingList& Scroller() { return *list->_scroller.Get(); }
  QuestViewCell* Row(int i) { return RowOf<QuestViewCell>(Scroller(), i); }
  static bool Shown(const engine::Weak<engine::GameObject>& o) { return o.Get() && o.Get()->ActiveSelf(); }
  template <typename T>
  static bool Shown(const engine::Weak<T>& c) {
    return c.Get() && c.Get()->GetGameObject().ActiveSelf();
  }
  static std::string Text(const engine::Weak<ui::Text>& t) { return t.Get()->GetText(); }

  QuestsScrollView* list = nullptr;
  QuestViewCell::LoadingAction lastLoading;
};

TEST_F(QuestsListTest, SectionsTakeTheirDataIndexesAndHeights) {
  struct Case {
    std::vector<QuestFields> active, expired;
    // Per data index: "V" victory bag, "T" title, else the quest id; and the heights.
    std::vector<std::string> rows;
    std::vector<float> heights;
  };
  const std::vector<Case> cases = {
      {{}, {}, {"V"}, {304}},
      {{}, {{"old", 3, 3, {{"softCurrency", 5}}, false, false, -10}}, {"V", "T", "old"}, {304, 78, 304}},
      {{{"a", 1}, {"done", 3, 3, {{"softCurrency", 5}}, true}},
       {{"old", 0, 3, {{"softCurrency", 5}}, false, false, -10}},
       {"V", "T", "old", "a", "done"},
       {304, 78, 304, 304, 78}},
  };
  for (const Case& c : cases) {
    LoadQuests(c.active, c.expired);
    SetupList();
    ASSERT_EQ(Scroller().NumberOfCells(), static_cast<int>(c.rows.size()));
    for (int i = 0; i < static_cast<int>(c.rows.size()); ++i) {
      EXPECT_EQ(list->CellSize(Scroller(), i), c.heights[static_cast<size_t>(i)]) << i;
      ui::RecyclingListCell* cell = Scroller().CellAtIndex(i);
      ASSERT_NE(cell, nullptr) << i;
      const std::string& want = c.rows[static_cast<size_t>(i)];
      if (want == "T") {
        EXPECT_NE(dynamic_cast<QuestsSectionTitleView*>(cell), nullptr);
      } else {
        EXPECT_EQ(dynamic_cast<QuestViewCell*>(cell)->QuestId(), want == "V" ? "0" : want) << i;
      }
    }
  }
}

TEST_F(QuestsListTest, RowsShowTheirStateAndRerollsAsAllowed) {
  // Rerolls are allowed by the bags config; one is left when none is used.
  const int max = Quests().MaxNumberOfRerolls();
  ASSERT_GT(max, 0);
  LoadQuests({{"open", 1, 3}, {"ready", 3, 3}, {"waiting", 1, 3, {{"softCurrency", 5}}, false, true}},
             {{"old", 1, 3, {{"softCurrency", 5}}, false, false, -10}});
  SetupList();
  // Active order: claimable first.
  QuestViewCell* ready = Row(3);
  ASSERT_EQ(ready->QuestId(), "ready");
  EXPECT_EQ(Text(ready->_questProgress), "ready_to_collect");
  EXPECT_TRUE(Shown(ready->_claimButton));
  EXPECT_FALSE(Shown(ready->_rerollButton));
  EXPECT_FALSE(Shown(ready->_rerollButtonOff));
  EXPECT_FALSE(ready->_loadingModal.Get()->IsActive());

  QuestViewCell* open = Row(4);
  ASSERT_EQ(open->QuestId(), "open");
  EXPECT_EQ(Text(open->_questProgress), "1/3");
  EXPECT_FALSE(Shown(open->_claimButton));
  EXPECT_TRUE(Shown(open->_rerollButton));
  EXPECT_EQ(Text(open->_questName), "quest_name_t_open()");

  EXPECT_TRUE(Row(5)->_loadingModal.Get()->IsActive());  // rerolled: waits for its replacement

  QuestViewCell* old = Row(2);
  EXPECT_FALSE(Shown(old->_rerollContainer));
  EXPECT_TRUE(old->_loadingModal.Get()->IsActive());  // expired, not completed

  // Used up: the disabled reroll button, which shows the screen's message.
  LoadQuests({{"open", 1, 3}}, {}, max);
  SetupList();
  EXPECT_FALSE(Shown(Row(2)->_rerollButton));
  EXPECT_TRUE(Shown(Row(2)->_rerollButtonOff));
  Row(2)->RerollButtonOffClicked();
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"RerollOff"});
}

TEST_F(QuestsListTest, TheBarFillsBySharesOfTheTargetAndIsFullWhenThereIsNone) {
  struct Case {
    int progress, target;
    float width;
  };
  // The background 404 x 34, less 2 on each side.
  for (const Case& c : std::vector<Case>{{0, 4, 0.0f}, {1, 4, 100.0f}, {9, 4, 400.0f}, {3, 0, 400.0f}}) {
    const engine::Vector2 size = QuestBarFillSize({404.0f, 34.0f}, {2.0f, 2.0f}, c.progress, c.target);
    EXPECT_FLOAT_EQ(size.x, c.width) << c.progress << "/" << c.target;
    EXPECT_FLOAT_EQ(size.y, 30.0f);
  }
  LoadQuests({{"a", 1, 4}});
  SetupList();
  EXPECT_FLOAT_EQ(ui::RectTransform::Of(Row(2)->_progressBarFill.Get()->GetGameObject())->SizeDelta().x, 100.0f);
}

TEST_F(QuestsListTest, TheRewardLookFollowsTheMainReward) {
  struct Case {
    Json rewards;
    std::string look;
    std::string quantity;
  };
  const std::vector<Case> cases = {
      {{{"softCurrency", 10}}, "softCurrency", "10"},
      {{{"softCurrency", 10}, {"hardCurrency", 3}}, "hardCurrency", "3"},
      {{{"items", {{"char_a", 2}}}}, "character", "2"},
      {{{"items", {{"string_gold", 1}}}}, "consumable", "1"},
      {{{"items", {{"coach_2", 1}}}}, "rareItem", "1"},
      {{{"items", {{"coach_1", 1}}}}, "commonItem", "1"},
      {{{"chests", {{"silver", 1}}}}, "silver", "1"},
      {{{"chests", {{"prism", 2}}}}, "default", "2"},  // a bag type without its own look
      {Json::object(), "default", "0"},
  };
  for (const Case& c : cases) {
    LoadQuests({{"a", 1, 3, c.rewards}});
    SetupList();
    const QuestViewCell::RewardVisual* look = Row(2)->CurrentRewardVisual();
    ASSERT_NE(look, nullptr) << c.look;
    EXPECT_EQ(look->Name, c.look);
    EXPECT_EQ(look->Quantity.Get()->GetText(), c.quantity) << c.look;
    for (const QuestViewCell::RewardVisual& other : Row(2)->_rewardsImages) {
      EXPECT_EQ(Shown(other.Root), other.Name == c.look) << other.Name;
    }
  }
}

TEST_F(QuestsListTest, TheVictoryBagRowWaitsOutItsCooldown) {
  LoadQuests({});
  SetupList();
  QuestViewCell* bag = Row(0);
  // The fixture's closest bag is ready with 8 of 10 points.
  EXPECT_EQ(list->CellSize(Scroller(), 0), 304.0f);
  EXPECT_EQ(Text(bag->_questName), "quest_name_points_bag");
  EXPECT_EQ(Text(bag->_questDescription), "main_menu_victory_bag_description(10)");
  EXPECT_EQ(Text(bag->_questProgress), "8/10");
  EXPECT_FALSE(Shown(bag->_victoryBagUnavailableContainer));
  EXPECT_EQ(bag->CurrentRewardVisual()->Name, "gold");

  // On cooldown: short, and only the wait text shows, counting down.
  LoadChests(VictoryBag(90, 2));
  SetupList();
  EXPECT_EQ(list->CellSize(Scroller(), 0), 152.0f);
  bag = Row(0);
  EXPECT_TRUE(Shown(bag->_victoryBagUnavailableContainer));
  EXPECT_FALSE(Shown(bag->_questContainer));
  EXPECT_THAT(Text(bag->_victoryBagUnavailableName), ::testing::StartsWith("victory_bag_next_in "));
  // Past the time the row keeps its look until the list is rebuilt.
  backend.Login().Clock().Advance(120);
  bench.RunFrames(1);
  EXPECT_TRUE(Shown(bag->_victoryBagUnavailableContainer));
}

TEST_F(QuestsListTest, AClaimPressShowsTheDisabledLookAndRunsOnlyTheCurrentUsesAction) {
  LoadQuests({{"ready", 3, 3}});
  SetupList();
  QuestViewCell* row = Row(2);
  row->ClaimButtonClicked();
  EXPECT_FALSE(Shown(row->_claimButton));
  EXPECT_TRUE(Shown(row->_claimButtonOff));
  EXPECT_FALSE(row->_claimButtonOff.Get()->IsInteractable());
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"Claim(ready)"});

  // The same row object drawn as the victory bag claims only the bag.
  row->SetupCellClickedCallback(
      QuestViewCell::ClaimWithPosition([this](engine::Vector3) { log->push_back("ClaimVictoryBag"); }), nullptr,
      nullptr, nullptr);
  row->ClaimButtonClicked();
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"ClaimVictoryBag"});
}

TEST_F(QuestsListTest, AfterTheSeasonWithPremiumOnEveryClaimIsTurnedOff) {
  SetPremium(true);
  LoadQuests({{"ready", 3, 3}, {"premium", 3, 3, {{"softCurrency", 5}}, false, false, 3600, "premium"}});
  // Past the season's end.
  backend.Login().Clock().Advance(400LL * 24 * 3600);
  list->BlockedBySeasonEndedCallback = [this] { log->push_back("Blocked"); };
  SetupList();
  ASSERT_TRUE(
      QuestsScrollView::HasSeasonEnded(*backend.Caches().PremiumCache, backend.Caches().SeasonCache->CurrentSeason()));
  for (int i = 2; i <= 3; ++i) {
    QuestViewCell* row = Row(i);
    EXPECT_FALSE(Shown(row->_claimButton));
    EXPECT_FALSE(Shown(row->_questClaimOnPremium));
    EXPECT_TRUE(Shown(row->_claimButtonOff) || Shown(row->_claimButtonOffOnPremium)) << i;
    row->ClaimButtonOffClicked();
  }
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Blocked", "Blocked"}));
}

}  // namespace
}  // namespace progression
